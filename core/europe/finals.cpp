// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/europe/finals.h"

#include "core/europe/uefa_cup.h"

#include "core/state/strength.h"

namespace zelvoria {

namespace {

// Every deduction of the final goes through here so that the money label is told to redraw.
void paid(Game& g, Currency amount) {
    g.s.Money -= amount;
    g.host->changed(Change::Money);
}

} // namespace

std::string championsCupText(const GameState& s) {
    return "Η ομάδα " + s.TeamNames[kOwnClub] + " κατακτά το Champions League!";
}

std::string uefaCupText(const GameState& s) {
    return "Η ομάδα " + s.TeamNames[kOwnClub] + " κατακτά το κύπελλο ΟΥΕΦΑ!";
}

void Euronoc2(Game& g) {
    GameState& s = g.s;
    s.FunsFine = 50'000'000;
    s.Morale = 100;
    g.host->hide(Screen::frmGoal);
    s.UMPL = 1;
    // The bonus shrinks by 2.000 a season: Year 1 adds 28.000, Year 15 adds nothing.
    s.Gamescore += Currency(30'000 - 2'000 * s.Year);

    // A level final is settled here, before the win test: the penalty winner's goals become 100,
    // so 1-1 with mystr 120 against str 130 turns into 100-1, a win.
    if (s.myscor == s.vsscor) {
        if (s.mystr < s.str) {
            g.host->cue(Cue::goall);
            g.host->box(Question::FinalPenaltiesWon, BoxIcon::Warning, BoxButtons::Ok,
                        "Ισοπαλία:", "Κέρδισες τον αγώνα στα πέναλτι!");
            s.myscor = 100;
        } else {
            g.host->cue(Cue::mapa);
            g.host->box(Question::FinalPenaltiesLost, BoxIcon::Critical, BoxButtons::Ok,
                        "Ισοπαλία:", "Έχασες τον αγώνα στα πέναλτι!");
            s.vsscor = 100;
        }
    }
    const bool won = s.myscor > s.vsscor;
    // The win bonus set at kick-off is paid only under Orders 1, and a final won on penalties
    // counts as won.
    if (won && s.Orders == 1) {
        g.host->box(Question::WinBonusPaid, BoxIcon::Information, BoxButtons::Ok,
                    "Πριμ νίκης:", s.Prim.plain() + " πληρώθηκαν στους παίκτες σου ως πριμ νίκης!");
        paid(g, s.Prim);
    }
    if (s.PTember > s.refpol) {
        g.host->box(Question::RefereeReportFine, BoxIcon::Warning, BoxButtons::Ok, "Πρόστιμο:",
                    "Στο φύλλο αγώνα ο διαιτητής αναφέρει πως προσπάθησες να τον εκφοβίσεις "
                    "στο ημίχρονο. Θα πληρώσεις πρόστιμο 25.000.000 γι΄αυτό!");
        paid(g, Currency(25'000'000));
    }

    g.host->show(Screen::FrmTeamOwner);

    // Europe 1 marks the Champions League final, any other value the UEFA cup; in Year 3 the
    // Champions League adds 240.000 to Gamescore.
    if (won) {
        g.host->cue(Cue::Champ);
        if (s.Europe == 1) {
            s.TYCha = 1;
            s.ChaLeWon += 1;
            s.Gamescore += Currency(300'000 - 20'000 * s.Year);
            g.host->show(Screen::frmCup);
        } else {
            s.UefaWon += 1;
            s.TYUefa = 1;
            s.Gamescore += Currency(200'000 - 20'000 * s.Year);
            g.host->show(Screen::frmCupU);
        }
        s.nextEurope = 0;
    }
    s.MyEuroscor = 0;
    s.VsEuroscor = 0;
    s.Eurohome = 0;
    s.Euroaway = 0;

    // Europe is cleared whatever the result; the luck flags survive because endEuropeanMatch is
    // told not to clear them.
    s.Europe = 0;
    endEuropeanMatch(g, false);
}

} // namespace zelvoria
