// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/shell/clicks.h"

#include "core/shell/screens.h"

namespace zelvoria {

void kubi(Game& g) {
    g.host->cue(Cue::kubi);
}

void openScreen(Game& g, Screen screen) {
    kubi(g);
    g.host->show(screen);
}

void closeScreen(Game& g, Screen screen) {
    kubi(g);
    g.host->hide(screen);
}

bool quitGame(Game& g) {
    // Any answer other than Yes returns false before the farewell cue, so a No plays nothing
    // further and changes nothing.
    if (g.host->box(Question::QuitGame, BoxIcon::Question, BoxButtons::YesNo, "", kQuitQuestion) !=
        BoxAnswer::Yes)
        return false;
    // The farewell cue is requested before the farewell box is shown.
    g.host->cue(Cue::Tornavel);
    g.host->box(Question::QuitFarewell, BoxIcon::None, BoxButtons::Ok, "", kQuitFarewell);
    return true;
}

void titleLoad(Game& g) {
    g.host->cue(Cue::salsa);
}

void optionsMusicClick(Game& g, const std::function<void()>& toggle) {
    kubi(g);
    // An empty toggle is skipped, and the options screen is hidden either way.
    if (toggle) toggle();
    g.host->hide(Screen::frmOptions);
}

bool optionsQuitClick(Game& g) {
    kubi(g);
    // quitGame plays no click cue of its own, so this kubi is the click's only one.
    return quitGame(g);
}

} // namespace zelvoria
