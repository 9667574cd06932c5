// SPDX-License-Identifier: GPL-3.0-or-later
#include <pellarin/wait.h>

#include <QApplication>

// Exits 0 when a Wait from the installed library can be placed and ticked.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget form;
    auto* wait = new Pellarin::Wait(&form);
    wait->tick();
    const bool ok = wait->frameIndex() == 1 && wait->visibleIndicator() == 1 &&
                    Pellarin::Wait::liveInstances() == 1;
    return ok ? 0 : 1;
}
