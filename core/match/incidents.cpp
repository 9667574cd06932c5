// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/match/incidents.h"

#include <climits>
#include <cmath>
#include <span>

namespace zelvoria {

namespace {

// ---------------------------------------------------------------------------
// The rule tables as data, one row per rule, read from the top: the minutes
// it covers, the strength gap `going` it needs, its other conditions, an
// optional fresh twelve-sided draw (made last, and only when everything else
// holds), the outcome, the flag the goal sets and the veto that turns the
// row into "no goal".
// ---------------------------------------------------------------------------

struct Range {
    // The bounds are inclusive, and the defaults cover every int, so a default Range such as `any`
    // accepts every minute and every strength gap.
    int lo = INT_MIN;
    int hi = INT_MAX;
    // Both ends count: span(31, 44) accepts minutes 31 and 44 alike. A range whose lo is greater
    // than its hi accepts nothing.
    bool contains(int v) const { return lo <= v && v <= hi; }
};

// clang-format off
constexpr Range any{};
constexpr Range upTo(int v) { return {INT_MIN, v}; }   // <= v
constexpr Range from(int v) { return {v, INT_MAX}; }   // >= v
// below and above turn a strict bound into an inclusive one by moving it one step. below(-5) is
// INT_MIN..-6, so a gap of exactly -5 fails and -6 passes; above(5) starts at 6.
constexpr Range below(int v) { return {INT_MIN, v - 1}; } // < v
constexpr Range above(int v) { return {v + 1, INT_MAX}; } // > v
constexpr Range span(int a, int b) { return {a, b}; }     // a to b
// clang-format on

using Condition = bool (*)(const GameState&, int d10);
using Veto = bool (*)(const GameState&);

// fires() checks a row's fields in the order minutes, going, when, then the D12 draw. settle()
// then applies veto, outcome and flag.
struct Rule {
    int number;
    Range minutes;
    Range going;
    // Called with the record and the incident's ten-sided draw. Rows in beforeD10 are always
    // called with d10 = 0.
    Condition when; // nullptr: no further condition
    // A positive value makes the row fire only when d(12) comes out at most this value, so 6
    // passes on draws 1 to 6 and fails on 7 to 12. With 0 no twelve-sided number is consumed.
    int d12AtMost;  // 0: no D12 draw
    // settle() scores For as a goal for the club and any other value as a goal against it.
    Goal outcome;
    // Member of GameState that settle() sets to 1 on a goal. Rows that ask for that member to be 0
    // (Lucky, Mylucky, Yayaya, Gfive, Gfive2) then stop firing for the rest of the match.
    int GameState::*flag; // nullptr: no flag
    // Read only after the row has fired. When it holds, neither score changes, no cue plays and no
    // flag is set, but the row's number is still reported.
    Veto veto;            // nullptr: no veto
};

// A table: the rows read before the one ten-sided draw, then the rows after
// it. A table without a ten-sided draw has no rows after it.
struct RuleTable {
    // Reported as `routine` in every result read from this table, including results where no row
    // fired.
    std::string_view routine;
    // Read in order, and the first row that fires ends the incident. A row earlier in the span
    // therefore wins over a later one whose minutes and gap overlap.
    std::span<const Rule> beforeD10;
    // When false, afterD10 is never read and no ten-sided number is drawn.
    bool drawsD10;
    std::span<const Rule> afterD10;
};

// Conditions and vetoes written as in the tables; `s` is the record, `d10`
// the ten-sided draw of the incident (0 before it is drawn).
#define WHEN(expr) [](const GameState& s, [[maybe_unused]] int d10) -> bool { return expr; }
// Both macros make captureless lambdas, which convert to the plain function pointers Condition and
// Veto. WHEN marks d10 [[maybe_unused]] because most conditions ignore it.
#define VETO(expr) [](const GameState& s) -> bool { return expr; }

// Thresholds that the conditions and vetoes compare against `Prim`.
constexpr Money k7M = Money(7'000'000);
constexpr Money k10M = Money(10'000'000);
constexpr Money k0 = Money(0);

constexpr Goal For = Goal::For;
constexpr Goal Against = Goal::Against;
// A null member pointer. settle() reads it as a row with no flag to set.
constexpr int GameState::*none = nullptr;

// clang-format off
// Scenarios 4, 6, 8.
const Rule kMadBefore[] = {
    // {#, minutes, going, other conditions, D12 at most (0: no draw), outcome, flag, veto}
    {1, upTo(18), upTo(-5), WHEN(s.goal >= -1), 0, For, none, nullptr},
    {2, upTo(18), from(5), WHEN(s.goal <= 2), 0, Against, none, nullptr},
    {3, span(19, 29), from(5), WHEN(s.goal > 2 && s.Eneref == 0), 0, For, &GameState::Gfive,
     VETO(s.Prim == k0 && s.Bribe == 0)},
    {4, span(31, 44), from(15), WHEN(s.goal >= 5), 0, For, none, nullptr},
    {5, span(31, 44), span(5, 14), WHEN(s.Lucky == 0), 6, Against, &GameState::Lucky, nullptr},
    {6, span(46, 59), from(16), WHEN(s.Lucky == 0), 6, Against, &GameState::Lucky, nullptr},
    {7, span(46, 59), from(20), WHEN(s.goal > 5 && s.myscor < 3 && s.Lucky == 1), 0, For, none,
     VETO(s.Eneref == 1)},
    {8, span(61, 70), from(5), WHEN(s.Gfive == 0 && s.goal > 2 && s.myscor <= s.vsscor), 0, For,
     none, VETO(s.Prim < k10M && s.Bribe == 0 && (s.myscor == s.vsscor || s.BH == 0))},
    {9, span(71, 81), from(10), WHEN(s.goal > 2), 0, For, none,
     VETO(s.Prim == k0 && s.Bribe == 0 && s.BH == 0 && s.myscor > 0)},
    {10, span(19, 29), upTo(-5), WHEN(s.goal < -2), 0, Against, &GameState::Gfive2,
     VETO(s.Prim > k0 && s.Eneref == 0)},
    {11, span(31, 44), upTo(-15), WHEN(s.goal < -5), 0, Against, none, nullptr},
    {12, span(31, 44), span(-14, -6), WHEN(s.Mylucky == 0), 6, For, &GameState::Mylucky, nullptr},
    // Unlike row 12, row 13 does not ask for Mylucky = 0.
    {13, span(46, 59), upTo(-16), nullptr, 6, For, &GameState::Mylucky, nullptr},
    {14, span(46, 59), upTo(-20), WHEN(s.goal < -5 && s.vsscor < 3), 0, Against, none,
     VETO(s.Prim > k7M && s.Eneref == 0 && s.vsscor >= 2)},
    {15, span(61, 70), upTo(-5), WHEN(s.Gfive2 == 0 && s.goal < -2 && s.Prim < k10M), 0, Against,
     none,
     VETO((s.Prim > k0 && s.BH == 1 && s.vsscor > s.myscor) ||
          (s.Prim > k7M && s.vsscor > s.myscor))},
    {16, span(71, 81), upTo(-10), WHEN(s.goal < -2), 0, Against, none, nullptr},
};
// Read only when no row of kMadBefore fired, after the ten-sided draw. Rules 17 and 18 fire only
// on particular d10 values (1, and 9 or more).
const Rule kMadAfter[] = {
    {17, from(87), below(-5), WHEN(d10 == 1 && s.myscor < 2), 0, For, none, nullptr},
    {18, from(87), above(5), WHEN(d10 >= 9 && s.vsscor < 3), 0, Against, none,
     VETO(s.Bribe == 1 && s.vsscor >= 2)},
    {19, from(20), any,
     WHEN(s.Eneref == 1 && s.OnEuroMatch == 0 && s.Yayaya == 0 && s.vsscor == 0), 0, Against,
     &GameState::Yayaya, nullptr},
    {20, from(20), from(10), WHEN(s.Lucky == 0), 5, Against, &GameState::Lucky, nullptr},
    {21, from(20), upTo(-10), WHEN(s.Mylucky == 0), 5, For, &GameState::Mylucky, nullptr},
};

// Scenario 1.
const Rule kMad2Before[] = {
    {1, span(19, 29), upTo(-5), WHEN(s.goal >= -1 && s.Eneref == 0), 0, For, none, nullptr},
    {2, span(19, 29), from(5), WHEN(s.goal <= 2 && s.Bribe == 0), 0, Against, none, nullptr},
    {3, span(71, 81), from(10), WHEN(s.Prim > k0 && s.myscor == 0 && s.goal > 2), 0, For, none,
     nullptr},
    {4, span(71, 81), from(10), WHEN(s.Prim > k7M && s.goal > 2), 0, For, none, nullptr},
    {5, span(71, 81), from(10), WHEN(s.BH > 0 && s.myscor == 0 && s.goal > 2), 0, For, none,
     nullptr},
    {6, span(71, 81), from(10), WHEN(s.Bribe == 1 && s.goal > 2), 0, For, none, nullptr},
    {7, span(71, 81), upTo(-10), WHEN(s.goal < -2), 0, Against, none, nullptr},
};
// Rule 10 accepts any strength gap but fires only when the ten-sided draw is exactly 7.
const Rule kMad2After[] = {
    {8, from(87), below(-5), WHEN(d10 == 1 && s.myscor < 2), 0, For, none, nullptr},
    {9, from(87), above(5), WHEN(d10 >= 9 && s.vsscor < 2), 0, Against, none,
     VETO(s.Prim > k0 || s.Bribe > 0)},
    {10, from(87), any, WHEN(d10 == 7 && s.vsscor < 2), 0, Against, none,
     VETO((s.Prim > k0 && s.BH > 0) || s.Bribe > 0)},
    {11, from(20), any,
     WHEN(s.Eneref == 1 && s.OnEuroMatch == 0 && s.Yayaya == 0 && s.vsscor <= 1), 0, Against,
     &GameState::Yayaya, nullptr},
    {12, upTo(44), any, WHEN(s.Bribe == 1 && s.Yayaya == 0), 0, For, &GameState::Yayaya, nullptr},
};

// Scenario 10.
const Rule kMad22Before[] = {
    {1, span(19, 29), upTo(-5), WHEN(s.goal >= -1 && s.Eneref == 0), 0, For, none, nullptr},
    {2, span(19, 29), from(5), WHEN(s.goal <= 2 && s.Bribe == 0), 0, Against, none, nullptr},
    {3, span(61, 70), from(10), WHEN(s.Prim > k7M && s.goal > 5), 0, For, none, nullptr},
    {4, span(61, 70), from(10), WHEN(s.Prim > k0 && s.BH > 0 && s.goal > 5), 0, For, none,
     nullptr},
    {5, span(61, 70), from(10), WHEN(s.Bribe == 1 && s.goal > 5), 0, For, none, nullptr},
    {6, span(61, 70), upTo(-10), WHEN(s.goal < -5), 0, Against, none,
     VETO(s.Prim > k7M && s.BH > 0)},
};
// Same conditions and vetoes as the after-draw rows of mad2, numbered from 7 because this table
// has six rows before the draw.
const Rule kMad22After[] = {
    {7, from(87), below(-5), WHEN(d10 == 1 && s.myscor < 2), 0, For, none, nullptr},
    {8, from(87), above(5), WHEN(d10 >= 9 && s.vsscor < 2), 0, Against, none,
     VETO(s.Prim > k0 || s.Bribe > 0)},
    {9, from(87), any, WHEN(d10 == 7 && s.vsscor < 2), 0, Against, none,
     VETO((s.Prim > k0 && s.BH > 0) || s.Bribe > 0)},
    {10, from(20), any,
     WHEN(s.Eneref == 1 && s.OnEuroMatch == 0 && s.Yayaya == 0 && s.vsscor <= 1), 0, Against,
     &GameState::Yayaya, nullptr},
    {11, upTo(44), any, WHEN(s.Bribe == 1 && s.Yayaya == 0), 0, For, &GameState::Yayaya, nullptr},
};

// Scenarios 3, 5, 7, 9.
const Rule kMad3Before[] = {
    {1, span(19, 29), upTo(-5), WHEN(s.goal >= -1), 0, For, none, nullptr},
    {2, span(19, 29), from(5), WHEN(s.goal <= 2), 0, Against, none, nullptr},
    {3, span(31, 44), from(5), WHEN(s.Eneref == 0 && s.goal > 2 && s.myscor == 0), 0, For,
     &GameState::Gfive, VETO(s.Prim == k0 && s.Bribe == 0)},
    {4, upTo(18), from(15), WHEN(s.goal >= 5), 0, For, none, nullptr},
    {5, upTo(18), span(5, 14), WHEN(s.Lucky == 0), 6, Against, &GameState::Lucky, nullptr},
    {6, span(71, 81), from(16), WHEN(s.Lucky == 0), 6, Against, &GameState::Lucky, nullptr},
    {7, span(71, 81), from(20), WHEN(s.goal > 5 && s.myscor < 3 && s.Lucky == 1), 0, For, none,
     VETO(s.Eneref == 1)},
    {8, from(86), from(5), WHEN(s.Gfive == 0 && s.goal > 2 && s.myscor <= s.vsscor), 0, For, none,
     VETO(s.Prim < k10M && s.Bribe == 0 && (s.myscor == s.vsscor || s.BH == 0))},
    {9, span(46, 59), from(10), WHEN(s.goal > 2), 0, For, none,
     VETO(s.Prim == k0 && s.Bribe == 0 && s.BH == 0 && s.myscor > 0)},
    {10, span(31, 44), upTo(-5), WHEN(s.goal < -2), 0, Against, &GameState::Gfive2,
     VETO(s.Prim > k0 && s.Eneref == 0)},
    {11, upTo(18), upTo(-15), WHEN(s.goal < -5), 0, Against, none, nullptr},
    {12, upTo(18), span(-14, -6), WHEN(s.Mylucky == 0), 6, For, &GameState::Mylucky, nullptr},
    {13, span(71, 81), upTo(-16), nullptr, 6, For, &GameState::Mylucky, nullptr},
    {14, span(71, 81), upTo(-20), WHEN(s.goal < -5 && s.vsscor < 3), 0, Against, none,
     VETO(s.Prim > k7M && s.Eneref == 0 && s.vsscor >= 2)},
    // Row 15 does not look at the strength draw.
    {15, from(86), upTo(-5), WHEN(s.Gfive2 == 0 && s.Prim < k10M), 0, Against, none,
     VETO((s.Prim > k0 && s.BH == 1 && s.vsscor > s.myscor) ||
          (s.Prim > k7M && s.vsscor > s.myscor))},
    {16, span(46, 59), upTo(-10), WHEN(s.goal < -2), 0, Against, none, nullptr},
};
// Rows 19 and 20 take `any` for minutes, so they can fire at every incident minute until their
// flag is set.
const Rule kMad3After[] = {
    {17, span(61, 70), below(-5), WHEN(d10 == 1 && s.myscor < 2), 0, For, none, nullptr},
    {18, from(20), any,
     WHEN(s.Eneref == 1 && s.OnEuroMatch == 0 && s.Yayaya == 0 && s.vsscor == 0), 0, Against,
     &GameState::Yayaya, nullptr},
    {19, any, from(10), WHEN(s.Lucky == 0), 5, Against, &GameState::Lucky, nullptr},
    {20, any, upTo(-10), WHEN(s.Mylucky == 0), 5, For, &GameState::Mylucky, nullptr},
};

// The champions' table (league matches of a club with two or more titles).
const Rule kMad33Before[] = {
    {1, span(19, 29), upTo(-5), WHEN(s.goal >= -1), 0, For, none, nullptr},
    {2, span(19, 29), from(5), WHEN(s.goal <= 2), 0, Against, none, nullptr},
    {3, upTo(18), span(5, 14), WHEN(s.Lucky == 0), 6, Against, &GameState::Lucky, nullptr},
    {4, upTo(18), span(-14, -6), WHEN(s.Mylucky == 0), 6, For, &GameState::Mylucky, nullptr},
    {5, span(71, 81), from(16), WHEN(s.Lucky == 0), 6, Against, &GameState::Lucky, nullptr},
    {6, span(71, 81), from(20), WHEN(s.goal >= 5 && s.myscor < 3), 0, For, none, nullptr},
    {7, from(86), from(10), WHEN(s.goal > 2), 0, For, none,
     VETO(s.Prim == k0 && s.Bribe == 0 && s.BH == 0 && s.myscor > 0)},
    {8, span(71, 81), upTo(-16), nullptr, 6, For, &GameState::Mylucky, nullptr},
    {9, span(71, 81), upTo(-20), WHEN(s.goal < -5 && s.vsscor < 3), 0, Against, none,
     VETO(s.Prim > k7M && s.Eneref == 0 && s.vsscor >= 2)},
    {10, from(86), upTo(-10), WHEN(s.goal < -2), 0, Against, none, nullptr},
};
// Rows 13 and 14 have no minute limit, like the last two rows of mad3.
const Rule kMad33After[] = {
    {11, span(61, 70), below(-5), WHEN(d10 == 1 && s.myscor < 2), 0, For, none, nullptr},
    {12, span(46, 59), any,
     WHEN(s.Eneref == 1 && s.OnEuroMatch == 0 && s.Yayaya == 0 && s.vsscor <= 1), 0, Against,
     &GameState::Yayaya, nullptr},
    {13, any, from(10), WHEN(s.Lucky == 0), 5, Against, &GameState::Lucky, nullptr},
    {14, any, upTo(-10), WHEN(s.Mylucky == 0), 5, For, &GameState::Mylucky, nullptr},
};

// Scenario 2: the strength draw is made by the frame but read by no row.
const Rule kMad00[] = {
    {1, span(60, 69), upTo(-16), WHEN(s.BH == 0 && s.Prim < k10M), 0, Against, none, nullptr},
    {2, span(60, 69), from(16), WHEN(s.BH > 0 && s.Prim > k10M), 0, For, none, nullptr},
    {3, span(20, 44), upTo(-16),
     WHEN(s.Eneref == 1 && s.OnEuroMatch == 0 && s.Yayaya == 0 && s.vsscor <= 1), 0, Against,
     &GameState::Yayaya, nullptr},
    {4, span(60, 69), from(16), WHEN(s.Bribe == 1 && s.Yayaya == 0), 0, For, &GameState::Yayaya,
     nullptr},
};

// clang-format on

#undef WHEN
#undef VETO

// Each span is built from its whole array, so adding a row to an array adds it to the table
// without further changes.
const RuleTable kMadTable{"mad", kMadBefore, true, kMadAfter};
const RuleTable kMad2Table{"mad2", kMad2Before, true, kMad2After};
const RuleTable kMad22Table{"mad22", kMad22Before, true, kMad22After};
const RuleTable kMad3Table{"mad3", kMad3Before, true, kMad3After};
const RuleTable kMad33Table{"mad33", kMad33Before, true, kMad33After};
// With no draw and no after-draw rows, readTable stops after kMad00 without consuming a ten-sided
// number.
const RuleTable kMad00Table{"mad00", kMad00, false, {}};

// ---------------------------------------------------------------------------
// The incident frame and the reading of a table.
// ---------------------------------------------------------------------------

// A referee bought for a league match - by either side - has no say in a
// European match: his flags are parked until result processing restores them.
void parkEuropeanReferee(GameState& s) {
    // Only the value 1 is parked; any other Eneref or Bribe value is left alone. Parking happens
    // before any row is read, so a European incident's conditions and vetoes see Eneref and Bribe
    // as 0.
    if (s.OnEuroMatch > 0 && s.Eneref == 1) {
        s.Try = 1;
        s.Eneref = 0;
    }
    if (s.OnEuroMatch > 0 && s.Bribe == 1) {
        s.Teit = 1;
        s.Bribe = 0;
    }
}

// `going` is positive when the club is stronger. For example, mystr 60 and str 52 give a going of
// 8, and a draw of 0.5 then gives goal 5.
void drawGoingAndGoal(Game& g) {
    g.s.going = g.s.mystr - g.s.str;
    // Uses one rnd() per incident, before any other draw. The order of random numbers is therefore
    // strength draw, then the D12 of each row that otherwise holds, then d10, then the D12s of
    // after-draw rows.
    g.s.goal = strengthDraw(g.s.going, g.rnd->rnd());
}

// A row fires only when all four checks pass. Cheap range checks come first, so a row outside its
// minutes never runs its condition and never draws a number.
bool fires(Game& g, const Rule& r, int minute, int d10) {
    const GameState& s = g.s;
    if (!r.minutes.contains(minute) || !r.going.contains(s.going)) return false;
    if (r.when != nullptr && !r.when(s, d10)) return false;
    // The twelve-sided draw is made last, and only for a row that otherwise holds.
    if (r.d12AtMost > 0 && g.rnd->d(12) > r.d12AtMost) return false;
    return true;
}

// The result keeps the row's number whether or not the veto holds. A caller can therefore tell a
// vetoed row (number, Goal::None) from no row at all (0, Goal::None).
IncidentResult settle(Game& g, const RuleTable& t, const Rule& r) {
    if (r.veto != nullptr && r.veto(g.s)) return {t.routine, r.number, Goal::None};
    if (r.outcome == Goal::For) {
        g.s.myscor += 1;
    } else {
        g.s.vsscor += 1;
    }
    // Plays only for a goal that stands; a vetoed row returns before this line.
    g.host->cue(Cue::goall);
    // Setting the flag after scoring means that even the row that fired sees the old flag value in
    // its own condition.
    if (r.flag != nullptr) g.s.*r.flag = 1;
    return {t.routine, r.number, r.outcome};
}

// The ten-sided draw is made only when every before-row failed. An incident decided early
// therefore leaves the random sequence one number shorter.
IncidentResult readTable(Game& g, const RuleTable& t, int minute) {
    for (const Rule& r : t.beforeD10) {
        if (fires(g, r, minute, 0)) return settle(g, t, r);
    }
    if (!t.drawsD10) return {t.routine, 0, Goal::None};
    const int d10 = g.rnd->d(10);
    for (const Rule& r : t.afterD10) {
        if (fires(g, r, minute, d10)) return settle(g, t, r);
    }
    return {t.routine, 0, Goal::None};
}

// Order matters: the flags are parked before the strength draw and the rows, and `going` and
// `goal` are set before any row reads them.
IncidentResult incident(Game& g, const RuleTable& t, int minute) {
    parkEuropeanReferee(g.s);
    drawGoingAndGoal(g);
    return readTable(g, t, minute);
}

} // namespace

int strengthDraw(int going, double rnd) {
    return static_cast<int>(std::floor(going * rnd + 1.0));
}

// Each public routine only binds its table to the common frame. The table's name becomes the
// `routine` of the result.
IncidentResult mad(Game& g, int minute) {
    return incident(g, kMadTable, minute);
}
IncidentResult mad2(Game& g, int minute) {
    return incident(g, kMad2Table, minute);
}
IncidentResult mad22(Game& g, int minute) {
    return incident(g, kMad22Table, minute);
}
IncidentResult mad33(Game& g, int minute) {
    return incident(g, kMad33Table, minute);
}
IncidentResult mad00(Game& g, int minute) {
    return incident(g, kMad00Table, minute);
}

// The referee flags are parked before the hand-over check. The check needs OnEuroMatch == 0, where
// parking changes nothing, so when mad33 repeats the frame the strength draw is still made only
// once.
IncidentResult mad3(Game& g, int minute) {
    parkEuropeanReferee(g.s);
    // A league match with ChaWon of 2 or more reads the champions' table instead, and the result
    // names "mad33".
    if (g.s.ChaWon >= 2 && g.s.OnEuroMatch == 0) return mad33(g, minute);
    drawGoingAndGoal(g);
    return readTable(g, kMad3Table, minute);
}

// Maps the scenario drawn at loading to its routine. Scenarios 3, 5, 7 and 9 share mad3, and 4, 6
// and 8 share mad.
IncidentResult scenarioIncident(Game& g, int out, int minute) {
    switch (out) {
    case 1:
        return mad2(g, minute);
    case 2:
        return mad00(g, minute);
    case 3:
    case 5:
    case 7:
    case 9:
        return mad3(g, minute);
    case 4:
    case 6:
    case 8:
        return mad(g, minute);
    case 10:
        return mad22(g, minute);
    // An `out` outside 1 to 10 gives an empty result (empty routine, rule 0, Goal::None) without
    // parking flags, drawing numbers or touching the score.
    default:
        return {};
    }
}

} // namespace zelvoria
