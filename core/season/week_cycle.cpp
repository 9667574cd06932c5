// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/season/week_cycle.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>

#include "core/affairs/disasters.h"
#include "core/affairs/endings.h"
#include "core/results/aftermatch.h"
#include "core/results/headline_codes.h"
#include "core/season/calendar.h"

namespace zelvoria {

namespace {

// Shown by b16Click when a fixed draw or a fixed loss is paired with the win-bonus order (code 1).
const std::string kFixedWithBonus =
    "Έδωσες εντολή για πριμ νίκης όμως ο αγώνας είναι στημένος κι έτσι αυτή η εντολή δεν έχει "
    "αντίκρισμα. Θέλεις να αλλάξεις την εντολή σου;";
// Shown by b16Click when a fixed draw or a fixed loss has no matching paid order (5 for a draw, 6
// for a loss).
const std::string kFixedUntold =
    "Έστησες τον αγώνα αλλά δεν το είπες στους παίκτες σου και δεν τους έδωσες λεφτά γι΄αυτό. "
    "Θέλεις να γυρίσεις και να αλλάξεις τις εντολές σου;";

// Stored in Prim when ProgMatches sees Orders 1.
const Currency kWinBonus = 7'000'000;

// One warning about orders that do not suit a fixed match. The order is
// forgotten before the question; Yes sends the president back to change it.
bool warnAndStop(Game& g, Question id, const std::string& text) {
    // Orders is cleared before asking. On a No answer, the later checks in b16Click see 0, and
    // ProgMatches reads the order from the list again.
    g.s.Orders = 0;
    return g.host->box(id, BoxIcon::Information, BoxButtons::YesNo, "Πληροφορία:", text) ==
           BoxAnswer::Yes;
}

// A list position outside 0..4 gives Orders 0.
void setOrdersFromList(Game& g) {
    g.s.Orders = ordersFromList(g.lists.CboOrders.selected);
}

// Used only by Tick for the gate bonus. The referee rule in ProgMatches has its own list, which
// also includes club 14.
bool isBigClub(int club) {
    return club == 1 || club == 9 || club == 11;
}

// "<week>η. Αγωνιστική", written over the title in place.
void writeFixtureTitle(std::string& title, int week) {
    // If to_chars fails, end is replaced by digits, so the title keeps only the suffix.
    char digits[12];
    const auto [end, ec] = std::to_chars(std::begin(digits), std::end(digits), week);
    // Week 5 gives "5η. Αγωνιστική". Assigning into the existing string keeps its capacity.
    title.assign(digits, ec == std::errc{} ? end : digits).append("η. Αγωνιστική");
}

// The season's base attendance by table row: seasons 1-2, 3, 4-6, 7, 8, 9, 10.
Currency byYear(int year, std::array<std::int64_t, 7> crowd) {
    // Any year up to 2, including 0 or negative years, takes column 0. Every year from 10 up takes
    // column 6.
    if (year <= 2) return crowd[0];
    if (year == 3) return crowd[1];
    if (year <= 6) return crowd[2];
    if (year == 7) return crowd[3];
    if (year == 8) return crowd[4];
    if (year == 9) return crowd[5];
    return crowd[6];
}

// The leaders fill the stadium up to a ceiling that rises with the seasons.
Currency leadersCrowd(const GameState& s) {
    // The caps run in order, and a later one can only lower t. With 20,000 seats in Year 5:
    // 15,000, then 10,000, then 7,500.
    Currency t = s.seats;
    if (t > Currency(15'000) && s.Year < 12) t = 15'000;
    if (t > Currency(10'000) && s.Year < 9) t = 10'000;
    // Seasons 1..3 are set to 5,000 even when there are fewer seats; Tick later caps the gate at
    // seats.
    if (s.Year <= 3) t = 5'000;
    if (t > Currency(6'000) && s.Year == 4) t = 6'000;
    if (t > Currency(7'500) && s.Year == 5) t = 7'500;
    if (t > Currency(9'000) && s.Year == 6) t = 9'000;
    if (t > Currency(11'000) && s.Year == 7) t = 11'000;
    if (t > Currency(12'500) && s.Year == 8) t = 12'500;
    if (t > Currency(14'000) && s.Year == 9) t = 14'000;
    if (t > Currency(16'000) && s.Year == 10) t = 16'000;
    return t;
}

// Dearer tickets keep people away: exact money arithmetic, no rounding to
// whole spectators.
Currency priceStep(Currency tickets, Currency price, std::int64_t a, std::int64_t b) {
    // Example with 5,000 tickets: a price of 3,000 gives 4,500, a price of 4,000 gives 3,000, and
    // a price of 6,000 with b 3,500 gives -1,000, which Tick lifts to 500. Any other price leaves
    // tickets unchanged.
    if (price == Currency(3'000)) return tickets - tickets / 10;
    if (price == Currency(4'000)) return tickets - tickets / 5 - Currency(1'000);
    if (price == Currency(5'000)) return tickets - tickets / 5 - Currency(a);
    if (price == Currency(6'000)) return tickets - tickets / 2 - Currency(b);
    return tickets;
}

Currency baseAttendance(const GameState& s) {
    const Currency price = s.Tprice;
    // Only exactly 5,000 seats counts as the small ground.
    const bool smallGround = s.seats == Currency(5'000);
    // The row bands are 1..2, 3..5, 6..9, 10..12, 13..15, and 16 or lower.
    if (s.Mypos <= 2) {
        return priceStep(leadersCrowd(s), price, 2'000, 3'500);
    }
    if (s.Mypos <= 5) {
        return priceStep(byYear(s.Year, {2'500, 3'000, 3'500, 5'000, 6'000, 7'000, 8'000}), price,
                         2'000, 3'500);
    }
    if (s.Mypos <= 9) {
        return priceStep(byYear(s.Year, {1'500, 2'000, 2'500, 3'000, 4'000, 5'000, 5'000}), price,
                         2'500, 4'000);
    }
    // Mid-table rows draw a crowd of their own only to the original small
    // ground; in a bigger stadium the minimum below is all they get.
    if (s.Mypos <= 12) {
        if (!smallGround) return 0;
        return priceStep(byYear(s.Year, {1'000, 1'200, 1'500, 2'000, 2'500, 3'000, 3'000}), price,
                         2'000, 3'500);
    }
    if (s.Mypos <= 15) {
        if (!smallGround) return 0;
        return priceStep(byYear(s.Year, {500, 700, 1'000, 1'200, 1'500, 2'000, 2'000}), price,
                         2'000, 3'500);
    }
    // Rows 16 to 18, which includes the bottom of the table, draw a crowd in any stadium.
    return priceStep(byYear(s.Year, {250, 500, 800, 1'000, 1'200, 1'500, 1'500}), price, 2'000,
                     3'500);
}

// The fixed result of a match settled by telephone: the score, and the
// streak moves as a played match would move it.
void fixedScore(GameState& s) {
    // A fixed win or draw lowers the Lose streak by one, and a fixed loss raises it by one.
    if (s.matchvic == 1) {
        s.myscor = 1;
        s.vsscor = 0;
        s.Lose -= 1;
    }
    if (s.matchdraw == 1) {
        s.myscor = 0;
        s.vsscor = 0;
        s.Lose -= 1;
    }
    if (s.matchloose == 1) {
        s.vsscor = 1;
        s.myscor = 0;
        s.Lose += 1;
    }
}

// Each branch pairs one fixed flag with whether its paid order was given: 5 for a draw, 6 for a
// loss. The branch sets both ratings, morale, the headline and any payment.
void applyFixedResults(Game& g) {
    GameState& s = g.s;
    if (s.matchvic == 1) {
        s.mystr = 100;
        s.str = 0;
        s.Page = headline::FixedWin;
    }
    // A paid draw costs 4,000,000 and 5 morale. An unpaid draw costs no money but 10 morale.
    if (s.matchdraw == 1 && s.Orders == 5) {
        s.mystr = 100;
        s.str = 100;
        s.Morale -= 5;
        s.Money -= Currency(4'000'000);
        g.host->changed(Change::Money | Change::Morale);
        g.host->box(
            Question::FixedDrawPaid, BoxIcon::Information, BoxButtons::Ok,
            "Στημένη Ισοπαλία:", "4.000.000 πληρώθηκαν στους παίκτες σου για να στηθεί ο αγώνας!");
        s.Page = headline::FixedDrawOrLoss;
    }
    if (s.matchdraw == 1 && s.Orders != 5) {
        s.mystr = 100;
        s.str = 100;
        s.Morale -= 10;
        g.host->changed(Change::Morale);
        s.Page = headline::FixedDrawOrLoss;
    }
    // A paid loss costs 8,000,000. Both the paid and unpaid loss branches can still end in a fans'
    // revolt.
    if (s.matchloose == 1 && s.Orders == 6) {
        s.mystr = 0;
        s.str = 100;
        s.Morale -= 5;
        s.Page = headline::FixedDrawOrLoss;
        s.Money -= Currency(8'000'000);
        g.host->changed(Change::Money | Change::Morale);
        g.host->box(
            Question::FixedDefeatPaid, BoxIcon::Information, BoxButtons::Ok,
            "Στημένη Ήττα:", "8.000.000 πληρώθηκαν στους παίκτες σου για να στηθεί ο αγώνας!");
        // When Easy is 0, the paid loss also sets Rage and replaces the headline.
        if (s.Easy == 0) {
            s.Page = headline::FixedLossFansRevolt;
            s.Rage = 1;
        }
    }
    if (s.matchloose == 1 && s.Orders != 6) {
        s.mystr = 0;
        s.str = 100;
        s.Morale -= 10;
        g.host->changed(Change::Morale);
        s.Page = headline::FixedDrawOrLoss;
        if (s.Easy <= 0) {
            s.Page = headline::FixedLossFansRevolt;
            s.Rage = 1;
        }
    }
}

} // namespace

namespace {
// Maps a list position to an order code: positions 0..4 give 1, 2, 3, 5, 6. There is no code 4.
constexpr std::array<int, 5> kOrderCodes = {1, 2, 3, 5, 6};
}

// Any position outside 0..4, including a negative one, gives 0, which b3Click treats as nothing
// chosen.
int ordersFromList(int position) {
    if (position < 0 || position >= static_cast<int>(kOrderCodes.size())) {
        return 0;
    }
    return kOrderCodes[static_cast<std::size_t>(position)];
}

// The inverse of ordersFromList. Codes 0, 4 and any unknown code give -1.
int listPositionOfOrders(int orders) {
    const auto it = std::find(kOrderCodes.begin(), kOrderCodes.end(), orders);
    return it == kOrderCodes.end() ? -1 : static_cast<int>(it - kOrderCodes.begin());
}

bool uefaWeek(int week) {
    static constexpr std::array<int, 9> kWeeks = {2, 5, 9, 12, 16, 19, 25, 28, 33};
    return std::find(kWeeks.begin(), kWeeks.end(), week) != kWeeks.end();
}

bool championsLeagueWeek(int week) {
    static constexpr std::array<int, 11> kWeeks = {2, 4, 6, 8, 10, 12, 16, 19, 25, 28, 33};
    return std::find(kWeeks.begin(), kWeeks.end(), week) != kWeeks.end();
}

NextEventImages nextEventImages(const GameState& s) {
    NextEventImages images;
    const bool europeanPending = s.UMPL == 0;
    // Europe 1 in week 4 with UMPL 0 sets command16 only, because 4 is a Champions League week but
    // not a UEFA week.
    images.command13 = s.Europe == 2 && uefaWeek(s.week) && europeanPending;
    images.command16 = s.Europe == 1 && championsLeagueWeek(s.week) && europeanPending;
    // Trial 0 never matches, even though no week is 0.
    images.command10 = s.Trial != 0 && s.Trial == s.week;
    images.command12 = s.week > 34;
    images.b16Enabled = s.week <= 34;
    return images;
}

NextEventImages nextEventImages(const Game& g) {
    // While the newspaper is up, b16 is disabled, so b16Click returns at once.
    if (g.screens.newspaperUp) return NextEventImages{.b16Enabled = false};
    return nextEventImages(g.s);
}

void b16Click(Game& g) {
    GameState& s = g.s;
    const NextEventImages images = nextEventImages(g);
    // The click is ignored after game over, when b16 is disabled, or when a next-event image
    // covers it.
    if (gameOver(g) || !images.b16Enabled || images.b16Covered()) {
        return;
    }
    g.host->cue(Cue::kubi);

    // Weeks 11, 21 and 30 roll for a disaster only while TotDis is 0. If Desast sets check to 1,
    // the click stops before any order is read.
    if ((s.week == 11 || s.week == 21 || s.week == 30) && s.TotDis == 0) {
        Desast(g);
        if (s.check == 1) {
            return;
        }
    }

    setOrdersFromList(g);
    // A box forgets the order, so a later test of this click sees 0.
    constexpr Question kBonus = Question::FixedMatchBonusOrder;
    constexpr Question kUntold = Question::FixedMatchUntold;
    // Fixed loss with Orders 1 and a No answer: Orders becomes 0, so the check below on a fixed
    // loss asks again with the untold warning.
    if (s.matchloose == 1 && s.Orders == 1 && warnAndStop(g, kBonus, kFixedWithBonus)) return;
    if (s.matchdraw == 1 && s.Orders == 1 && warnAndStop(g, kBonus, kFixedWithBonus)) return;
    // Orders 0, meaning nothing chosen or cleared by a No, also triggers this warning.
    if (s.matchloose == 1 && s.Orders != 6 && s.Orders != 1 &&
        warnAndStop(g, kUntold, kFixedUntold))
        return;
    // The test Orders < 5 excludes both paid codes for a draw. So a draw with order 6 passes,
    // while a loss with order 5 is warned above.
    if (s.matchdraw == 1 && s.Orders < 5 && s.Orders != 1 && warnAndStop(g, kUntold, kFixedUntold))
        return;

    ProgMatches(g);
}

void ProgMatches(Game& g) {
    GameState& s = g.s;

    // Awayaway is cleared first and set again below only for an away week.
    s.Awayaway = 0;
    // An offer to sell left unanswered is over: the week goes on without it.
    g.host->hide(Screen::frmPlease);
    // The opponent's power is saved here because PYear1 and PYear2 overwrite str and stre for
    // every other pairing.
    s.Motherfucker = s.TeamPower[s.opon];

    writeFixtureTitle(s.Fixnum, s.week);
    s.Oponents.assign(s.TeamNames[kOwnClub]).append(" - ").append(s.TeamNames[s.opon]);
    if (ownClubAway(s.Year, s.week)) {
        s.Oponents += "    Εκτός έδρας";
        s.Awayaway = 1;
    } else {
        s.Oponents += "    Εντός έδρας";
    }
    // Cancel returns before anything is simulated. Fixnum, Oponents and Awayaway stay written, and
    // the week does not advance.
    if (g.host->box(Question::FixtureAnnouncement, BoxIcon::None, BoxButtons::OkCancel, s.Fixnum,
                    s.Oponents) == BoxAnswer::Cancel) {
        return;
    }

    // Turn tells playOtherMatches which side is at home: 1 for weeks 1..17, 2 afterwards.
    s.Turn = s.week <= 17 ? 1 : 2;
    if (s.Year % 2 != 0) {
        PYear1(g);
    } else {
        PYear2(g);
    }

    // The own match: the opponent's rating, a referee the opponent has bought,
    // and the big clubs' own referee once the club has won three titles.
    s.str = s.Motherfucker;
    s.mystr = s.totpower;
    // Eneref left at 1 by an earlier match adds 10 now.
    if (s.Eneref == 1) {
        s.str += 10;
    }
    // Eneref is set after the test above, so against these clubs it matters for a later match.
    // With ChaWon 3 against club 9, str gains 10 now, or 20 if Eneref was already 1.
    if (s.opon == 1 || s.opon == 9 || s.opon == 11 || s.opon == 14) {
        s.Eneref = 1;
        if (s.ChaWon > 2) {
            s.str += 10;
        }
    }

    // The order is read again from the list, because warnAndStop may have cleared it.
    setOrdersFromList(g);
    if (s.Bribe == 1 && s.OnEuroMatch == 0) {
        s.Page = headline::BoughtReferee;
        s.mystr += 10;
    }
    // Order 1 adds 5 and sets the win bonus. Order 3 adds 5 at a cost of 5 morale. Order 2 changes
    // nothing here.
    if (s.Orders == 1) {
        s.mystr += 5;
        s.Prim = kWinBonus;
    } else if (s.Orders == 3) {
        s.mystr += 5;
        s.Morale -= 5;
        g.host->changed(Change::Morale);
    }

    applyFixedResults(g);

    // With none of the fixed flags set, the match is played on the match screen.
    if (s.matchloose != 1 && s.matchdraw != 1 && s.matchvic != 1) {
        if (s.Awayaway == 1) {
            // Yes pays 2,000,000 to fly. No saves the money and costs 3 from mystr.
            if (g.host->box(Question::TravelAway, BoxIcon::Question, BoxButtons::YesNo,
                            "Εκτός έδρας:",
                            "Πως θα μετακινηθούμε πρόεδρε; Να πάρουμε το αεροπλάνο; "
                            "(Κόστος:2.000.000)") == BoxAnswer::Yes) {
                s.Money -= Currency(2'000'000);
                g.host->changed(Change::Money);
            } else {
                s.mystr -= 3;
            }
        }
        mada(g);
        return;
    }

    // Verystrange 1 stops Tick from rewriting Fixnum for this match.
    s.Verystrange = 1;
    FixedMatchReport& report = g.screens.fixedMatch;
    // The report takes the state before Tick and fixedScore; the score is filled in after
    // fixedScore.
    report = FixedMatchReport{.settled = true,
                              .Year = s.Year,
                              .week = s.week,
                              .Awayaway = s.Awayaway,
                              .mystr = s.mystr,
                              .str = s.str,
                              .Verystrange = s.Verystrange,
                              .Prim = s.Prim,
                              .Bribe = s.Bribe,
                              .Eneref = s.Eneref,
                              .BH = s.BH,
                              .myscor = 0,
                              .vsscor = 0};
    g.host->box(Question::FixedMatchNotice, BoxIcon::Information, BoxButtons::Ok, "Αγώνας:",
                "Πρόεδρε ο αγώνας είναι στημένος και δε χρειάζεται να τον παρακολουθήσεις! ");
    // Tick runs before fixedScore, so a fixed home match still earns gate money, and an away one
    // gives str +10.
    Tick(g);
    fixedScore(s);
    report.myscor = s.myscor;
    report.vsscor = s.vsscor;
    Aftermatch(g);
}

void mada(Game& g) {
    // The match screen takes its pictures, the two names and the 0-0 from the
    // record as it opens.
    g.host->show(Screen::FrmMatchday);
}

void Tick(Game& g) {
    GameState& s = g.s;
    // A European match returns before Tickets is cleared, so the last gate figure stays.
    if (s.OnEuroMatch > 0) {
        return;
    }
    s.Tickets = 0;
    if (ownClubAway(s.Year, s.week)) {
        s.str += 10; // the opponent's home advantage; no gate income away
        return;
    }
    if (s.Verystrange == 0) {
        // A match that is shown puts the home club, the own club, on top.
        writeFixtureTitle(s.Fixnum, s.week);
    }

    // Year 1, row 4, price 3,000, opponent 1, no Europe, 5,000 seats: 2,500 becomes 2,250, minus a
    // d(150) roll, plus 5,000, capped at 5,000 seats. Yan is then 15,000,000.
    Currency tickets = baseAttendance(s);
    // This lower bound lifts the 0 that mid-table rows get in a bigger stadium to 500.
    if (tickets < Currency(500)) tickets = 500;
    if (tickets > Currency(20'000)) tickets = 20'000;
    tickets -= Currency(g.rnd->d(150));

    const bool attractive = isBigClub(s.opon);
    const bool european = s.Europe > 0;
    // The bonuses shrink as the price rises: up to 3,000, then exactly 4,000, then any other
    // price.
    if (s.Tprice <= Currency(3'000)) {
        if (attractive) tickets += Currency(5'000);
        if (european) tickets += Currency(2'000);
    } else if (s.Tprice == Currency(4'000)) {
        if (attractive) tickets += Currency(3'000);
        if (european) tickets += Currency(1'500);
    } else {
        if (attractive) tickets += Currency(1'500);
        if (european) tickets += Currency(700);
    }
    // The seat cap comes last, so the bonuses can never push the gate past capacity.
    if (tickets > s.seats) tickets = s.seats;

    s.Tickets = tickets;
    s.Yan = s.Tickets * s.Tprice;
    s.Money += s.Yan;
    g.host->changed(Change::Money | Change::Match);
}

void b3Click(Game& g) {
    GameState& s = g.s;
    g.host->cue(Cue::kubi);
    const int position = g.lists.CboOrders.selected;
    // A position outside 0..4 returns without a sound change to Orders and without a reply.
    if (ordersFromList(position) == 0) {
        return;
    }
    s.Orders = ordersFromList(position);
    // A fixed draw or loss makes positions 0..2 answer with the reproach. Positions 3 and 4 always
    // ask for the sum that applyFixedResults later charges for codes 5 and 6.
    const bool sold = s.matchloose == 1 || s.matchdraw == 1;
    static const std::string kSold =
        "Ποιόν νομίζεις πως κοροϊδεύεις; Πούλησες τον αγώνα και θέλουμε το μερίδιο μας!";
    std::string answer;
    switch (position) {
    case 0:
        answer = sold ? kSold : "Πρόεδρε μας κάνεις ευτυχισμένους!";
        break;
    case 1:
        answer = sold ? kSold : "Εντάξει Πρόεδρε...";
        break;
    case 2:
        answer = sold ? kSold : "Θα τα δώσουμε όλα πρόεδρε!";
        break;
    case 3:
        answer = "Δε μας αρέσει αυτό πρόεδρε και θέλουμε 4.000.000!";
        break;
    default:
        answer = "Δε μας αρέσει αυτό πρόεδρε και θέλουμε 8.000.000!";
        break;
    }
    g.host->box(Question::OrdersReply, BoxIcon::Warning, BoxButtons::Ok,
                "Οι παίκτες σου λένε:", answer);
}

void PlSn(Game& g) {
    GameState& s = g.s;
    // Cycles through tracks 1..4: a LastSound of 4 wraps to 1 and plays Matchsound1.
    s.LastSound += 1;
    if (s.LastSound > 4) {
        s.LastSound = 1;
    }
    static constexpr std::array<Cue, 4> kTracks = {Cue::Matchsound1, Cue::Matchsound2,
                                                   Cue::Matchsound3, Cue::Matchsound4};
    g.host->cue(kTracks[static_cast<std::size_t>(s.LastSound - 1)]);
}

} // namespace zelvoria
