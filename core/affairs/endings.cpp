// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/affairs/endings.h"

#include "core/shell/autosave.h"

#include "core/results/week_screens.h"

namespace zelvoria {

namespace {

void endCareer(Game& g, GameOver kind, std::string verdict) {
    // The main screen is disabled first, so nothing can be clicked while the
    // game-over screen comes up.
    Ending& e = weekScreens(g).ending;
    e.kind = kind;
    careerOver(g);
    g.host->show(Screen::frmPrison);
    g.host->cue(Cue::TheEnd);
    g.host->hide(Screen::FrmTeamOwner);
    e.verdict = std::move(verdict);
    g.host->changed(Changes::all());
}

} // namespace

void Prison(Game& g) {
    endCareer(g, GameOver::Prison, "Καταλήγεις στη φυλακή!");
}

void Dead(Game& g) {
    endCareer(g, GameOver::Dead, "Σε δολοφόνησαν!");
}

void bankc(Game& g) {
    endCareer(g, GameOver::Bankrupt, "Η ομάδα " + g.s.TeamNames[kOwnClub] + " χρεωκόπησε!");
}

const Ending& ending(const Game& g) {
    return weekScreens(g).ending;
}

bool gameOver(const Game& g) {
    return ending(g).kind != GameOver::None;
}

} // namespace zelvoria
