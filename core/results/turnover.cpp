// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/results/turnover.h"

#include "core/affairs/endings.h"
#include "core/club/finances.h"
#include "core/results/newspaper.h"
#include "core/results/week_screens.h"
#include "core/season/calendar.h"
#include "core/state/strength.h"

namespace zelvoria {

namespace {

const Currency kCriminalDebt = 50'000'000;

void payWinBonus(Game& g) {
    GameState& s = g.s;
    if (s.Gprim > 0) {
        g.host->box(Question::WinBonusPaid, BoxIcon::Information, BoxButtons::Ok,
                    "Πριμ νίκης:", s.Prim.plain() + " πληρώθηκαν στους παίκτες σου ως πριμ νίκης!");
        s.Money -= s.Prim;
        g.host->changed(Change::Money);
    }
}

void policeReport(Game& g) {
    GameState& s = g.s;
    if (s.police > 0) {
        g.host->box(Question::PoliceReport, BoxIcon::Warning, BoxButtons::Ok,
                    "Αναφορά από την αστυνομία:",
                    "Πρόεδρε, υπάρχει μια κατηγορία εναντίον σου για απόπειρα δωροδοκίας! Η "
                    "δίκη είναι σε τρεις εβδομάδες.");
        s.Trial = s.week + 3;
        if (s.Trial > 34) {
            s.Trial = s.week - 31;
        }
    }
}

// The referee's tolerance falls below the president's temper only after a
// half-time visit to an unbought referee.
void refereeReport(Game& g) {
    GameState& s = g.s;
    if (s.PTember >= s.refpol) {
        g.host->box(Question::RefereeReportFine, BoxIcon::Warning, BoxButtons::Ok, "Πρόστιμο:",
                    "Στο φύλλο αγώνα ο διαιτητής αναφέρει πως προσπάθησες να τον εκφοβίσεις στο "
                    "ημίχρονο. Θα πληρώσεις πρόστιμο 5.000.000 γι΄αυτό!");
        s.Money -= Currency(5'000'000);
        g.host->changed(Change::Money);
    }
}

// The court's fine: paid as soon as the cash is there; prison when its week
// comes without it. Returns false when the career has ended.
bool collectCourtFine(Game& g) {
    GameState& s = g.s;
    if (s.Fine > Currency(0) && s.Money >= s.Fine) {
        s.Money -= s.Fine;
        g.host->box(Question::CourtFinePaid, BoxIcon::Warning, BoxButtons::Ok, "Πρόστιμο:",
                    s.Fine.plain() +
                        " αφαιρέθηκαν από τον λογαριασμό σου για να πληρωθεί το πρόστιμο του "
                        "δικαστηρίου!");
        s.Fine = 0;
        s.Finetime = 0;
        g.host->changed(Change::Money);
    } else if (s.Finetime == s.week && s.Money < s.Fine) {
        g.host->cue(Cue::mapa);
        g.host->box(Question::CourtFineUnpaid, BoxIcon::Critical, BoxButtons::Ok,
                    "Πρόστιμο δικαστηρίου:",
                    "Πρόεδρε, δεν έχεις αρκετά λεφτά για να πληρώσεις το πρόστιμο!");
        Prison(g);
        return false;
    }
    return true;
}

// The prosecutor's bribe and the advance to return, both 50.000.000 in their
// due week; each paid from the cash left by the one before. Returns false
// when the career has ended.
bool collectCriminalDebts(Game& g) {
    GameState& s = g.s;
    if (s.Money >= kCriminalDebt && s.week == s.Dabribe) {
        s.Money -= kCriminalDebt;
        g.host->changed(Change::Money);
        g.host->box(Question::ProsecutorBribePaid, BoxIcon::Information, BoxButtons::Ok,
                    "Δωροδοκία εισαγγελέα:", "50.000.000 αφαιρέθηκαν από τον λογαριασμό σου!");
        s.Dabribe = 0;
    }
    if (s.Money >= kCriminalDebt && s.week == s.Downpay) {
        s.Money -= kCriminalDebt;
        g.host->changed(Change::Money);
        g.host->box(Question::AdvanceReturned, BoxIcon::Information, BoxButtons::Ok,
                    "Επιστροφή προκαταβολής:", "50.000.000 αφαιρέθηκαν από τον λογαριασμό σου!");
        s.Downpay = 0;
    }
    if (s.Money < kCriminalDebt && s.week == s.Downpay) {
        g.host->cue(Cue::mapa);
        g.host->box(Question::AdvanceUnpaid, BoxIcon::Critical, BoxButtons::Ok,
                    "Επιστροφή προκαταβολής:",
                    "Πρόεδρε, δεν έχεις αρκετά χρήματα για να επιστρέψεις την προκαταβολή!");
        Prison(g);
        return false;
    }
    if (s.Money < kCriminalDebt && s.week == s.Dabribe) {
        g.host->cue(Cue::mapa);
        g.host->box(Question::ProsecutorBribeUnpaid, BoxIcon::Critical, BoxButtons::Ok,
                    "Δωροδοκία εισαγγελέα:",
                    "Πρόεδρε, δεν έχεις αρκετά χρήματα για να πληρώσεις τον εισαγγελέα!");
        Prison(g);
        return false;
    }
    return true;
}

// Each week without a defeat calms the fans by a half.
void coolFans(Game& g) {
    GameState& s = g.s;
    if (s.Easy > 0) {
        s.Easy -= 0.5f;
    }
    AngerColour& colour = weekScreens(g).anger;
    if (s.Easy >= 2) {
        colour = AngerColour::Green;
    } else if (s.Easy == 1) {
        colour = AngerColour::Yellow;
    } else if (s.Easy == 0) {
        colour = AngerColour::Red;
    }
}

} // namespace

void resetMatchFields(GameState& s) {
    s.plus = 0;
    s.offer = 0;
    s.matchwin = 0;
    s.Points = 0;
    s.Bribe = 0;
    s.bribeattemp = 0;
    s.n = 0;
    s.m = 0;
    s.Gprim = 0;
    s.pos = 0;
    s.matchvic = 0;
    s.matchdraw = 0;
    s.matchloose = 0;
    s.Homepoints = 0;
    s.awaypoints = 0;
    s.homeplus = 0;
    s.awayplus = 0;
    s.Vspoints = 0;
    s.Prim = 0;
    s.going = 0;
    s.myscor = 0;
    s.vsscor = 0;
    s.goal = 0;
    s.police = 0;
    s.Refapol = 0;
    s.refpol = 8;
    s.Lucky = 0;
    s.Mylucky = 0;
    s.Gfive = 0;
    s.Gfive2 = 0;
    s.Awayaway = 0;
    s.Evnt = 0;
    s.Verystrange = 0;
    s.Eneref = 0;
    s.special = 0;
    s.Yayaya = 0;
    s.BH = 0;
    s.Try = 0;
    s.Teit = 0;
    if (s.ChaWon >= 2) {
        s.Eneref = 1;
    }
}

void weeklyTurnover(Game& g) {
    GameState& s = g.s;

    s.week += 1;
    s.nextEurope = 0;
    s.UMPL = 0;
    g.host->changed(Change::Week);

    payWeeklyBills(g);
    payWinBonus(g);

    applyStrengthRule(s, PowerRounding::Truncate);
    g.host->changed(Change::Power | Change::Morale);
    recordWeek(g);

    policeReport(g);
    refereeReport(g);

    // The dues of the new week, in their fixed order.
    if (!collectLoan(g) || !checkDebts(g) || !collectCourtFine(g) || !collectCriminalDebts(g)) {
        return;
    }

    recordMoneyAfterDues(g);
    resetMatchFields(s);
    setOpponentOfWeek(g);

    openNewspaper(g);
    s.Page = headline::None;

    coolFans(g);

    // The trial and European images over the next-event button follow from
    // the record (Trial, Europe, week, UMPL); the main screen redraws them.
    g.host->changed(Change::NextEvent);
}

} // namespace zelvoria
