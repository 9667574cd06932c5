// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/scripted_host.h"

#include <stdexcept>

namespace zelvoria {

// Every call is logged in boxes and then answered with the answer at the front of the queue.
BoxAnswer ScriptedHost::box(Question id, BoxIcon icon, BoxButtons buttons, const std::string& title,
                            const std::string& text) {
    // The box is logged before the queue is checked, so a box that throws still shows up in boxes.
    boxes.push_back({id, icon, buttons, title, text});
    if (answers.empty()) {
        throw std::logic_error("ScriptedHost: unexpected box \"" + title + "\": " + text);
    }
    // Answers are used in the order answer() queued them.
    const BoxAnswer a = answers.front();
    answers.pop_front();
    return a;
}

} // namespace zelvoria
