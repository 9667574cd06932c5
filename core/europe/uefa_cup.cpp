// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/europe/uefa_cup.h"

#include <algorithm>
#include <cmath>

#include "core/europe/draws.h"
#include "core/money.h"
#include "core/season/week_cycle.h"
#include "core/shell/autosave.h"
#include "core/state/strength.h"

namespace zelvoria {

namespace {

constexpr Money kTravelCost = 5'000'000;
constexpr Money kFinalGate = 150'000'000;
constexpr Money kRefereeFine = 25'000'000;
// The Eurohome mark of a final; not being 1, it makes command13Click charge the journey instead of
// the home gate and denies the own side the home bonus in kickOff.
constexpr int kFinal = 10;

} // namespace

void excludeForTheGround(Game& g) {
    GameState& s = g.s;
    g.host->box(Question::EuropeGroundBanned, BoxIcon::Critical, BoxButtons::Ok,
                "Αποκλεισμός από την Ευρώπη",
                "Πρόεδρε δυστυχώς δεν μπορούμε να παίξουμε στην Ευρώπη! Η ΟΥΕΦΑ μας απέκλεισε "
                "λόγω ακαταλληλότητας του γηπέδου!");
    s.Europe = 0;
    g.host->changed(Change::NextEvent | Change::Badge);
    autosaveDue(g);
}

void televisionMoney(Game& g) {
    GameState& s = g.s;
    // The payment grows with the week: week 20 brings 40.000.000.
    const Money tv = Money(2'000'000) * s.week;
    g.host->box(
        Question::EuropeanTelevision, BoxIcon::Warning, BoxButtons::Ok,
        "Τηλεοπτικά δικαιώματα:", "Η τηλεόραση μας πληρώνει για αυτόν τον αγώνα " + tv.plain());
    s.Money += tv;
    g.host->changed(Change::Money);
}

void europeanHomeGate(Game& g, int spread) {
    GameState& s = g.s;
    const int r = g.rnd->d(spread);
    if (s.Tprice <= Money(4'000)) s.Tickets = s.seats;
    // Without any rule here, Tickets keeps the figure of the last gate.
    if (s.seats > Money(5'000)) {
        if (s.Tprice == Money(5'000)) s.Tickets = 9'000;
        if (s.Tprice == Money(6'000)) s.Tickets = 7'500;
    }
    // The caps differ by the strict test: up to Year 4 more than 15.000 is cut to 15.000;
    // afterwards 20.000 or more becomes 20.000.
    if (s.Year <= 4) {
        if (s.Tickets > Money(15'000)) s.Tickets = 15'000;
    } else if (s.Tickets >= Money(20'000)) {
        s.Tickets = 20'000;
    }
    // This runs after the caps, so from Year 6 a price of 3.000 or less fills the ground whatever
    // its size.
    if (s.Year >= 6 && s.Tprice <= Money(3'000)) s.Tickets = s.seats;
    s.Tickets -= Money(r);
    if (s.Tickets < Money(0)) s.Tickets = 0;
    // Year 3, price 4.000, 30.000 seats: 15.000 after the cap, less a throw of 120, leaves 14.880,
    // so Yan is 59.520.000.
    s.Yan = s.Tickets * s.Tprice;
    s.Money += s.Yan;
    // The match screen, already up, shows the crowd and the takings.
    g.host->changed(Change::Money | Change::Match);
    televisionMoney(g);
}

void journey(Game& g) {
    GameState& s = g.s;
    g.host->box(Question::EuropeanTravelCost, BoxIcon::Information, BoxButtons::Ok,
                "Κόστος αποστολής στο εξωτερικό:", "5.000.000 αφαιρέθηκαν από τον λογαριασμό σου!");
    s.Money -= kTravelCost;
    g.host->changed(Change::Money | Change::Match);
}

void openMatchScreen(Game& g, int onEuroMatch) {
    GameState& s = g.s;
    s.OnEuroMatch = onEuroMatch;
    // The screen comes up before the gate and the journey are settled: their
    // boxes stand over it, and its rows follow the leg as it stood until now
    // (a final is marked only after).
    g.host->show(Screen::FrmMatchday);
    // A final is recognised only by the week, so the caller must show the screen before it tests
    // Eurohome.
    if (s.week > 32) s.Eurohome = kFinal;
}

void kickOff(Game& g, Money winBonus, int bonusMoraleCost) {
    GameState& s = g.s;
    s.mystr = s.totpower;
    s.Orders = ordersFromList(g.lists.CboOrders.selected);
    if (s.Orders == 1) {
        s.mystr += 5;
        // Prim is assigned rather than added, so a half-time talk (add) can raise it afterwards.
        s.Prim = winBonus;
    } else if (s.Orders == 3) {
        s.mystr += 5;
        s.Morale -= bonusMoraleCost;
    }
    s.str = s.Vsstay;
    // Example: totpower 120 under Orders 1 at home gives mystr 135.
    if (s.Eurohome == 1) s.mystr += 10;
    if (s.Euroaway == 1) s.str += 10;

    g.host->changed(Change::Money | Change::Morale | Change::NextEvent | Change::Match);
}

namespace {

void clearTie(GameState& s) {
    s.MyEuroscor = 0;
    s.VsEuroscor = 0;
    s.Eurohome = 0;
    s.Euroaway = 0;
    s.Leg = 0;
}

void shootOut(Game& g) {
    GameState& s = g.s;
    if (s.mystr < s.str) {
        g.host->cue(Cue::goall);
        g.host->box(Question::EuropeanPenaltiesWon, BoxIcon::Warning, BoxButtons::Ok,
                    "Ισοπαλία:", "Προκρίθηκες στα πέναλτι");
        s.MyEuroscor = 100;
    } else {
        g.host->cue(Cue::mapa);
        g.host->box(Question::EuropeanPenaltiesLost, BoxIcon::Critical, BoxButtons::Ok,
                    "Ισοπαλία:", "Αποκλείστηκες στα πέναλτι!");
        s.VsEuroscor = 100;
    }
}

} // namespace

int aggregateTenths(float euroscor) {
    // Rounding to tenths makes 3.4 from 2 + 1.4 equal 3.4 built the other way, where a float
    // comparison could differ.
    return static_cast<int>(std::lround(static_cast<double>(euroscor) * 10.0));
}

void command13Click(Game& g) {
    GameState& s = g.s;
    g.host->cue(Cue::kubi);
    // The ground is checked before the fixture box, so an unfit ground ends the campaign even if
    // the president would have cancelled.
    if (s.condition <= 69) {
        excludeForTheGround(g);
        return;
    }
    if (g.host->box(Question::EuropeanFixture, BoxIcon::Information, BoxButtons::OkCancel,
                    s.Eurohome == 1 ? "Εντός έδρας" : "Εκτός έδρας",
                    s.TeamNames[kOwnClub] + " - " + s.Oponstay) == BoxAnswer::Cancel) {
        // Cancel returns before openMatchScreen, so OnEuroMatch and the money stay untouched.
        return;
    }
    openMatchScreen(g, 1);

    if (s.Eurohome == 1) {
        europeanHomeGate(g, 150);
    } else {
        journey(g);
    }
    if (s.Eurohome == kFinal) {
        s.Money += kFinalGate;
        televisionMoney(g);
    }

    kickOff(g, 10'000'000, 10);
}

void Euronoc(Game& g) {
    GameState& s = g.s;
    s.FunsFine = 50'000'000;
    // Leg is counted first, so the second call of a tie sees Leg 2 and settles it.
    s.Leg += 1;
    s.UMPL = 1;
    g.host->hide(Screen::frmGoal);

    // Away goals weigh 1,4: losing 1-2 away gives 1,4 to 2, then winning 2-1 at home gives 3,4 to
    // 3,4, a level tie that goes to penalties.
    if (s.Euroaway == 1) {
        s.MyEuroscor += 1.4f * static_cast<float>(s.myscor);
        s.VsEuroscor += static_cast<float>(s.vsscor);
    } else if (s.Eurohome == 1) {
        s.MyEuroscor += static_cast<float>(s.myscor);
        s.VsEuroscor += 1.4f * static_cast<float>(s.vsscor);
    }
    const bool level = aggregateTenths(s.MyEuroscor) == aggregateTenths(s.VsEuroscor);
    if (s.Leg == 2 && level) shootOut(g);

    // The bonus follows this leg's own score, not the tie; a shoot-out writes only the aggregate,
    // so it never earns the bonus.
    if (s.myscor > s.vsscor && s.Orders == 1) {
        g.host->box(Question::WinBonusPaid, BoxIcon::Information, BoxButtons::Ok,
                    "Πριμ νίκης:", s.Prim.plain() + " πληρώθηκαν στους παίκτες σου ως πριμ νίκης!");
        s.Money -= s.Prim;
    }
    if (s.PTember >= s.refpol) {
        g.host->box(Question::RefereeReportFine, BoxIcon::Warning, BoxButtons::Ok, "Πρόστιμο:",
                    "Στο φύλλο αγώνα ο διαιτητής αναφέρει πως προσπάθησες να τον εκφοβίσεις στο "
                    "ημίχρονο. Θα πληρώσεις πρόστιμο 25.000.000 γι΄αυτό!");
        s.Money -= kRefereeFine;
    }

    if (s.Leg == 2) {
        if (aggregateTenths(s.MyEuroscor) > aggregateTenths(s.VsEuroscor)) {
            s.Gamescore += Money(2'500);
            s.Morale = std::min(s.Morale + 5, 100);
            // The tie is cleared before Eurodraw so that the next draw starts from an empty
            // aggregate and leg count.
            clearTie(s);
            s.nextEurope = 1;
            Eurodraw(g);
        } else {
            clearTie(s);
            s.Europe = 0;
        }
    }

    // The next leg is played at the other ground; after a tie won, this also
    // turns the side just drawn for the next tie, which keeps the odds even.
    if (s.Eurohome == 1) {
        s.Eurohome = 0;
        s.Euroaway = 1;
    } else {
        s.Euroaway = 0;
        s.Eurohome = 1;
    }

    g.host->show(Screen::FrmTeamOwner);
    endEuropeanMatch(g, true);
}

void endEuropeanMatch(Game& g, bool clearLuck) {
    GameState& s = g.s;
    s.vsscor = 0;
    s.myscor = 0;
    if (clearLuck) {
        s.Lucky = 0;
        s.Mylucky = 0;
    }
    s.Yayaya = 0;
    s.Gfive = 0;
    s.Gfive2 = 0;
    s.BH = 0;
    s.OnEuroMatch = 0;
    // The referee's tolerance goes back to 8 after every European match, whatever Korak set at
    // half-time.
    s.refpol = 8;
    applyStrengthRule(s, PowerRounding::Nearest);
    // mystr is taken from the fresh totpower, dropping every match-day addition such as orders,
    // home side or half-time talk.
    s.mystr = s.totpower;
    g.host->changed(Change::Money | Change::Morale | Change::Power | Change::NextEvent |
                    Change::Badge);
}

} // namespace zelvoria
