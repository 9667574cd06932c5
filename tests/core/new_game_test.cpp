// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/scripted_host.h"
#include "core/setup/default_world.h"
#include "core/setup/new_game.h"

namespace zelvoria {
namespace {

// reset() overwrites the non-default face 4, income 1.000.000 and temper 7 set above. That shows
// it restores the starting values itself rather than relying on construction. professionIndex()
// and temperIndex() then map those values back to rows of their tables.
TEST(WelcomeChoice, StartsOnFaceTwoTheFourthProfessionAndTemperFive) {
    WelcomeChoice c;
    c.FaceChoice = 4;
    c.Income = Money(1000000);
    c.Tember = 7;
    c.reset();
    EXPECT_EQ(c.FaceChoice, 2);
    EXPECT_EQ(c.Income, Money(4000000));
    EXPECT_EQ(c.Tember, 5);
    // The expected row is the one whose option is Option3. The next test pins that same row to an
    // income of 4.000.000, the value reset() gives.
    EXPECT_STREQ(kProfessions[static_cast<std::size_t>(c.professionIndex())].option, "Option3");
    EXPECT_STREQ(kTempers[static_cast<std::size_t>(c.temperIndex())].option, "Option9");
}

TEST(WelcomeChoice, ProfessionsAndTempersByOption) {
    // The professions are not ordered by option name. Row 0 is 1.000.000 with Option5 and row 3 is
    // 4.000.000 with Option3, so both fields of all five rows are pinned.
    const std::pair<const char*, std::int64_t> incomes[] = {{"Option5", 1000000},
                                                            {"Option2", 2000000},
                                                            {"Option1", 3000000},
                                                            {"Option3", 4000000},
                                                            {"Option4", 5000000}};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_STREQ(kProfessions[i].option, incomes[i].first);
        EXPECT_EQ(kProfessions[i].income, Money(incomes[i].second));
    }
    // Only rows 0 and 2 of kTempers are checked here: 3 with Option10 and 7 with Option8.
    EXPECT_EQ(kTempers[0].value, 3);
    EXPECT_STREQ(kTempers[0].option, "Option10");
    EXPECT_EQ(kTempers[2].value, 7);
    EXPECT_STREQ(kTempers[2].option, "Option8");
}

TEST(WelcomeChoice, FaceSteppingWrapsRound) {
    struct Case {
        int from;
        bool forward;
        int to;
    };
    // Faces run from 0 to 5 and wrap at both ends: back from 0 gives 5 and forward from 5 gives 0.
    // The other cases move by one inside the range.
    const Case cases[] = {{0, false, 5}, {5, true, 0}, {2, false, 1}, {2, true, 3}, {4, true, 5}};
    for (const auto& c : cases) {
        WelcomeChoice w;
        w.FaceChoice = c.from;
        c.forward ? w.stepForward() : w.stepBack();
        EXPECT_EQ(w.FaceChoice, c.to) << c.from << (c.forward ? " forward" : " back");
    }
}

// The host is replaced after Edit(g), so the recorded boxes, cues and screens come only from
// acceptWelcome. The single Ok answer is used up by the warning box.
TEST(Welcome, AcceptingWarnsClicksAndOpensTheMainScreen) {
    ScriptedRandom rnd;
    ScriptedHost host;
    Game g(rnd, host);
    Edit(g);
    host = ScriptedHost{};
    host.answer(BoxAnswer::Ok);
    WelcomeChoice choice;
    acceptWelcome(g, choice, "");

    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].icon, BoxIcon::Information);
    EXPECT_EQ(host.boxes[0].buttons, BoxButtons::Ok);
    EXPECT_EQ(host.boxes[0].title, "Προειδοποίηση:");
    EXPECT_EQ(host.boxes[0].text,
              "Αυτό δεν είναι παρά ένα παιχνίδι. Τα πρόσωπα, τα ονόματα και οι καταστάσεις δεν "
              "έχουν καμμιά σχέση με την πραγματικότητα. Για παράδειγμα όταν μια ομάδα δέχεται "
              "δωροδοκία στο παιχνίδι, αυτό δεν σημαίνει ότι το κάνει και στην πραγματικότητα! ");
    ASSERT_EQ(host.cues.size(), 1u);
    EXPECT_EQ(host.cues[0], Cue::kubi);
    // The main screen is shown before the welcome screen is hidden, which fixes the recorded order
    // of the two entries.
    ASSERT_EQ(host.screens.size(), 2u);
    EXPECT_EQ(host.screens[0].screen, Screen::FrmTeamOwner);
    EXPECT_TRUE(host.screens[0].shown);
    EXPECT_EQ(host.screens[1].screen, Screen::frmWelcome);
    EXPECT_FALSE(host.screens[1].shown);

    // An empty name is taken; the defaults give face 2, 4.000.000 and temper 5.
    EXPECT_EQ(g.s.Play, "");
    EXPECT_EQ(g.s.Personal, Money(4000000));
    EXPECT_EQ(g.s.PTember, 5);
    EXPECT_EQ(g.s.MMMM, 2);
    // Accepting starts the career at week 1 of year 1.
    EXPECT_EQ(g.s.week, 1);
    EXPECT_EQ(g.s.Year, 1);
}

TEST(Welcome, BadgeNumberOfTheEditorsChoice) {
    // markPicture maps 0 to 17 and each choice from 1 to 17 to one less. Choices of 18 and above
    // come back unchanged.
    const std::pair<int, int> cases[] = {{0, 17}, {1, 0}, {2, 1}, {17, 16}, {18, 18}, {20, 20}};
    for (const auto& [choice, picture] : cases)
        EXPECT_EQ(markPicture(choice), picture) << choice;
}

} // namespace
} // namespace zelvoria
