// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "core/game.h"
#include "core/match/incidents.h"
#include "core/random.h"
#include "core/scripted_host.h"

using namespace zelvoria;

namespace {

// k10M marks the bonus boundaries: mad's r15 needs a bonus below it, and mad00's r2 needs one
// above it.
constexpr Money k7M = Money(7'000'000);
constexpr Money k10M = Money(10'000'000);
constexpr Money k14M = Money(14'000'000);

using Routine = IncidentResult (*)(Game&, int);
using Setup = void (*)(GameState&);

// One scripted die: the face k on an n-sided die.
struct Die {
    int k;
    int n;
};
Die D12(int k) {
    return {k, 12};
}
Die D10(int k) {
    return {k, 10};
}

// One incident under scripted chance: the strength gap, the strength draw
// that comes out of it, and the dice the table rolls after it, in order.
// Every scripted die must be rolled and no other, so a row that draws when
// it should not, a missing draw or a ten-sided draw in the wrong place shows.
struct Case {
    const char* name;
    int minute;
    // The strength gap. runCases sets mystr to 50 + going against str 50.
    int going;
    // The result of the strength draw. The case is rejected if goalDraw cannot produce it.
    int goal;
    Setup setup;
    std::vector<Die> dice;
    int rule; // expected row, 0 = none fired
    Goal outcome;
    int GameState::*flag; // the flag the goal sets, nullptr = none
};

// A typed null member pointer, so rows without a flag still fit the Case field.
constexpr int GameState::*kNoFlag = nullptr;
constexpr Goal For = Goal::For;
constexpr Goal Against = Goal::Against;
constexpr Goal NoGoal = Goal::None;

// The raw draw that gives `goal` for `going` (any draw gives 1 for going 0).
double goalDraw(int going, int goal) {
    // Aims at the middle of the band for goal. The cases of StrengthDrawRoundsDown fit floor(going
    // × rnd) + 1, and going × (goal − 0.5)/going = goal − 0.5 floors to goal − 1. For example,
    // going −10 and goal −1 give 0.15: −1.5 floors to −2, and adding 1 gives −1.
    return going == 0 ? 0.5 : (goal - 0.5) / going;
}

struct Flags {
    std::array<int, 5> v;
    // A snapshot of the five flags the tables set, compared as a whole so that a flag raised by
    // the wrong row shows.
    explicit Flags(const GameState& s) : v{s.Lucky, s.Mylucky, s.Gfive, s.Gfive2, s.Yayaya} {}
};

void runCases(Routine routine, const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedRandom rnd;
        ScriptedHost host;
        Game g(rnd, host);
        // Equal base strengths keep the gap equal to going before setup runs.
        g.s.str = 50;
        g.s.mystr = 50 + c.going;
        // Setup runs after the strengths are set, so a case can still change the scores, the bonus
        // or the referee flags.
        if (c.setup != nullptr) c.setup(g.s);

        // Guards against a mistyped case. A failing ASSERT returns from runCases itself, so the
        // remaining cases are skipped.
        ASSERT_EQ(strengthDraw(c.going, goalDraw(c.going, c.goal)), c.goal) << "bad case";
        // The strength draw is consumed first, then the table's dice in the order listed.
        rnd.push(goalDraw(c.going, c.goal));
        for (const Die& d : c.dice)
            rnd.pushDie(d.k, d.n);

        const int my0 = g.s.myscor;
        const int vs0 = g.s.vsscor;
        // The expected state is copied before the routine runs, so only the case's flag may
        // differ.
        GameState expected = g.s;
        // A row that fires but is vetoed is listed with its flag, yet the flag is expected only
        // when a goal falls.
        if (c.flag != nullptr && c.outcome != NoGoal) expected.*c.flag = 1;

        const IncidentResult r = routine(g, c.minute);

        EXPECT_EQ(r.rule, c.rule);
        EXPECT_EQ(r.goal, c.outcome);
        // The routine stores the gap and the drawn goal in the state.
        EXPECT_EQ(g.s.going, c.going);
        EXPECT_EQ(g.s.goal, c.goal);
        // At most one goal per incident, added to the side the outcome names.
        EXPECT_EQ(g.s.myscor, my0 + (c.outcome == For ? 1 : 0));
        EXPECT_EQ(g.s.vsscor, vs0 + (c.outcome == Against ? 1 : 0));
        EXPECT_EQ(Flags(g.s).v, Flags(expected).v);
        EXPECT_EQ(rnd.remaining(), 0u) << "scripted draws left over";
        const std::vector<Cue> goalCue{Cue::goall};
        // The goall cue sounds once for a goal by either side, and not otherwise.
        EXPECT_EQ(host.cues, c.outcome == NoGoal ? std::vector<Cue>{} : goalCue);
    }
}

} // namespace

// The cases fit floor(going × rnd) + 1. Going −10 with 0.05 gives floor(−0.5) + 1 = 0, and with
// 0.999 gives −10 + 1 = −9. Going 0 gives 1 for any draw.
TEST(MatchIncidents, StrengthDrawRoundsDown) {
    struct {
        int going;
        double rnd;
        int goal;
    } const cases[] = {
        {10, 0.0, 1},   {10, 0.999, 10}, {0, 0.7, 1},      {-10, 0.0, 1},
        {-10, 0.05, 0}, {-10, 0.15, -1}, {-10, 0.999, -9},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(strengthDraw(c.going, c.rnd), c.goal) << c.going << " " << c.rnd;
    }
}

// Rows are tried in order. Once the rows before them pass, a D10 is rolled, which r17 to r19 read.
// r20 and r21 then roll their own D12, which must be 5 or less, while r5 and r12 accept 6. A case
// where nothing fires still uses that D10.
TEST(MatchIncidents, MadTable) {
    // clang-format off
    runCases(mad, {
        {"r1 underdog scores early", 10, -5, -1, nullptr, {}, 1, For, kNoFlag},
        {"r1 needs goal >= -1", 10, -5, -2, nullptr, {D10(4)}, 0, NoGoal, kNoFlag},
        {"r2 favourite concedes early", 18, 5, 2, nullptr, {}, 2, Against, kNoFlag},
        {"r3 bonus lets favourite score", 23, 5, 3, [](GameState& s) { s.Prim = k7M; }, {}, 3,
         For, &GameState::Gfive},
        {"r3 vetoed without bonus or bribe", 23, 5, 3, nullptr, {}, 3, NoGoal,
         &GameState::Gfive},
        {"r3 blocked by hostile referee, r19 gives him his goal", 23, 5, 3,
         [](GameState& s) {
             // With a bonus and a hostile referee, r3 is blocked. The D10 of 4 then lets r19 give
             // the opponent a goal and set Yayaya.
             s.Prim = k7M;
             s.Eneref = 1;
         },
         {D10(4)}, 19, Against, &GameState::Yayaya},
        {"r4 big favourite", 36, 15, 5, nullptr, {}, 4, For, kNoFlag},
        {"r5 surprise goal", 36, 10, 1, nullptr, {D12(6)}, 5, Against, &GameState::Lucky},
        {"r5 D12 fails, r20 draws afresh and fails", 36, 10, 1, nullptr, {D12(7), D10(3), D12(6)}, 0, NoGoal,
         kNoFlag},
        {"r5 and r20: only one surprise goal", 36, 10, 1, [](GameState& s) { s.Lucky = 1; }, {D10(3)},
         0, NoGoal, kNoFlag},
        {"r6 second-half surprise", 53, 16, 1, nullptr, {D12(3)}, 6, Against, &GameState::Lucky},
        {"r7 reply after the surprise", 53, 20, 6, [](GameState& s) { s.Lucky = 1; }, {}, 7,
         For, kNoFlag},
        {"r7 vetoed by hostile referee", 53, 20, 6,
         [](GameState& s) {
             // Lucky is already set, so r7 is reached, and the hostile referee vetoes it.
             s.Lucky = 1;
             s.Eneref = 1;
         },
         {}, 7, NoGoal, kNoFlag},
        {"r8 behind and pressed referee", 64, 5, 3,
         [](GameState& s) {
             // Behind 0–1 with BH set, r8 gives the goal.
             s.vsscor = 1;
             s.BH = 1;
         },
         {}, 8, For, kNoFlag},
        {"r8 vetoed: behind, nobody pressed", 64, 5, 3, [](GameState& s) { s.vsscor = 1; }, {},
         8, NoGoal, kNoFlag},
        {"r8 vetoed: level, pressed, bonus 7M", 64, 5, 3,
         [](GameState& s) {
             // Level with BH and only 7M, r8 is vetoed. The case after this shows that 14M alone
             // is enough.
             s.BH = 1;
             s.Prim = k7M;
         },
         {}, 8, NoGoal, kNoFlag},
        {"r8 level with bonus 14M", 64, 5, 3, [](GameState& s) { s.Prim = k14M; }, {}, 8, For,
         kNoFlag},
        {"r8 blocked after the early goal (Gfive)", 64, 5, 3, [](GameState& s) { s.Gfive = 1; },
         {D10(2)}, 0, NoGoal, kNoFlag},
        {"r9 late goal while scoreless", 75, 10, 3, nullptr, {}, 9, For, kNoFlag},
        {"r9 vetoed once ahead with nothing paid", 75, 10, 3, [](GameState& s) { s.myscor = 1; },
         {}, 9, NoGoal, kNoFlag},
        {"r10 underdog concedes", 23, -5, -3, nullptr, {}, 10, Against, &GameState::Gfive2},
        {"r10 vetoed by win bonus", 23, -5, -3, [](GameState& s) { s.Prim = k7M; }, {}, 10,
         NoGoal, &GameState::Gfive2},
        {"r10 bonus does not help against hostile referee", 23, -5, -3,
         [](GameState& s) {
             // The hostile referee overrides the bonus, which on its own vetoes r10.
             s.Prim = k7M;
             s.Eneref = 1;
         },
         {}, 10, Against, &GameState::Gfive2},
        {"r11 big underdog", 36, -15, -6, nullptr, {}, 11, Against, kNoFlag},
        {"r12 own surprise goal", 36, -10, -1, nullptr, {D12(6)}, 12, For, &GameState::Mylucky},
        {"r12 only once", 36, -10, -1, [](GameState& s) { s.Mylucky = 1; }, {D10(3)}, 0, NoGoal,
         kNoFlag},
        {"r13 ignores Mylucky", 53, -16, -1, [](GameState& s) { s.Mylucky = 1; }, {D12(1)}, 13, For,
         &GameState::Mylucky},
        {"r14 after r13 fails", 53, -20, -6, [](GameState& s) { s.vsscor = 1; }, {D12(7)}, 14,
         Against, kNoFlag},
        {"r14 vetoed at 2 goals with bonus 14M", 53, -20, -6,
         [](GameState& s) {
             // Two goals down, a 14M bonus vetoes r14.
             s.vsscor = 2;
             s.Prim = k14M;
         },
         {D12(7)}, 14, NoGoal, kNoFlag},
        {"r15 underdog concedes", 64, -5, -3, nullptr, {}, 15, Against, kNoFlag},
        {"r15 vetoed: behind, bonus and pressed referee", 64, -5, -3,
         [](GameState& s) {
             // Behind with a bonus and pressure, r15 is vetoed. The next case shows that a 9M
             // bonus alone also vetoes it while behind.
             s.Prim = k7M;
             s.BH = 1;
             s.vsscor = 1;
         },
         {}, 15, NoGoal, kNoFlag},
        {"r15 vetoed: behind with bonus 9M", 64, -5, -3,
         [](GameState& s) {
             s.Prim = Money(9'000'000);
             s.vsscor = 1;
         },
         {}, 15, NoGoal, kNoFlag},
        {"r15 needs bonus below 10M", 64, -5, -3, [](GameState& s) { s.Prim = k10M; }, {D10(5)}, 0,
         NoGoal, kNoFlag},
        {"r16 late concession", 75, -10, -3, nullptr, {}, 16, Against, kNoFlag},
        {"r17 last-minute goal of the underdog", 87, -6, 0, [](GameState& s) { s.myscor = 1; },
         {D10(1)}, 17, For, kNoFlag},
        {"r17 needs going below -5", 87, -5, 0, nullptr, {D10(1)}, 0, NoGoal, kNoFlag},
        {"r18 last-minute concession", 87, 6, 1, [](GameState& s) { s.vsscor = 2; }, {D10(9)}, 18,
         Against, kNoFlag},
        {"r18 vetoed by own bought referee", 87, 6, 1,
         [](GameState& s) {
             // The club's own bought referee vetoes r18 even at 0–2.
             s.vsscor = 2;
             s.Bribe = 1;
         },
         {D10(10)}, 18, NoGoal, kNoFlag},
        {"r19 hostile referee at 0-0", 23, 0, 1, [](GameState& s) { s.Eneref = 1; }, {D10(5)}, 19,
         Against, &GameState::Yayaya},
        {"r19 only once", 23, 0, 1,
         [](GameState& s) {
             // Yayaya is already set, so r19 does not fire again and only the D10 is rolled.
             s.Eneref = 1;
             s.Yayaya = 1;
         },
         {D10(5)}, 0, NoGoal, kNoFlag},
        {"r20 surprise from minute 20", 23, 10, 1, nullptr, {D10(6), D12(5)}, 20, Against, &GameState::Lucky},
        {"r21 own surprise from minute 20", 23, -10, -1, nullptr, {D10(6), D12(5)}, 21, For,
         &GameState::Mylucky},
        {"r21 D12 of 6 is not enough", 23, -10, -1, nullptr, {D10(6), D12(6)}, 0, NoGoal, kNoFlag},
    });
    // clang-format on
}

// Rows blocked by a referee flag pass the incident on: a hostile referee leads to r11 and a bought
// one to r12, each after a D10 of 3.
TEST(MatchIncidents, Mad2Table) {
    // clang-format off
    runCases(mad2, {
        {"r1", 20, -5, -1, nullptr, {}, 1, For, kNoFlag},
        {"r1 blocked by hostile referee, r11 fires", 20, -5, -1,
         [](GameState& s) { s.Eneref = 1; }, {D10(3)}, 11, Against, &GameState::Yayaya},
        {"r2", 20, 5, 2, nullptr, {}, 2, Against, kNoFlag},
        {"r2 blocked by bought referee, r12 fires", 20, 5, 2, [](GameState& s) { s.Bribe = 1; },
         {D10(3)}, 12, For, &GameState::Yayaya},
        {"r3 bonus at 0 goals", 72, 10, 3, [](GameState& s) { s.Prim = k7M; }, {}, 3, For,
         kNoFlag},
        {"r4 double bonus when already scoring", 72, 10, 3,
         [](GameState& s) {
             // With 14M and a goal already scored, r4 fires. The next case shows that 7M is not
             // enough once the club has scored.
             s.Prim = k14M;
             s.myscor = 1;
         },
         {}, 4, For, kNoFlag},
        {"single bonus when already scoring: nothing", 72, 10, 3,
         [](GameState& s) {
             s.Prim = k7M;
             s.myscor = 1;
         },
         {D10(1)}, 0, NoGoal, kNoFlag},
        {"r5 pressed referee", 72, 10, 3, [](GameState& s) { s.BH = 1; }, {}, 5, For, kNoFlag},
        {"r6 bought referee", 72, 10, 3,
         [](GameState& s) {
             // Bribe fires r6 even with Yayaya set and the club two goals up.
             s.Bribe = 1;
             s.myscor = 2;
             s.Yayaya = 1;
         },
         {}, 6, For, kNoFlag},
        {"r7", 72, -10, -3, nullptr, {}, 7, Against, kNoFlag},
        {"r8", 87, -6, 0, nullptr, {D10(1)}, 8, For, kNoFlag},
        {"r9", 87, 6, 1, [](GameState& s) { s.vsscor = 1; }, {D10(9)}, 9, Against, kNoFlag},
        {"r9 vetoed by bonus", 87, 6, 1, [](GameState& s) { s.Prim = k7M; }, {D10(10)}, 9, NoGoal,
         kNoFlag},
        {"r10", 87, 0, 1, nullptr, {D10(7)}, 10, Against, kNoFlag},
        {"r10 vetoed by bonus and pressure", 87, 0, 1,
         [](GameState& s) {
             // A bonus with pressure vetoes r10. The case after this shows that a bonus alone does
             // not.
             s.Prim = k7M;
             s.BH = 1;
         },
         {D10(7)}, 10, NoGoal, kNoFlag},
        {"r10 bonus alone does not veto", 87, 0, 1, [](GameState& s) { s.Prim = k7M; }, {D10(7)}, 10,
         Against, kNoFlag},
        {"r11 hostile referee up to one goal", 33, 0, 1,
         [](GameState& s) {
             // r11 still fires with the opponent already one goal up.
             s.Eneref = 1;
             s.vsscor = 1;
         },
         {D10(5)}, 11, Against, &GameState::Yayaya},
        {"r11 before r12", 33, 0, 1,
         [](GameState& s) {
             // With both referee flags set, r11 is tried before r12.
             s.Eneref = 1;
             s.Bribe = 1;
         },
         {D10(5)}, 11, Against, &GameState::Yayaya},
        {"r12 bought referee in the first half", 7, 0, 1, [](GameState& s) { s.Bribe = 1; }, {D10(5)}, 12, For, &GameState::Yayaya},
        {"r12 not in the second half", 50, 0, 1, [](GameState& s) { s.Bribe = 1; }, {D10(5)}, 0,
         NoGoal, kNoFlag},
    });
    // clang-format on
}

// The favourite's bonus rows need a goal above 5, as the second case shows with goal 5 and a D10
// rolled instead.
TEST(MatchIncidents, Mad22Table) {
    // clang-format off
    runCases(mad22, {
        {"r1", 29, -5, -1, nullptr, {}, 1, For, kNoFlag},
        {"r2", 29, 5, 2, nullptr, {}, 2, Against, kNoFlag},
        {"r3 double bonus", 61, 10, 6, [](GameState& s) { s.Prim = k14M; }, {}, 3, For,
         kNoFlag},
        {"r3 needs goal > 5", 61, 10, 5, [](GameState& s) { s.Prim = k14M; }, {D10(2)}, 0, NoGoal,
         kNoFlag},
        {"r4 bonus and pressure", 61, 10, 6,
         [](GameState& s) {
             // A bonus with pressure fires r4 at going 10.
             s.Prim = k7M;
             s.BH = 1;
         },
         {}, 4, For, kNoFlag},
        {"r5 bought referee", 61, 10, 6,
         [](GameState& s) {
             // Bribe fires r5 whether or not Yayaya is set.
             s.Bribe = 1;
             s.Yayaya = 1;
         },
         {}, 5, For, kNoFlag},
        {"r6", 61, -10, -6, nullptr, {}, 6, Against, kNoFlag},
        {"r6 vetoed by double bonus and pressure", 61, -10, -6,
         [](GameState& s) {
             // A double bonus with pressure vetoes the opponent's r6 goal.
             s.Prim = k14M;
             s.BH = 1;
         },
         {}, 6, NoGoal, kNoFlag},
        {"r7", 87, -6, 0, nullptr, {D10(1)}, 7, For, kNoFlag},
        {"r8", 87, 6, 1, nullptr, {D10(9)}, 8, Against, kNoFlag},
        {"r8 vetoed by bought referee", 87, 6, 1, [](GameState& s) { s.Bribe = 1; }, {D10(9)}, 8,
         NoGoal, kNoFlag},
        {"r9", 87, 0, 1, [](GameState& s) { s.vsscor = 1; }, {D10(7)}, 9, Against, kNoFlag},
        {"r9 needs vsscor < 2", 87, 0, 1, [](GameState& s) { s.vsscor = 2; }, {D10(7)}, 0, NoGoal,
         kNoFlag},
        {"r10 hostile referee", 29, 0, 1, [](GameState& s) { s.Eneref = 1; }, {D10(5)}, 10, Against,
         &GameState::Yayaya},
        {"r11 bought referee in the first half", 16, 0, 1, [](GameState& s) { s.Bribe = 1; }, {D10(5)}, 11, For, &GameState::Yayaya},
    });
    // clang-format on
}

// Unlike mad, r4, r5, r11 and r12 fire at minute 9, and r19 and r20 fire at minute 48 too.
TEST(MatchIncidents, Mad3Table) {
    // clang-format off
    runCases(mad3, {
        {"r1", 22, -5, -1, nullptr, {}, 1, For, kNoFlag},
        {"r2", 22, 5, 2, nullptr, {}, 2, Against, kNoFlag},
        {"r3 bonus", 35, 5, 3, [](GameState& s) { s.Prim = k7M; }, {}, 3, For,
         &GameState::Gfive},
        {"r3 vetoed", 35, 5, 3, nullptr, {}, 3, NoGoal, kNoFlag},
        {"r3 needs myscor 0", 35, 5, 3,
         [](GameState& s) {
             // A goal already scored keeps r3 from firing, so only the D10 is rolled.
             s.Prim = k7M;
             s.myscor = 1;
         },
         {D10(1)}, 0, NoGoal, kNoFlag},
        {"r4", 9, 15, 5, nullptr, {}, 4, For, kNoFlag},
        {"r5", 9, 10, 1, nullptr, {D12(6)}, 5, Against, &GameState::Lucky},
        {"r5 fails, r19 draws again", 9, 10, 1, nullptr, {D12(7), D10(2), D12(5)}, 19, Against,
         &GameState::Lucky},
        {"r6", 74, 16, 1, nullptr, {D12(6)}, 6, Against, &GameState::Lucky},
        {"r7", 74, 20, 6,
         [](GameState& s) {
             // With Lucky set and two goals up, r7 gives the favourite another goal.
             s.Lucky = 1;
             s.myscor = 2;
         },
         {}, 7, For, kNoFlag},
        {"r7 vetoed by hostile referee", 74, 20, 6,
         [](GameState& s) {
             s.Lucky = 1;
             s.Eneref = 1;
         },
         {}, 7, NoGoal, kNoFlag},
        {"r8 double bonus", 87, 5, 3, [](GameState& s) { s.Prim = k14M; }, {}, 8, For,
         kNoFlag},
        {"r8 vetoed with single bonus", 87, 5, 3, [](GameState& s) { s.Prim = k7M; }, {}, 8,
         NoGoal, kNoFlag},
        {"r9 pressed referee", 52, 10, 3,
         [](GameState& s) {
             // r9 needs BH. Without it, the next case is vetoed.
             s.myscor = 1;
             s.BH = 1;
         },
         {}, 9, For, kNoFlag},
        {"r9 vetoed", 52, 10, 3, [](GameState& s) { s.myscor = 1; }, {}, 9, NoGoal, kNoFlag},
        {"r10", 35, -5, -3, nullptr, {}, 10, Against, &GameState::Gfive2},
        {"r10 vetoed by bonus", 35, -5, -3, [](GameState& s) { s.Prim = k7M; }, {}, 10,
         NoGoal, kNoFlag},
        {"r11", 9, -15, -6, nullptr, {}, 11, Against, kNoFlag},
        {"r12", 9, -10, -1, nullptr, {D12(6)}, 12, For, &GameState::Mylucky},
        {"r13", 74, -16, -1, [](GameState& s) { s.Mylucky = 1; }, {D12(6)}, 13, For,
         &GameState::Mylucky},
        {"r14 after r13 fails", 74, -20, -6, nullptr, {D12(7)}, 14, Against, kNoFlag},
        {"r15 ignores the strength draw", 87, -5, 0, nullptr, {}, 15, Against, kNoFlag},
        {"r15 blocked after the early goal (Gfive2)", 87, -5, 0,
         [](GameState& s) { s.Gfive2 = 1; }, {D10(4)}, 0, NoGoal, kNoFlag},
        {"r16", 52, -10, -3, nullptr, {}, 16, Against, kNoFlag},
        {"r17", 63, -6, 0, nullptr, {D10(1)}, 17, For, kNoFlag},
        {"r18 hostile referee", 35, 0, 1, [](GameState& s) { s.Eneref = 1; }, {D10(5)}, 18, Against,
         &GameState::Yayaya},
        {"r19 at any minute", 48, 10, 1, nullptr, {D10(3), D12(5)}, 19, Against, &GameState::Lucky},
        {"r20 at any minute", 48, -10, -1, nullptr, {D10(3), D12(5)}, 20, For, &GameState::Mylucky},
    });
    // clang-format on
}

// The hostile referee's row r12 fires at minute 52 but not at minute 35. The surprise rows r13 and
// r14 draw a D10 and then a D12 of 5.
TEST(MatchIncidents, Mad33Table) {
    // clang-format off
    runCases(mad33, {
        {"r1", 22, -5, -1, nullptr, {}, 1, For, kNoFlag},
        {"r2", 22, 5, 2, nullptr, {}, 2, Against, kNoFlag},
        {"r3", 9, 5, 1, nullptr, {D12(6)}, 3, Against, &GameState::Lucky},
        {"r4", 9, -6, 0, nullptr, {D12(6)}, 4, For, &GameState::Mylucky},
        {"r4 needs going -6 or less", 9, -5, 0, nullptr, {D10(3)}, 0, NoGoal, kNoFlag},
        {"r5", 74, 16, 1, nullptr, {D12(6)}, 5, Against, &GameState::Lucky},
        {"r6 without Lucky", 74, 20, 5,
         [](GameState& s) {
             // r6 fires with Lucky set and the club two goals up.
             s.Lucky = 1;
             s.myscor = 2;
         },
         {}, 6, For, kNoFlag},
        {"r7 bonus", 87, 10, 3,
         [](GameState& s) {
             // One goal up, r7 needs the bonus. Without it, the next case is vetoed.
             s.myscor = 1;
             s.Prim = k7M;
         },
         {}, 7, For, kNoFlag},
        {"r7 vetoed", 87, 10, 3, [](GameState& s) { s.myscor = 1; }, {}, 7, NoGoal, kNoFlag},
        {"r8", 74, -16, -1, nullptr, {D12(6)}, 8, For, &GameState::Mylucky},
        {"r9 vetoed", 74, -20, -6,
         [](GameState& s) {
             // Two down with 14M, r9 is vetoed after its D12 of 7.
             s.vsscor = 2;
             s.Prim = k14M;
         },
         {D12(7)}, 9, NoGoal, kNoFlag},
        {"r10", 87, -10, -3, nullptr, {}, 10, Against, kNoFlag},
        {"r11", 63, -6, 0, [](GameState& s) { s.myscor = 1; }, {D10(1)}, 11, For, kNoFlag},
        {"r12 hostile referee only in 46-59", 52, 0, 1, [](GameState& s) { s.Eneref = 1; }, {D10(5)},
         12, Against, &GameState::Yayaya},
        {"r12 not at 35", 35, 0, 1, [](GameState& s) { s.Eneref = 1; }, {D10(5)}, 0, NoGoal,
         kNoFlag},
        {"r13", 35, 10, 1, nullptr, {D10(4), D12(5)}, 13, Against, &GameState::Lucky},
        {"r14", 35, -10, -1, nullptr, {D10(4), D12(5)}, 14, For, &GameState::Mylucky},
    });
    // clang-format on
}

// Only gaps beyond 15 either way fire, no case rolls a die after the strength draw, and at minute
// 8 nothing fires even at going −30.
TEST(MatchIncidents, Mad00Table) {
    // clang-format off
    runCases(mad00, {
        {"r1", 62, -16, 0, nullptr, {}, 1, Against, kNoFlag},
        {"r1 not with pressure", 62, -16, 0, [](GameState& s) { s.BH = 1; }, {}, 0, NoGoal,
         kNoFlag},
        {"r1 not at -15", 62, -15, 0, nullptr, {}, 0, NoGoal, kNoFlag},
        {"r2 pressure and double bonus", 62, 16, 1,
         [](GameState& s) {
             // Pressure and a bonus above 10M fire r2. Exactly 10M does not, as the next case
             // shows.
             s.BH = 1;
             s.Prim = k14M;
         },
         {}, 2, For, kNoFlag},
        {"r2 needs bonus above 10M", 62, 16, 1,
         [](GameState& s) {
             s.BH = 1;
             s.Prim = k10M;
         },
         {}, 0, NoGoal, kNoFlag},
        {"r3 hostile referee", 21, -16, 0, [](GameState& s) { s.Eneref = 1; }, {}, 3, Against,
         &GameState::Yayaya},
        {"r3 only for big gaps", 34, -15, 0, [](GameState& s) { s.Eneref = 1; }, {}, 0, NoGoal,
         kNoFlag},
        {"r4 bought referee", 62, 16, 1, [](GameState& s) { s.Bribe = 1; }, {}, 4, For,
         &GameState::Yayaya},
        {"nothing at 8", 8, -30, -20, nullptr, {}, 0, NoGoal, kNoFlag},
    });
    // clang-format on
}

// mad3 hands over to mad33 when ChaWon is 2 or more and the match is not European. The routine
// field names the table that ran.
TEST(MatchIncidents, Mad3HandsTheChampionsOverToMad33) {
    struct {
        int ChaWon;
        int OnEuroMatch;
        const char* routine;
    } const cases[] = {{2, 0, "mad33"}, {3, 0, "mad33"}, {1, 0, "mad3"}, {2, 1, "mad3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.routine);
        ScriptedRandom rnd;
        ScriptedHost host;
        Game g(rnd, host);
        g.s.ChaWon = c.ChaWon;
        g.s.OnEuroMatch = c.OnEuroMatch;
        g.s.mystr = 60;
        g.s.str = 50;
        // One strength draw only, then the D10: going 10, goal 1, minute 52:
        // no row of either table fires before the D10.
        rnd.push(goalDraw(10, 1)).pushDie(5, 10);
        // The any-minute surprise rows of both tables then draw one D12.
        rnd.pushDie(12, 12);
        // Minute 52, going 10, goal 1: no row fires, so one D10 and one D12 of 12 are the only
        // draws, whichever table runs.
        const IncidentResult r = mad3(g, 52);
        EXPECT_EQ(r.routine, c.routine);
        EXPECT_EQ(r.rule, 0);
        EXPECT_EQ(rnd.remaining(), 0u);
    }
}

TEST(MatchIncidents, EuropeanMatchParksTheLeagueReferee) {
    // A referee bought for the league, by either side, has no say in Europe:
    // the frame parks the flags, so neither the bought referee's first-half
    // goal nor the hostile referee's goal falls.
    ScriptedRandom rnd;
    ScriptedHost host;
    Game g(rnd, host);
    g.s.OnEuroMatch = 1;
    g.s.Bribe = 1;
    g.s.Eneref = 1;
    g.s.mystr = g.s.str = 50;
    // Going 0 gives goal 1. A D10 of 5 at minute 33 fires mad2's r11 when the flags stand, so a
    // quiet result here shows that they were cleared.
    rnd.push(0.5).pushDie(5, 10);
    const IncidentResult r = mad2(g, 33);
    EXPECT_EQ(r.goal, Goal::None);
    EXPECT_EQ(g.s.Bribe, 0);
    EXPECT_EQ(g.s.Eneref, 0);
    EXPECT_EQ(g.s.Teit, 1);
    EXPECT_EQ(g.s.Try, 1);
    EXPECT_EQ(g.s.myscor + g.s.vsscor, 0);
}

TEST(MatchIncidents, ScenarioPicksItsRoutine) {
    // Index 0 is unused. Scenario 1 runs mad2, 2 runs mad00 and 10 runs mad22. The odd ones from 3
    // to 9 run mad3, and the even ones from 4 to 8 run mad.
    const char* expected[] = {nullptr, "mad2", "mad00", "mad3", "mad",  "mad3",
                              "mad",   "mad3", "mad",   "mad3", "mad22"};
    for (int out = 1; out <= 10; ++out) {
        SCOPED_TRACE(out);
        ScriptedRandom rnd;
        ScriptedHost host;
        Game g(rnd, host);
        g.s.mystr = g.s.str = 50;
        // Going 0 with 0.5 gives goal 1, followed by a D10 of 5 for whichever table reads it.
        rnd.push(0.5).pushDie(5, 10);
        EXPECT_EQ(scenarioIncident(g, out, 50).routine, expected[out]);
    }
}
