// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "core/game.h"

namespace zelvoria {

// The save screen frmSave and the load screen frmLoadGame: the chosen slot,
// the five descriptions of Savenames, and the actions behind their buttons.
// The Qt screens draw these models and forward their clicks to them; the
// headless tool loads through the same rebuild.

// Refusals of the save and load screens.
inline constexpr const char* kSaveTitle = "Αποθήκευση";
inline constexpr const char* kLoadTitle = "Ανάκτηση";
inline constexpr const char* kNoSlotToSave =
    "Διάλεξε πρώτα τη θέση στην οποία θα αποθηκευτεί το παιχνίδι.";
inline constexpr const char* kNoSlotToLoad = "Διάλεξε πρώτα ποιο παιχνίδι θα φορτώσεις.";
inline constexpr const char* kEmptySlot =
    "Η θέση αυτή είναι άδεια. Δεν υπάρχει αποθηκευμένο παιχνίδι για να φορτωθεί.";

inline constexpr int kSaveSlots = 5;

// The file of a slot 1..5 in dir, its name matched without regard to case
// ("SAVEGAME3" is slot 3); "Savegame<slot>" in dir when there is none.
std::filesystem::path slotFile(const std::filesystem::path& dir, int slot);
// Whether a slot holds a file, its name matched without regard to case.
bool slotUsed(const std::filesystem::path& dir, int slot);

// What a save file holds, read from the file itself, for the slots' details
// and the title's Continue.
struct SaveSummary {
    enum class State { Empty, Valid, Damaged };
    State state = State::Empty;
    int Year = 0;
    int week = 0;
    int Mypos = 0;
    Money money;
    std::int64_t writtenAt = 0; // the file's time, seconds since the epoch
};
SaveSummary summarizeSave(const std::filesystem::path& file);
// The slot's details in Greek: "Κενή θέση", the damaged file's note, or
// season, week and position on one line, money and the file's local date
// and time on a second.
std::string saveDetailsText(const SaveSummary& summary);
inline constexpr const char* kEmptySlotDetails = "Κενή θέση";
inline constexpr const char* kDamagedSlotDetails = "Το αρχείο δεν διαβάζεται";
// The local date and time of a moment: "13/12/2026 14:05".
std::string localDateTime(std::int64_t secondsSinceEpoch);

// A load followed by its rebuild: the file read into the record with the
// rebuild of the record and the lists (Load), the career's history read from
// the file's side file (or started afresh at the loaded week), then the skin
// rebuild Graf. On failure the game is untouched, Graf does not run and the
// Greek error text is returned.
std::optional<std::string> loadAndRebuild(Game& g, const std::filesystem::path& file);

// What the two screens share: the slot files and Savenames live in dir.
class SaveSlots {
  public:
    explicit SaveSlots(std::filesystem::path dir) : dir_(std::move(dir)) {}

    const std::filesystem::path& dir() const { return dir_; }
    // The chosen slot 1..5, 0 until one is chosen.
    int choise() const { return choise_; }
    // The description beside slot 1..5.
    const std::string& description(int slot) const;

  protected:
    // Temporary files that a game killed in the middle of a save left in the
    // folder are removed first. Savenames is created empty when there is none. An empty file leaves
    // the descriptions as they are; once the file holds the descriptions
    // every slot takes its own, an empty one included, so that a description
    // typed and left unsaved, or cleared by a later save, does not linger.
    void readDescriptions();
    bool validSlot(int slot) const { return slot >= 1 && slot <= kSaveSlots; }

    std::filesystem::path dir_;
    int choise_ = 0;
    std::array<std::string, kSaveSlots> descriptions_{};
};

class SaveScreen : public SaveSlots {
  public:
    using SaveSlots::SaveSlots;

    // Prepares the screen before it is shown: the president's name is the
    // one the record already holds; the descriptions are read from
    // Savenames.
    void ProSave() { readDescriptions(); }
    // The click of Option<slot>: choise = slot. The screen then lets the
    // player type the description of that slot only.
    void chooseSlot(int slot);
    // The player's text in the description box of a slot, on one line.
    void describe(int slot, std::string text);
    // The click of b64: kubi; refused with a box without a chosen slot; the
    // slot saved, then its description set in Savenames (the other four as
    // the file holds them then, under the folder's lock, so that another
    // game's descriptions stay); the save and options screens hidden and the
    // lists redrawn (the writer selects the last entry of each list it
    // reads). A game that cannot be saved is shown in a box saying why, with
    // the old slot and descriptions untouched, and the screen stays; a
    // description that cannot follow its saved game is told in a warning and
    // the screen closes. Returns true when the game was saved.
    bool b64Click(Game& g);
    // The click of b42: kubi; the screen hidden without saving.
    void b42Click(Game& g);
};

class LoadScreen : public SaveSlots {
  public:
    using SaveSlots::SaveSlots;

    // Prepares the screen before it is shown: the descriptions are read from
    // Savenames.
    void ProLoad() {
        fromTitle_ = false;
        readDescriptions();
    }
    // The same, opened from the title screen: the load that follows builds
    // the new-game state it loads into first and leaves the title for the
    // main screen.
    void ProLoadFromTitle() {
        fromTitle_ = true;
        readDescriptions();
    }
    bool fromTitle() const { return fromTitle_; }
    // The click of Option<slot>: choise = slot.
    void chooseSlot(int slot);
    // The click of b37: kubi; refused with a box without a chosen slot or
    // when the slot holds no file; otherwise the wait box is shown and true
    // returned: the caller runs Start once the wait box has had its moment.
    bool b37Click(Game& g);
    // The load after the wait: the load screen hidden, the slot read and
    // rebuilt (loadAndRebuild), the options screen hidden and the main
    // screen redrawn. A file that cannot be read closes the wait box, is
    // shown in a box and brings the load screen back, with the game
    // untouched. Returns true when loaded.
    bool Start(Game& g);
    // The click of b42: kubi; the screen hidden without loading.
    void b42Click(Game& g);

  private:
    bool fromTitle_ = false;
};

// The title screen's Continue: kubi; the wait box when the autosave of dir
// can be loaded (true), a box saying why not otherwise (false).
bool continueClick(Game& g, const std::filesystem::path& dir);
// The load after the wait: the new-game state built (Edit), the autosave
// loaded into it and rebuilt, the title left for the main screen. A file that
// cannot be read closes the wait box and is shown in a box; the title stays.
bool continueAfterWait(Game& g, const std::filesystem::path& dir);
// The title's Load: kubi, the load screen opened over the title.
inline constexpr const char* kNoAutosave = "Δεν υπάρχει αυτόματα αποθηκευμένο παιχνίδι.";

} // namespace zelvoria
