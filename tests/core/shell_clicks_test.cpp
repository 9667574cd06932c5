// SPDX-License-Identifier: GPL-3.0-or-later
// The boxes that carry no icon, and the cues the core's entry points play
// for the clicks that reach them: the title's music, the options screen's
// buttons, and the choice groups that make no sound.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/affairs/trials.h"
#include "core/career/hall_of_fame.h"
#include "core/career/summer_camp.h"
#include "core/match/dressing_rooms.h"
#include "core/match/live_match.h"
#include "core/season/week_cycle.h"
#include "core/shell/clicks.h"
#include "week_fixture.h"

namespace zelvoria::test {
namespace {

// The announcement of the week's fixture, the two whistles of the match and
// the bought referee's whisper are plain boxes: no icon.
TEST_F(WeekFixture, FixtureWhistlesAndWhisperBoxesCarryNoIcon) {
    struct Case {
        const char* name;
        Question id;
        std::function<void()> run;
    };
    DressingRooms rooms;
    LiveMatch match(g, rooms, MatchHooks{});
    const Case cases[] = {
        {"fixture announcement", Question::FixtureAnnouncement,
         [&] {
             host.answer(BoxAnswer::Cancel);
             b16Click(g);
         }},
        {"half time", Question::HalfTime,
         [&] {
             match.load();
             match.playToBreak();
         }},
        {"full time", Question::FullTime,
         [&] {
             match.b43Click();
             match.playToBreak();
         }},
        {"the bought referee's whisper", Question::BoughtRefereeWhispers,
         [&] {
             s.Bribe = 1;
             s.OnEuroMatch = 0;
             Korak(g);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.boxes.clear();
        c.run();
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_EQ(host.boxes[0].id, c.id);
        EXPECT_EQ(host.boxes[0].icon, BoxIcon::None);
    }
}

// Each entry point plays its own cues, in order, so the headless tool and
// the tests hear what the player hears; a choice in a group is silent.
TEST_F(WeekFixture, EntryPointsPlayTheirCuesAndChoicesAreSilent) {
    using Shown = std::vector<std::pair<Screen, bool>>;
    std::vector<std::size_t> toggledAfter; // cues played when the switch turned
    struct Case {
        const char* name;
        std::function<void()> run;
        std::vector<Cue> cues;
        Shown screens;
    };
    const Case cases[] = {
        {"the title loads", [&] { titleLoad(g); }, {Cue::salsa}, {}},
        {"options: the score",
         [&] { optionsScoreClick(g); },
         {Cue::kubi},
         {{Screen::frmScore, true}}},
        {"options: the music",
         [&] { optionsMusicClick(g, [&] { toggledAfter.push_back(host.cues.size()); }); },
         {Cue::kubi},
         {{Screen::frmOptions, false}}},
        {"options: leave, then stay",
         [&] {
             host.answer(BoxAnswer::No);
             EXPECT_FALSE(optionsQuitClick(g));
         },
         {Cue::kubi},
         {}},
        {"options: leave",
         [&] {
             host.answer(BoxAnswer::Yes);
             EXPECT_TRUE(optionsQuitClick(g));
         },
         {Cue::kubi, Cue::Tornavel},
         {}},
        {"a lawyer's mark", [&] { chooseLawyer(g, 2); }, {}, {}},
        {"a bribe option", [&] { chooseBribe(g, 3); }, {}, {}},
        {"a summer camp", [&] { preparOptionClick(g, 2); }, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.cues.clear();
        host.screens.clear();
        c.run();
        EXPECT_EQ(host.cues, c.cues);
        EXPECT_TRUE(host.answers.empty());
        Shown screens;
        for (const auto& e : host.screens)
            screens.emplace_back(e.screen, e.shown);
        EXPECT_EQ(screens, c.screens);
    }
    // The music switch turned once, after the click.
    EXPECT_EQ(toggledAfter, std::vector<std::size_t>{1u});
    // The choices were taken all the same.
    EXPECT_EQ(g.screens.trial.lawyer, 2);
    EXPECT_EQ(g.screens.trial.bribe, 3);
    EXPECT_EQ(preparScreen(g).option, 2);
}

} // namespace
} // namespace zelvoria::test
