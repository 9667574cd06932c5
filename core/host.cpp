// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/host.h"

namespace zelvoria {

// Ok and OkCancel answer Ok; YesNo and YesNoCancel answer Yes; the last return covers a value
// outside the enum.
BoxAnswer firstButton(BoxButtons buttons) {
    switch (buttons) {
    case BoxButtons::Ok:
    case BoxButtons::OkCancel:
        return BoxAnswer::Ok;
    case BoxButtons::YesNo:
    case BoxButtons::YesNoCancel:
        return BoxAnswer::Yes;
    }
    return BoxAnswer::Ok;
}

BoxAnswer NullHost::box(Question, BoxIcon, BoxButtons buttons, const std::string&,
                        const std::string&) {
    // With OkCancel this confirms, so a headless run always plays the European fixture.
    return firstButton(buttons);
}

} // namespace zelvoria
