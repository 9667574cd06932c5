// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace zelvoria::ui {

// The files of the data folder the game wanted and could not use: a picture,
// a sound, a piece of music, the help file, the sound module, missing or
// damaged. Each is told once per session: a line on stderr when it is first
// met, and its name in the help window's opening text. The first ones met
// are also shown together in one box (not modal), once per session, a moment
// after the first, when the box is switched on (the program does; tests
// that want it do).
//
// noteMissingFile may be called from any thread.
void noteMissingFile(const QString& file);
// The files noted so far, in the order they were met, each once.
QStringList missingFiles();
// The Greek text that lists them (empty for none).
QString missingFilesText(const QStringList& files);
// Whether the box is shown. Off at the start.
void setMissingFilesBox(bool on);
// For tests: forgets what was noted and told, as in a new session.
void forgetMissingFiles();

} // namespace zelvoria::ui
