// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/setup/new_game.h"

namespace zelvoria {

// A linear search by income value that returns the first match. An Income that no profession pays
// gives -1.
int WelcomeChoice::professionIndex() const {
    for (std::size_t i = 0; i < kProfessions.size(); ++i) {
        if (kProfessions[i].income == Income) return static_cast<int>(i);
    }
    return -1;
}

int WelcomeChoice::temperIndex() const {
    for (std::size_t i = 0; i < kTempers.size(); ++i) {
        if (kTempers[i].value == Tember) return static_cast<int>(i);
    }
    return -1;
}

// Stores the three values without any range check, then reports only a face change to the host.
void caracter(Game& g, Money income, int temper, int face) {
    g.s.Personal = income;
    g.s.PTember = temper;
    g.s.MMMM = face;
    g.host->changed(Change::Face);
}

// Examples: choice 0 gives 17, 1 gives 0, 17 gives 16 and 18 gives 18. Values outside 0..20 are
// returned unchanged by the last line.
int markPicture(int choice) {
    if (choice == 0) return 17;
    if (choice >= 1 && choice <= 17) return choice - 1;
    return choice;
}

void mark(Game& g, int choice) {
    g.s.ClubMark = markPicture(choice);
    g.host->changed(Change::Badge);
}

// Play and the character are set before the final Changes::all, so the main screen redraws with
// both.
void acceptWelcome(Game& g, const WelcomeChoice& choice, const std::string& name) {
    g.host->box(Question::NewGameWarning, BoxIcon::Information, BoxButtons::Ok, kWarningTitle,
                kWarningText);
    g.host->cue(Cue::kubi);
    g.host->show(Screen::FrmTeamOwner);
    g.s.Play = name;
    caracter(g, choice.Income, choice.Tember, choice.FaceChoice);
    g.host->hide(Screen::frmWelcome);
    g.host->changed(Changes::all());
}

} // namespace zelvoria
