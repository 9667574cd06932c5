// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/game.h"
#include "core/match/dressing_rooms.h"
#include "core/match/live_match.h"
#include "core/random.h"
#include "core/scripted_host.h"

using namespace zelvoria;

namespace {

constexpr Money k7M = Money(7'000'000);
// Two win bonuses stacked: the 7M already in Prim from the orders plus the 7M that the talk's
// bonus line adds.
constexpr Money k14M = Money(14'000'000);

// A match stopped at half time. The clock runs on seeded chance with equal
// strengths and no referee flags, so no goal falls; the visits then draw
// from the scripted dice.
struct HalfTime {
    SeededRandom clockRnd{7};
    ScriptedRandom dice;
    ScriptedHost host;
    Game g{clockRnd, host};
    DressingRooms rooms;
    // Declared after g and rooms because members are built in declaration order and the match
    // takes both when it is constructed. For the same reason clockRnd and host come before g.
    LiveMatch match{g, rooms, MatchHooks{}};

    // The default of 45 stops at the half-time break. The refusal checks build one fixture at 30
    // and one at 46 so they stand on either side of it.
    explicit HalfTime(int minute = 45) {
        g.s.mystr = 60;
        g.s.str = 60;
        g.s.refpol = 8;
        g.s.PTember = 5;
        g.s.Morale = 65;
        match.load();
        // Queued for the half-time box that the clock opens when it reaches minute 45.
        host.answer(BoxAnswer::Ok);
        while (match.minute() < minute) {
            // Restarts the clock after the break, so a target past 45, such as 46, can be reached.
            if (!match.clockRunning()) match.b43Click();
            match.tick();
        }
        // Swapped only after the clock has run, so every draw a visit makes comes from the
        // scripted dice, and any leftover shows in remaining().
        g.rnd = &dice;
        // Clears what loading and the clock recorded, so the checks see only the visit's own boxes
        // and cues.
        host.boxes.clear();
        host.cues.clear();
    }
};

} // namespace

// Each room is refused before and after the break. It opens at 45 with the locker cue and no box,
// and it refuses a second visit in the same break.
TEST(DressingRooms, EachRoomOnceAndOnlyAtHalfTime) {
    struct Room {
        void (LiveMatch::*click)();
        const char* title;
        bool MatchView::*shown;
    } const roomsUnderTest[] = {
        {&LiveMatch::b38Click,
         "Επίσκεψη στα αποδυτήρια των διαιτητών:", &MatchView::refereeRoomShown},
        {&LiveMatch::b39Click, "Επίσκεψη στα αποδυτήρια της ομάδας:", &MatchView::ownRoomShown},
    };
    for (const Room& room : roomsUnderTest) {
        SCOPED_TRACE(room.title);
        // A refusal is a Critical box titled with the room's heading and carrying the given text,
        // plus the kubi cue. The records are cleared afterwards so the next check starts empty.
        auto refused = [&](HalfTime& t, const char* text) {
            t.host.answer(BoxAnswer::Ok);
            (t.match.*room.click)();
            // A failing ASSERT here returns from the lambda only, so the loop carries on with its
            // later checks.
            ASSERT_EQ(t.host.boxes.size(), 1u);
            EXPECT_EQ(t.host.boxes[0].icon, BoxIcon::Critical);
            EXPECT_EQ(t.host.boxes[0].title, room.title);
            EXPECT_EQ(t.host.boxes[0].text, text);
            EXPECT_EQ(t.host.cues, std::vector<Cue>{Cue::kubi});
            t.host.boxes.clear();
            t.host.cues.clear();
        };

        HalfTime early(30);
        refused(early, "Δε θα είναι κανείς εκεί πριν το ημίχρονο!");
        EXPECT_FALSE(early.match.view().*room.shown);
        HalfTime late(46);
        refused(late, "Μα είναι όλοι στο γήπεδο!");
        EXPECT_FALSE(late.match.view().*room.shown);

        HalfTime t;
        (t.match.*room.click)();
        EXPECT_TRUE(t.host.boxes.empty());
        EXPECT_EQ(t.host.cues, std::vector<Cue>{Cue::locker});
        EXPECT_TRUE(t.match.view().*room.shown);
        t.host.cues.clear();
        // A second click in the same break is refused with its own text, even though the room is
        // still open.
        refused(t, "Τι πάλι;...");
    }
}

TEST(DressingRooms, RefereesReaction) {
    struct Case {
        const char* name;
        int Bribe, Eneref, OnEuroMatch, matchdraw, myscor, vsscor, PTember;
        std::vector<std::pair<int, int>> dice; // {k, n}: DATM (d10), new tolerance (d8)
        int mystrGain;
        int refpol;
        int BH;
        const char* boxTitle; // nullptr = no box
        const char* boxText;
        std::vector<Cue> cues;
    } const cases[] = {
        // clang-format off
        {"bought referee, winning", 1, 0, 0, 0, 1, 0, 5, {}, 2, 8, 0, "Ο διαιτητής ψυθιρίζει:",
         "Δεν κερδίζεις;... Τι περισσότερο θες;", {}},
        {"bought referee, level", 1, 0, 0, 0, 1, 1, 5, {}, 2, 8, 0, "Ο διαιτητής ψυθιρίζει:",
         "Μη φωνάζεις! Κάνω ό,τι καλύτερο μπορώ!", {}},
        {"hostile referee sends him away (DATM 5)", 0, 1, 0, 0, 0, 0, 7, {{5, 10}}, 0, 1, 0,
         "Ο διαιτητής λέει:", "Βρε άντε χάσου!", {Cue::mapa}},
        {"hostile referee calls the stewards (DATM 4), then pressure", 0, 1, 0, 0, 0, 0, 5, {{4, 10}, {3, 8}},
         5, 3, 1, "Ο διαιτητής λέει:", "Πετάξτε έξω τον κύριο σας παρακαλώ!", {Cue::mapa}},
        {"temper 7 pressure, tolerance 8: no report", 0, 0, 0, 0, 0, 0, 7, {{8, 8}}, 7, 8, 1, nullptr,
         nullptr, {}},
        {"temper 3 pressure, tolerance 2", 0, 0, 0, 0, 0, 0, 3, {{2, 8}}, 3, 2, 1, nullptr, nullptr,
         {}},
        {"league bribe counts for nothing in Europe", 1, 0, 1, 0, 0, 0, 5, {{6, 8}}, 5, 6, 1, nullptr,
         nullptr, {}},
        {"hostile league referee is pressed in Europe", 0, 1, 2, 0, 0, 0, 5, {{6, 8}}, 5, 6, 1, nullptr,
         nullptr, {}},
        {"fixed draw: nothing", 1, 1, 0, 1, 0, 0, 7, {}, 0, 8, 0, nullptr, nullptr, {}},
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedRandom rnd;
        ScriptedHost host;
        Game g(rnd, host);
        g.s.mystr = 60;
        g.s.refpol = 8;
        g.s.Bribe = c.Bribe;
        g.s.Eneref = c.Eneref;
        g.s.OnEuroMatch = c.OnEuroMatch;
        g.s.matchdraw = c.matchdraw;
        g.s.myscor = c.myscor;
        g.s.vsscor = c.vsscor;
        g.s.PTember = c.PTember;
        for (const auto& [k, n] : c.dice)
            rnd.pushDie(k, n);
        // Queues an answer only for the rows that expect a box.
        if (c.boxTitle != nullptr) host.answer(BoxAnswer::Ok);

        // Korak is called directly, with no live match, so only the state set above feeds it.
        Korak(g);

        // Pressure rows add PTember to mystr, leave the d8 roll in refpol and set BH to 1. For
        // example, PTember 5 and a d8 of 3 give mystr 65 and refpol 3. A bought league referee
        // adds 2 and rolls no dice.
        EXPECT_EQ(g.s.mystr, 60 + c.mystrGain);
        EXPECT_EQ(g.s.refpol, c.refpol);
        EXPECT_EQ(g.s.BH, c.BH);
        EXPECT_EQ(host.cues, c.cues);
        // Every scripted die must be used, so a row that skips a roll or adds one fails here.
        EXPECT_EQ(rnd.remaining(), 0u);
        if (c.boxTitle == nullptr) {
            EXPECT_TRUE(host.boxes.empty());
        } else {
            ASSERT_EQ(host.boxes.size(), 1u);
            EXPECT_EQ(host.boxes[0].title, c.boxTitle);
            EXPECT_EQ(host.boxes[0].text, c.boxText);
        }
    }
}

TEST(DressingRooms, LeavingTheRefereesRoomRunsKorakAndClosesIt) {
    HalfTime t;
    t.match.b38Click();
    t.host.cues.clear();
    t.g.s.PTember = 7;
    // With neither Bribe nor Eneref set, the visit goes straight to pressure and rolls one d8 of
    // 4. That gives mystr 60 + 7 = 67 and refpol 4.
    t.dice.pushDie(4, 8);
    t.rooms.cboRefsay = 2; // the phrase does not matter
    t.match.b54Click();
    EXPECT_EQ(t.host.cues, std::vector<Cue>{Cue::kubi});
    EXPECT_EQ(t.g.s.mystr, 67);
    EXPECT_EQ(t.g.s.refpol, 4);
    EXPECT_FALSE(t.match.view().refereeRoomShown);
    // The room closed when he left, so a second click does not run Korak again.
    t.match.b54Click(); // the window is gone: nothing more
    EXPECT_EQ(t.g.s.mystr, 67);
}

TEST(DressingRooms, TeamTalk) {
    struct Case {
        const char* name;
        int line; // -1 = none chosen
        int matchdraw;
        Money primBefore;
        int mystr;
        int Morale;
        Money Prim;
        int Orders;
        int ordersSelected;
    } const cases[] = {
        // clang-format off
        {"insult with morale 3 goes below zero", 0, 0, Money(0), 64, -2, Money(0), 2, 1},
        {"praise", 6, 0, Money(0), 62, 3, Money(0), 2, 1},
        {"win bonus without bonus orders", 9, 0, Money(0), 65, 3, k7M, 1, 0},
        {"win bonus on top of the orders' bonus", 9, 0, k7M, 65, 3, k14M, 1, 0},
        {"no line chosen: the last talk again", -1, 0, Money(0), 62, 3, Money(0), 2, 1},
        {"fixed draw: nothing", 9, 1, Money(0), 60, 3, Money(0), 2, 1},
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HalfTime t;
        t.g.s.Morale = 3;
        t.g.s.Orders = 2;
        // Two order lines with the second selected. The win bonus talk switches Orders to 1 and
        // the selection to 0.
        t.g.lists.CboOrders.items = {"Πριμ νίκης!", "Χωρίς πριμ."};
        t.g.lists.CboOrders.selected = 1;
        t.g.s.Prim = c.primBefore;
        t.g.s.matchdraw = c.matchdraw;
        // What an earlier match's talk left in the room: praise.
        t.rooms.adstr = 2;
        t.rooms.minmor = 0;
        t.rooms.lboAdorders = c.line;
        // The room must be open first, because b55 acts on the open room and then closes it with
        // the kubi cue.
        t.match.b39Click();
        t.host.cues.clear();
        t.match.b55Click();
        EXPECT_EQ(t.host.cues, std::vector<Cue>{Cue::kubi});
        EXPECT_FALSE(t.match.view().ownRoomShown);
        EXPECT_EQ(t.g.s.mystr, c.mystr);
        EXPECT_EQ(t.g.s.Morale, c.Morale);
        EXPECT_EQ(t.g.s.Prim, c.Prim);
        EXPECT_EQ(t.g.s.Orders, c.Orders);
        EXPECT_EQ(t.g.lists.CboOrders.selected, c.ordersSelected);
    }
}
