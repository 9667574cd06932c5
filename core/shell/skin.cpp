// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/shell/skin.h"

#include <algorithm>

namespace zelvoria {

std::string conditFor(int condition) {
    // Integer division gives (67-40)/10 = 2, so condition 67 becomes "\Button3". Conditions below
    // 40 clamp to step 0, and 90 or more to step 5.
    const int step = std::clamp((condition - 40) / 10, 0, 5);
    return "\\Button" + std::to_string(step + 1);
}

int skinNumber(const std::string& condit) {
    const std::string stem = "\\Button";
    // Only the stem followed by exactly one digit 1..6 is accepted. Anything else, an empty Condit
    // included, falls back to 1.
    if (condit.size() == stem.size() + 1 && condit.compare(0, stem.size(), stem) == 0) {
        const char digit = condit.back();
        if (digit >= '1' && digit <= '6') return digit - '0';
    }
    return 1;
}

std::string skinFolder(const std::string& condit) {
    return "Button" + std::to_string(skinNumber(condit));
}

bool Graf(Game& g) {
    // Both paths hide the wait box, which b37Click and continueClick show before the load that
    // reaches here.
    if (g.s.oldCondit == g.s.condition) {
        g.host->hide(Screen::Frmwait);
        return false;
    }
    g.host->hide(Screen::FrmTeamOwner);
    g.host->hide(Screen::frmStadium);
    g.host->hide(Screen::frmOptions);
    g.s.Condit = conditFor(g.s.condition);
    g.host->changed(Change::Skin);
    g.host->hide(Screen::Frmwait);
    g.host->show(Screen::FrmTeamOwner);
    return true;
}

} // namespace zelvoria
