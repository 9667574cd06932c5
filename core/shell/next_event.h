// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "core/season/week_cycle.h"

namespace zelvoria {

// The next-event images of the main screen, b16 and the four that lie over
// it when their event is due.
enum class NextEvent { b16, command10, command12, command13, command16 };

// The visible images from the top down, b16 always last. When several are
// due at once each is reachable in turn: the trial lies on top (the court
// does not wait), then the European match days, then the season end; b16
// stays covered until none is left.
std::vector<NextEvent> stackedNextEvents(const NextEventImages& images);
// The image on top of that stack.
NextEvent topNextEvent(const NextEventImages& images);

} // namespace zelvoria
