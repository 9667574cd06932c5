// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/game.h"
#include "core/random.h"
#include "core/results/week_screens.h"
#include "core/scripted_host.h"
#include "core/setup/default_world.h"

namespace zelvoria::test {

// A host for whole weeks: OK-only boxes are answered by themselves (and
// still recorded); questions take their answers from the queue, and one met
// with an empty queue fails the test.
class WeekHost : public ScriptedHost {
  public:
    BoxAnswer box(Question id, BoxIcon icon, BoxButtons buttons, const std::string& title,
                  const std::string& text) override {
        if (buttons == BoxButtons::Ok) {
            boxes.push_back({id, icon, buttons, title, text});
            return BoxAnswer::Ok;
        }
        return ScriptedHost::box(id, icon, buttons, title, text);
    }

    std::vector<std::string> titles() const {
        std::vector<std::string> out;
        for (const auto& b : boxes)
            out.push_back(b.title);
        return out;
    }
    bool wasShown(Screen screen) const {
        for (const auto& e : screens) {
            if (e.screen == screen && e.shown) return true;
        }
        return false;
    }
    bool played(Cue c) const {
        for (Cue x : cues) {
            if (x == c) return true;
        }
        return false;
    }
};

// Scripted draws first; once the script is used up every draw is the middle
// of the range. For whole weeks, where the other eight matches draw sixteen
// numbers that the test does not care about.
class LenientRandom : public Random {
  public:
    double rnd() override {
        if (script.empty()) return 0.5;
        const double v = script.front();
        script.pop_front();
        return v;
    }
    LenientRandom& pushDie(int k, int n) {
        script.push_back((k - 0.5) / n);
        return *this;
    }
    std::deque<double> script;
};

// A new default game in week 1 of season 1, own club at home to club 16.
template <class R> struct BasicWeekFixture : ::testing::Test {
    R rnd;
    WeekHost host;
    Game g{rnd, host};
    GameState& s = g.s;

    BasicWeekFixture() {
        Edit(g);
        resetWeekScreens(g);
        host.changes = {};
        host.screens.clear();
        host.cues.clear();
    }
};

using WeekFixture = BasicWeekFixture<LenientRandom>;
using ExactFixture = BasicWeekFixture<ScriptedRandom>;

} // namespace zelvoria::test
