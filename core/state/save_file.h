// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/game.h"

namespace zelvoria {

// The save slot format: Savegame1..Savegame5 and Savenames in the current
// directory, CRLF text lines, one field per line. Texts are UTF-8 inside
// double quotes; a double quote inside a text is written twice ("") and read
// back as one. Slot and description files are found without regard to case.

// The Greek texts the caller shows in an error box.
inline constexpr const char* kSaveNoSlot = "Διάλεξε πρώτα μια θέση.";
inline constexpr const char* kSaveFileMissing = "Το αρχείο αποθήκευσης δεν υπάρχει.";
inline constexpr const char* kSaveFileUnreadable = "Το αρχείο αποθήκευσης δεν μπορεί να διαβαστεί.";
inline constexpr const char* kSaveFileCorrupt =
    "Το αρχείο αποθήκευσης είναι κατεστραμμένο ή ελλιπές.";
inline constexpr const char* kSaveWriteFailed = "Το παιχνίδι δεν μπόρεσε να αποθηκευτεί.";
inline constexpr const char* kSaveNotStorable =
    "Το παιχνίδι έχει τιμές που δεν χωρούν στο αρχείο αποθήκευσης.";
inline constexpr const char* kSavenamesWriteFailed =
    "Οι περιγραφές των θέσεων δεν μπόρεσαν να αποθηκευτούν.";
// What a failed write left as it was.
inline constexpr const char* kOldSaveIntact =
    "Ό,τι ήταν ήδη αποθηκευμένο σε αυτή τη θέση έμεινε ανέγγιχτο.";
inline constexpr const char* kDescriptionNotSaved =
    "Το παιχνίδι αποθηκεύτηκε, αλλά η περιγραφή της θέσης δεν μπόρεσε να αποθηκευτεί.";
inline constexpr const char* kOldDescriptionsIntact =
    "Οι περιγραφές που υπήρχαν έμειναν όπως ήταν.";
// The whole box of a failed save and of a description that could not follow
// its saved game: what failed, why (in Greek) and what stayed as it was.
std::string saveWriteFailedText(int error);
std::string descriptionNotSavedText(int error);

// "Savegame<slot>" in dir.
std::filesystem::path slotPath(const std::filesystem::path& dir, int slot);

// Writes the slot file through the safe writer (core/state/safe_file.h). Sets
// Homepoints = awaypoints = 0 and UefaTurn by the draw-screen stage, selects
// the last entry of each list read, as the writer always has. Returns an
// error text (Greek) on failure, nullopt on success; a failed save changes
// nothing in memory.
std::optional<std::string> save(Game& g, const std::filesystem::path& dir, int slot);

// Reads the slot file into a fresh record; only a whole, well formed file
// replaces the game in memory and runs the load rebuild (phone list, table,
// group table, opponent of the week, week-1 row, the hostile referee of a
// double champion). On failure the game is untouched and the Greek error text
// is returned.
std::optional<std::string> Load(Game& g, const std::filesystem::path& dir, int slot);

// The same for any file path (the headless tool). The path is taken as given.
std::optional<std::string> saveToFile(Game& g, const std::filesystem::path& file);
std::optional<std::string> loadFromFile(Game& g, const std::filesystem::path& file);

// The bytes a save would write now, or nullopt when the game holds a value
// the format cannot carry (an Integer outside 16 bits, a negative list count,
// a line break inside a text, a Single that is not finite). Changes nothing.
std::optional<std::string> formatSave(const Game& g);

// The European draw screen (1..5 for frmUefa1..frmUefa5) whose captions form
// the tail of the file, by week and nextEurope.
int tailDrawStage(int week, int nextEurope);
// UefaTurn as the writer sets it (differs from the tail's screen in weeks 5,
// 12 and 19 with a drawn opponent) and as the loader sets it (5 in week 28
// whatever nextEurope is).
int uefaTurnOnSave(int week, int nextEurope);
int uefaTurnOnLoad(int week, int nextEurope);

// Savenames: five descriptions, slot 1 first. A missing file or missing
// records give empty texts; reading stops at the first record that is not a
// quoted text. When the file holds more than five records, later passes of
// five overwrite earlier ones, as the load and save screens read it.
std::array<std::string, 5> readSavenames(const std::filesystem::path& dir);
// Writes all five descriptions, under the folder's lock.
std::optional<std::string> writeSavenames(const std::filesystem::path& dir,
                                          const std::array<std::string, 5>& names);
// Sets the description of one slot 1..5 and leaves the other four as the file
// holds them at that moment: read, changed and written under the folder's
// lock, so that two games saving at once keep each other's descriptions.
std::optional<std::string> writeSavename(const std::filesystem::path& dir, int slot,
                                         const std::string& text);

// The format's pieces that other files of the game share (the hall of fame):
// a text in double quotes with an inner double quote doubled, and its reader
// (nullopt unless the line is exactly one such text in valid UTF-8).
std::string quoteText(const std::string& text);
std::optional<std::string> unquoteText(std::string_view line);
// Writes bytes over `file` through the safe writer (core/state/safe_file.h).
// False on failure, the old file untouched.
bool writeFileAtomically(const std::filesystem::path& file, const std::string& bytes);
// The file `name` in dir, matched without regard to case; dir/name when no
// such file exists.
std::filesystem::path fileInDir(const std::filesystem::path& dir, const std::string& name);

} // namespace zelvoria
