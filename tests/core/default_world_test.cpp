// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>

#include "core/scripted_host.h"
#include "core/setup/default_world.h"

using namespace zelvoria;

namespace {
// Runs Edit on a fresh game so every test starts from the default world; host and rnd come before
// g because members are built in declaration order and g is built from them.
struct NewGame {
    ScriptedHost host;
    ScriptedRandom rnd;
    Game g{rnd, host};
    NewGame() { Edit(g); }
};

// The per cent a person text ends with ("Γ.Name 30%" -> 30).
int shownPercent(const std::string& text) {
    const auto pct = text.rfind('%');
    // In "Γ.Name 30%" the sign is at byte 10 (Γ takes two bytes) and this blank at byte 7, so
    // bytes 8 and 9 give "30".
    auto start = text.rfind(' ', pct - 1);
    if (start == pct - 1) { // "95 %": the blank before the sign
        // For "X.Y 95 %" the first blank found is at 6, right next to the sign at 7, so the search
        // goes on and finds 3, leaving "95 ".
        start = text.rfind(' ', start - 1);
    }
    // std::stoi stops at the first non-digit, so the trailing blank of "95 " is ignored.
    return std::stoi(text.substr(start + 1, pct - start - 1));
}
} // namespace

TEST(DefaultWorld, RecordOfANewGame) {
    NewGame n;
    const GameState& s = n.g.s;
    EXPECT_EQ(s.Year, 1);
    EXPECT_EQ(s.week, 1);
    EXPECT_EQ(s.Turn, 1);
    EXPECT_EQ(s.Mypos, 8);
    EXPECT_EQ(s.opon, 16);
    EXPECT_EQ(s.Money, Money(250'000'000));
    EXPECT_EQ(s.Morale, 65);
    EXPECT_EQ(s.trainer, 55);
    EXPECT_EQ(s.condition, 40);
    EXPECT_EQ(s.seats, Money(5000));
    EXPECT_EQ(s.Tprice, Money(2000));
    EXPECT_EQ(s.team, 670);
    EXPECT_EQ(s.power, 61);
    EXPECT_EQ(s.totpower, 60);
    EXPECT_EQ(s.mystr, 60);
    EXPECT_EQ(s.Players, 16);
    EXPECT_EQ(s.LTNAM, 38);
    EXPECT_EQ(s.LCNAM, 19);
    EXPECT_EQ(s.refpol, 8);
    EXPECT_EQ(s.Orders, 2);
    EXPECT_EQ(s.ClubMark, 17);
    EXPECT_EQ(s.Eurolist, 32);
    // Index 0 is padding for the 1-based club numbers; club 18 is not listed.
    const int power[18] = {0, 99, 62, 74, 60, 71, 80, 61, 73, 99, 61, 99, 62, 66, 86, 63, 59, 69};
    for (int i = 1; i <= 17; ++i) {
        EXPECT_EQ(s.TeamPower[i], power[i]) << i;
    }
    EXPECT_EQ(s.TeamNames[18], "Κεραυνός");
    EXPECT_EQ(s.TeamNames[11], "Παναθηναϊκός");
}

TEST(DefaultWorld, ListsOfANewGame) {
    NewGame n;
    const Lists& l = n.g.lists;
    // Each length matches a count in the record: Players 16, LTNAM 38, LCNAM 19, and Eurolist 32
    // for List1.
    ASSERT_EQ(l.CboSquad.items.size(), 16u);
    ASSERT_EQ(l.cboTransfer.items.size(), 38u);
    ASSERT_EQ(l.cboTrainers.items.size(), 19u);
    ASSERT_EQ(l.CboTrainer.items.size(), 1u);
    EXPECT_EQ(l.CboTrainer.selected, 0);
    ASSERT_EQ(l.CboOrders.items.size(), 5u);
    EXPECT_EQ(*l.CboOrders.current(), "Χωρίς πριμ.");
    ASSERT_EQ(l.CboCall.items.size(), 17u);
    EXPECT_EQ(*l.CboCall.current(), "Α.Ε.Κ");
    ASSERT_EQ(l.List1.size(), 32u);
    EXPECT_EQ(l.List1, l.List2);
    EXPECT_EQ(l.List1.front(), "Κεραυνός");
    EXPECT_EQ(l.List1.back(), "Roma");

    for (int i = 0; i < 16; ++i) {
        // The list is 0-based and Tplayer is 1-based, hence i + 1.
        EXPECT_EQ(shownPercent(l.CboSquad.items[static_cast<std::size_t>(i)]),
                  n.g.s.Tplayer[i + 1]);
    }
    EXPECT_EQ(shownPercent(l.CboTrainer.items[0]), 55);
    for (int i = 0; i < 19; ++i) {
        EXPECT_EQ(shownPercent(l.cboTrainers.items[static_cast<std::size_t>(i)]),
                  trainerMarketAbility(i));
    }
    const int transfer[38] = {80, 70, 50,  55, 45, 90, 30,  60, 70,  10, 60,  65, 10,
                              45, 60, 90,  70, 95, 35, 100, 75, 40,  80, 95,  65, 70,
                              95, 50, 100, 95, 75, 55, 85,  60, 100, 5,  100, 100};
    for (int i = 0; i < 38; ++i) {
        EXPECT_EQ(shownPercent(l.cboTransfer.items[static_cast<std::size_t>(i)]), transfer[i]) << i;
    }
    // The two texts of odd form, kept as they stand.
    const std::string& e18 = l.cboTransfer.items[17];
    const std::string& e28 = l.cboTransfer.items[27];
    // These are the two forms shownPercent has to handle: a blank before the sign, and a blank
    // after it, which falls outside the digits it takes.
    EXPECT_EQ(e18.substr(e18.size() - 4), "95 %");
    EXPECT_EQ(e28.substr(e28.size() - 4), "50% ");
    // Every person text: initial, full stop, surname, blank, per cent.
    for (const auto* list : {&l.CboSquad, &l.cboTrainers, &l.cboTransfer, &l.CboTrainer}) {
        // Only the presence of a full stop and a blank is checked, not their order.
        for (const std::string& t : list->items) {
            EXPECT_NE(t.find('.'), std::string::npos) << t;
            EXPECT_NE(t.find(' '), std::string::npos) << t;
        }
    }
}

TEST(DefaultWorld, RenamedClubsKeepTheirStrengthAndTheOwnNameLeadsThePools) {
    ScriptedHost host;
    ScriptedRandom rnd;
    Game g(rnd, host);
    auto names = defaultClubNames();
    // Club 18 is the own club, so its new name should head both pools; club 9 keeps strength 99,
    // and CboCall starts at club 1, so club 9 is item 8.
    names[9] = "Πειραιάς";
    names[18] = "Αστέρας";
    Edit(g, names);
    EXPECT_EQ(g.s.TeamNames[9], "Πειραιάς");
    EXPECT_EQ(g.s.TeamPower[9], 99);
    EXPECT_EQ(g.lists.List1.front(), "Αστέρας");
    EXPECT_EQ(g.lists.List2.front(), "Αστέρας");
    EXPECT_EQ(g.lists.CboCall.items[8], "Πειραιάς");
}

TEST(DefaultWorld, TableShowsEveryClubOnZeroPoints) {
    NewGame n;
    std::set<std::string> shown;
    for (int row = 1; row <= 18; ++row) {
        // Index 0 is unused; a club shown twice would leave the set with fewer than 18 names.
        shown.insert(n.g.lists.table[static_cast<std::size_t>(row)].name);
        EXPECT_EQ(n.g.lists.table[static_cast<std::size_t>(row)].points, 0);
    }
    EXPECT_EQ(shown.size(), 18u);
    EXPECT_EQ(n.g.s.Mypos, 8); // the record keeps the new game's row until a refresh
}
