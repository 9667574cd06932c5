// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "core/game.h"

namespace zelvoria {

// The autosave: after every completed week, summer camp and European match
// day the game is written to "Autosave" in the folder of the save slots, in
// the slots' format and the same safe way, with its history beside it. It
// never touches Savegame1..Savegame5 or Savenames, and it is removed when
// the career ends. The rules only say that one is due; the shell writes it
// once the main screen is idle, the headless tool after each step.

inline constexpr const char* kAutosaveName = "Autosave";

// "Autosave" in dir.
std::filesystem::path autosaveFile(const std::filesystem::path& dir);

// A completed week, summer camp or European match day: an autosave is due
// (nothing when the game is not autosaved).
void autosaveDue(Game& g);
// Whether one is due and may be written now: the game is autosaved, the
// career goes on and no ending has come.
bool autosavePending(const Game& g);
// Writes the autosave when one is pending, without changing anything in the
// game; the due mark is cleared either way. Returns the Greek error text
// when the write failed (the old autosave is left as it was).
std::optional<std::string> autosaveIfDue(Game& g);
// The career has ended: the autosave and its history are removed, and no
// further one is written.
void careerOver(Game& g);

// What an autosave holds, for the title's Continue: its season, week and the
// file's time.
struct AutosaveInfo {
    int Year = 0;
    int week = 0;
    std::int64_t writtenAt = 0; // seconds since the epoch
};
std::optional<AutosaveInfo> autosaveInfo(const std::filesystem::path& dir);

} // namespace zelvoria
