// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/state/strength.h"

namespace zelvoria {

// Gets the truncated quotient and the remainder's magnitude, then moves the quotient one step away
// from zero when the remainder exceeds half of b, or equals half and q is odd.
int roundedDiv(int a, int b) {
    int q = a / b;
    int r = a % b;
    if (r < 0) {
        r = -r;
    }
    // 7/2 gives q 3, odd, so 4; 5/2 stays 2; -7/2 goes from -3 to -4.
    if (2 * r > b || (2 * r == b && q % 2 != 0)) {
        q += (a < 0) ? -1 : 1;
    }
    return q;
}

void applyStrengthRule(GameState& s, PowerRounding rounding) {
    int sum = 0;
    for (int i = 1; i <= kSquadSize; ++i) {
        sum += s.Tplayer[i];
    }
    s.team = sum + 3 * s.condition;
    s.power = rounding == PowerRounding::Nearest ? roundedDiv(s.team, 11) : s.team / 11;
    s.totpower = roundedDiv(s.Morale + s.trainer + s.power + s.Prepare, 3);
}

} // namespace zelvoria
