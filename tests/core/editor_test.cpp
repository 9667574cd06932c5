// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/setup/editor.h"

#include <gtest/gtest.h>

#include <set>

#include "../support/temp_dir.h"
#include "core/random.h"
#include "core/scripted_host.h"
#include "core/setup/default_world.h"
#include "core/shell/screens.h"
#include "core/state/save_file.h"

namespace zelvoria {
namespace {

// Choice 0 shows picture 17, and stepping back from 0 wraps to choice 20.
TEST(Editor, DesignsWrapRoundAndShowEachPictureOnce) {
    EditorModel m;
    EXPECT_EQ(m.DesignChoice, 0);
    EXPECT_EQ(m.DesignNo(), 17);
    EXPECT_EQ(m.path(DesignPart::Badge), "Clubs/Image17.bmp");
    EXPECT_EQ(m.path(DesignPart::Shirt), "shirts/Image17.bmp");
    EXPECT_EQ(m.path(DesignPart::Scarf), "Kascol/Image17.bmp");

    m.stepBack();
    EXPECT_EQ(m.DesignChoice, 20);
    EXPECT_EQ(m.DesignNo(), 20);
    m.stepForward();
    EXPECT_EQ(m.DesignChoice, 0);
    EXPECT_EQ(m.DesignNo(), 17);

    // Forward once round: every picture number 0..20 exactly once, badge,
    // shirt and scarf always of the same number.
    const std::pair<int, int> odd[] = {{1, 0}, {2, 1}, {16, 15}, {17, 16}, {18, 18}, {19, 19}};
    std::set<int> seen;
    // With 21 distinct pictures seen and the choice back at 0 after kDesignCount steps, the cycle
    // has 21 choices.
    for (int step = 0; step < kDesignCount; ++step) {
        const int no = m.DesignNo();
        EXPECT_TRUE(seen.insert(no).second) << "picture " << no << " shown twice";
        // The table checks, by number, the ends of choices 1 to 17, each showing the picture one
        // below, and choices 18 and 19, which show their own number.
        for (const auto& [choice, picture] : odd) {
            if (m.DesignChoice == choice) {
                EXPECT_EQ(no, picture) << "design " << choice;
            }
        }
        const std::string number = "/Image" + std::to_string(no) + ".bmp";
        EXPECT_EQ(m.path(DesignPart::Badge), "Clubs" + number);
        EXPECT_EQ(m.path(DesignPart::Shirt), "shirts" + number);
        EXPECT_EQ(m.path(DesignPart::Scarf), "Kascol" + number);
        m.stepForward();
    }
    EXPECT_EQ(seen.size(), 21u);
    EXPECT_EQ(*seen.begin(), 0);
    EXPECT_EQ(*seen.rbegin(), 20);
    EXPECT_EQ(m.DesignChoice, 0);
}

TEST(Editor, BoxesCaptionsAndTips) {
    EditorModel m;
    for (int club = 1; club <= 18; ++club)
        EXPECT_EQ(m.names[static_cast<std::size_t>(club)],
                  defaultClubNames()[static_cast<std::size_t>(club)]);
    // Club 18, the own club, is captioned "?" instead of a number.
    const char* const captions[] = {"99", "62", "74", "60", "71", "80", "61", "73", "99",
                                    "61", "99", "64", "66", "86", "63", "59", "69", "?"};
    for (int club = 1; club <= 18; ++club)
        EXPECT_STREQ(strengthCaption(club), captions[club - 1]) << club;
    // The own club's name is yellow with its own tip; clubs 1 to 17 are white.
    EXPECT_EQ(nameColour(18), 0xFFFF00u);
    EXPECT_STREQ(nameTip(18), "Κάνε κλικ εδώ για να αλλάξεις το όνομα της ομάδας σου");
    for (int club = 1; club <= 17; ++club) {
        EXPECT_EQ(nameColour(club), 0xFFFFFFu);
        EXPECT_STREQ(nameTip(club), "Κάνε κλικ εδώ για να αλλάξεις το όνομα αυτής της ομάδας");
    }
}

TEST(Editor, NamesStayOnOneLine) {
    // Each line break becomes one blank: CR LF together gives one, a lone CR or LF one each, as do
    // vertical tab, form feed, U+2028, U+2029 and U+0085; other text passes unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"Α\nΒ", "Α Β"},
        {"Α\r\nΒ", "Α Β"},
        {"Α\rΒ\n", "Α Β "},
        {"\v\f", "  "},
        {"Α\u2028Β\u2029Γ\u0085Δ", "Α Β Γ Δ"},
        {"", ""},
        {"\"Κεραυνός\", ο πρώτος 🏆", "\"Κεραυνός\", ο πρώτος 🏆"},
    };
    for (const auto& [typed, kept] : cases)
        EXPECT_EQ(oneLineName(typed), kept) << typed;
    EditorModel m;
    // setName applies the same conversion before storing.
    m.setName(4, "Νέα\nΕλευσίνα");
    EXPECT_EQ(m.names[4], "Νέα Ελευσίνα");
}

// Unlike NewGame, this fixture never calls Edit; rnd and host precede g so they exist when g is
// built.
struct EditorGame {
    ScriptedRandom rnd;
    ScriptedHost host;
    Game g{rnd, host};
};

TEST(Editor, OpeningAndAcceptingTheEditor) {
    EditorGame e;
    openEditor(e.g);
    ASSERT_EQ(e.host.screens.size(), 2u);
    EXPECT_EQ(e.host.screens[0].screen, Screen::frmMainW);
    EXPECT_FALSE(e.host.screens[0].shown);
    EXPECT_EQ(e.host.screens[1].screen, Screen::frmEdit);
    EXPECT_TRUE(e.host.screens[1].shown);

    // Assigning a fresh ScriptedHost clears its records in place, so the game, still holding the
    // same object, logs just the next call.
    e.host = ScriptedHost{};
    // The click alone plays kubi and shows Frmwait; the model's names reach the game through
    // acceptEditor below.
    editorAcceptClick(e.g);
    ASSERT_EQ(e.host.cues.size(), 1u);
    EXPECT_EQ(e.host.cues[0], Cue::kubi);
    ASSERT_EQ(e.host.screens.size(), 1u);
    EXPECT_EQ(e.host.screens[0].screen, Screen::Frmwait);

    EditorModel m;
    m.setName(18, "Αστραπή");
    m.setName(3, "Βόρειοι");
    m.setName(12, "Βόρειοι"); // two clubs of the same name
    // Stepping back from choice 0 lands on 20, whose picture is 20, so ClubMark should read 20
    // rather than the default 17.
    m.stepBack();             // design 20, picture 20
    e.host = ScriptedHost{};
    acceptEditor(e.g, m);

    const GameState& s = e.g.s;
    EXPECT_EQ(s.ClubMark, 20);
    EXPECT_EQ(s.TeamNames[18], "Αστραπή");
    EXPECT_EQ(mainLabels(s).lblTitle, "Αστραπή F.C");
    EXPECT_EQ(e.g.lists.List1.front(), "Αστραπή");
    EXPECT_EQ(e.g.lists.List2.front(), "Αστραπή");
    EXPECT_EQ(e.g.lists.List1.size(), 32u);
    EXPECT_EQ(s.TeamNames[3], "Βόρειοι");
    EXPECT_EQ(s.TeamNames[12], "Βόρειοι");
    // CboCall item k is club k + 1, so clubs 3 and 12 are items 2 and 11.
    EXPECT_EQ(e.g.lists.CboCall.items[2], "Βόρειοι");
    EXPECT_EQ(e.g.lists.CboCall.items[11], "Βόρειοι");
    // Names change, strengths stay with the club's number.
    EXPECT_EQ(s.TeamPower[3], 74);
    EXPECT_EQ(s.TeamPower[12], 62);
    // These equal a new game's defaults although this game was never passed to Edit.
    EXPECT_EQ(s.mystr, 60);
    EXPECT_EQ(s.Money, Money(250'000'000));
    EXPECT_TRUE(e.host.changes.has(Change::Badge));

    // The editor and the main screen go, the welcome screen comes last.
    ASSERT_FALSE(e.host.screens.empty());
    EXPECT_EQ(e.host.screens.back().screen, Screen::frmWelcome);
    EXPECT_TRUE(e.host.screens.back().shown);
    auto hidden = [&](Screen screen) {
        for (const auto& ev : e.host.screens)
            if (ev.screen == screen && !ev.shown) return true;
        return false;
    };
    EXPECT_TRUE(hidden(Screen::frmEdit));
    EXPECT_TRUE(hidden(Screen::FrmTeamOwner));
    EXPECT_TRUE(hidden(Screen::Frmwait));
}

TEST(Editor, AwkwardNamesSurviveASave) {
    TempDir dir;
    EditorGame e;
    EditorModel m;
    // Quotes, commas, a converted two-line name, emoji, a 10,000-character name, a lone quote, an
    // empty name and a repeat must all come back unchanged.
    const std::string awkward[] = {
        "Ο \"Κεραυνός\"",
        "Α.Ε.Κ, Αθηνών",
        oneLineName("Δύο\r\nγραμμές"),
        "Αστέρι 🌟⚽",
        std::string(10'000, 'x'),
        "\"",
        "",
        "Α.Ε.Κ, Αθηνών", // repeated
    };
    // Club 18 takes the first name, so the quoted name should head List1 and the title after
    // loading.
    const int clubs[] = {18, 1, 2, 3, 4, 5, 6, 7};
    for (std::size_t k = 0; k < std::size(clubs); ++k)
        m.setName(clubs[k], awkward[k]);
    acceptEditor(e.g, m);
    ASSERT_EQ(saveToFile(e.g, dir.path() / "Savegame1"), std::nullopt);

    EditorGame back;
    // This game gets Edit first, so the loaded names must replace its defaults.
    Edit(back.g);
    ASSERT_EQ(loadFromFile(back.g, dir.path() / "Savegame1"), std::nullopt);
    for (std::size_t k = 0; k < std::size(clubs); ++k)
        EXPECT_EQ(back.g.s.TeamNames[clubs[k]], awkward[k]) << clubs[k];
    EXPECT_EQ(back.g.s.TeamNames[2], "Δύο γραμμές");
    EXPECT_EQ(back.g.lists.List1.front(), awkward[0]);
    // No design step was taken, so picture 17 comes back.
    EXPECT_EQ(back.g.s.ClubMark, 17);
    EXPECT_EQ(mainLabels(back.g.s).lblTitle, awkward[0] + " F.C");
}

} // namespace
} // namespace zelvoria
