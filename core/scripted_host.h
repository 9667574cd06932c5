// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/host.h"

namespace zelvoria {

// Test host: records every box, screen, cue and change; answers boxes from a
// queue. A box met with an empty queue is a test fault and throws, so a test
// that forgets a box it did not expect fails loudly.
class ScriptedHost : public Host {
  public:
    struct Box {
        Question id;
        BoxIcon icon;
        BoxButtons buttons;
        std::string title;
        std::string text;
    };
    struct ScreenEvent {
        Screen screen;
        bool shown;
    };

    ScriptedHost& answer(BoxAnswer a) {
        answers.push_back(a);
        return *this;
    }

    BoxAnswer box(Question id, BoxIcon icon, BoxButtons buttons, const std::string& title,
                  const std::string& text) override;
    void show(Screen s) override { screens.push_back({s, true}); }
    void hide(Screen s) override { screens.push_back({s, false}); }
    void cue(Cue c) override { cues.push_back(c); }
    void changed(Changes what) override { changes |= what; }

    std::deque<BoxAnswer> answers;
    std::vector<Box> boxes;
    std::vector<ScreenEvent> screens;
    std::vector<Cue> cues;
    Changes changes;
};

} // namespace zelvoria
