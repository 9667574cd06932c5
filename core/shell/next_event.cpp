// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/shell/next_event.h"

namespace zelvoria {

// The checks run in stacking order, command10 on top, and b16 is always pushed, so the list is
// never empty. For example, with command13 and command12 due the list is command13, command12,
// b16.
std::vector<NextEvent> stackedNextEvents(const NextEventImages& images) {
    std::vector<NextEvent> order;
    if (images.command10) order.push_back(NextEvent::command10);
    if (images.command16) order.push_back(NextEvent::command16);
    if (images.command13) order.push_back(NextEvent::command13);
    if (images.command12) order.push_back(NextEvent::command12);
    order.push_back(NextEvent::b16);
    return order;
}

// The checks run in the same order, so this always equals stackedNextEvents' first element.
NextEvent topNextEvent(const NextEventImages& images) {
    if (images.command10) return NextEvent::command10;
    if (images.command16) return NextEvent::command16;
    if (images.command13) return NextEvent::command13;
    if (images.command12) return NextEvent::command12;
    return NextEvent::b16;
}

} // namespace zelvoria
