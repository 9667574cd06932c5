// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/game.h"

namespace zelvoria {

// The score screen frmScore and the hall of fame frmHof with its file Hof:
// five entries, best first, each a line with the score as a plain number and
// a line with the name quoted as the save files quote texts; ten lines, each
// ended by CR LF.

inline constexpr const char* kScoreCaption = "Σκορ ";
inline constexpr const char* kScoreB63Tip = "Δες τα καλύτερα σκορ";
inline constexpr const char* kScoreB56Tip = "Έξοδος";
inline constexpr const char* kHofHeading = "Οι καλύτεροι:";
// The caption of frmHof's hidden Command1 once a career has ended.
inline constexpr const char* kThatsAllFolks = "That's all folks!";

// Boxes about the file itself.
inline constexpr const char* kHofTitle = "Οι καλύτεροι:";
inline constexpr const char* kHofWriteFailed =
    "Ο πίνακας με τα καλύτερα σκορ δεν μπόρεσε να αποθηκευτεί.";
inline constexpr const char* kHofOldIntact = "Ο πίνακας που υπήρχε έμεινε όπως ήταν.";
// The whole box of a failed write: what failed, why and what stayed.
std::string hofWriteFailedText(int error);
// The start of the box about a damaged file; the rest says where it was kept.
std::string hofDamagedText(const std::string& keptAs);
inline constexpr const char* kHofDamagedNotKept =
    "Το αρχείο με τα καλύτερα σκορ είναι κατεστραμμένο και δεν μπόρεσε να φυλαχτεί χωριστά. "
    "Δεν άλλαξε τίποτα σε αυτό· βλέπεις τον αρχικό πίνακα.";

struct HofEntry {
    Money score;
    std::string name;
    friend bool operator==(const HofEntry&, const HofEntry&) = default;
};
using HofList = std::array<HofEntry, 5>;

// The five entries delivered with the game (900000 down to 500000).
const HofList& deliveredHof();
// The file's bytes for a list (a line break inside a name becomes a blank).
std::string formatHof(const HofList& list);
// A list from the file's bytes: exactly ten lines (CR LF or LF, the last one
// ended or not), whole scores, quoted names. Anything else gives nullopt.
std::optional<HofList> parseHof(std::string_view bytes);
// The career placed before the first entry with a strictly lower score; the
// old fifth drops out. Unchanged when no entry is lower.
HofList mergeIntoHof(const HofList& list, Money score, const std::string& name);

// MakeHof: writes the delivered file into dir (atomically). False on failure.
bool MakeHof(const std::filesystem::path& dir);

// Where a damaged Hof is kept: Hof.bad, else Hof.bad2, Hof.bad3, ... (the
// first that does not exist yet).
std::filesystem::path hofKeptAsPath(const std::filesystem::path& dir);

// The score screen (from the options screen) and its buttons.
void showscore(Game& g);
// The options screen's b8: the click, then the score so far (showscore).
void optionsScoreClick(Game& g);
void b56Click(Game& g); // exit
void b63Click(Game& g); // the best scores: OnlyHof

// The hall of fame as the file holds it, changing nothing in a sound file. A
// missing file is first written with the delivered entries; a damaged one is
// kept aside, the delivered entries are written and a box says so.
void OnlyHof(Game& g);
// The end of a ten-season career: the farewell, the hall of fame with the
// career merged in, the file rewritten; Command1 marks the end.
void EndOfGame(Game& g);
// The Click of b53: hides the hall of fame; at the end of a career starts the
// credits program and ends the program.
void b53Click(Game& g);

inline const ScoreScreen& scoreScreen(const Game& g) {
    return g.career.score;
}
inline const HofScreen& hofScreen(const Game& g) {
    return g.career.hof;
}

} // namespace zelvoria
