// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/money.h"

namespace zelvoria {

struct Game;

// The career's history: one row per league week played and one per season
// that ended, kept beside the record for the career being played. It is no
// part of the record: it is saved in a small side file of its own beside a
// slot (docs/HISTORY.md) and never changes a rule.

// A league week, as it stood once the week was over.
struct HistoryWeek {
    int Year = 0;
    int week = 0;  // the week played, 1..34
    int Mypos = 0; // the table row after the week
    int points = 0;
    int myscor = 0; // the match's score
    int vsscor = 0;
    Money money; // after the week's bills and dues
    int Morale = 0;
    int totpower = 0;
    friend bool operator==(const HistoryWeek&, const HistoryWeek&) = default;
};

// Where a season took the club in Europe.
enum class EuropeanRun : int {
    None = 0,            // no European match this season
    ChampionsLeague = 1, // played in the Champions League
    UefaCup = 2,         // played in the UEFA cup
};

// A season that ended.
struct HistorySeason {
    int Year = 0;
    int Mypos = 0; // final position
    int points = 0;
    int ChaWon = 0; // league titles, Champions League and UEFA cups so far
    int ChaLeWon = 0;
    int UefaWon = 0;
    EuropeanRun europe = EuropeanRun::None;
    int europeanMatches = 0; // European match days played in the season
    bool europeanTrophy = false;
    Money Gamescore; // after the season's awards
    friend bool operator==(const HistorySeason&, const HistorySeason&) = default;
};

struct CareerHistory {
    std::vector<HistoryWeek> weeks;
    std::vector<HistorySeason> seasons;
    // The European run of the season being played, until its season row.
    EuropeanRun europe = EuropeanRun::None;
    int europeanMatches = 0;
    friend bool operator==(const CareerHistory&, const CareerHistory&) = default;
};

// The week just played, recorded by the weekly turnover once the week has
// advanced (Money, Morale and totpower as they stand then); `moneyAfterDues`
// updates the last row once the dues have been collected.
void recordWeek(Game& g);
void recordMoneyAfterDues(Game& g);
// A European match day played: which competition, one more match.
void recordEuropeanMatch(Game& g, EuropeanRun competition);
// The season's row, at the settlement of week 35, before the European place
// of the next season is set.
void recordSeason(Game& g);

// Greek text of a season's European run for the table of seasons:
// "—", "Champions League (6 αγώνες)", "Κύπελλο UEFA: κατάκτηση", ...
std::string europeanRunText(const HistorySeason& season);

// The side file of a slot or of the autosave: "<file>.history".
std::filesystem::path historyFileFor(const std::filesystem::path& saveFile);

// The side file's bytes for a history that belongs to the save file whose
// bytes hash to `game` (fingerprint()).
std::string formatHistory(const CareerHistory& history, std::uint64_t game);
// Reads a side file's bytes: the history and the fingerprint of the game it
// belongs to; nothing when the bytes are not a whole, well formed history.
struct HistoryFile {
    std::uint64_t game = 0;
    CareerHistory history;
};
std::optional<HistoryFile> parseHistory(std::string_view bytes);

// The fingerprint of a save file's bytes (64-bit FNV-1a).
std::uint64_t fingerprint(std::string_view bytes);

// Writes the history beside the save file just written (the same safe way,
// a temporary file renamed over the old one); the fingerprint is taken of
// the save file as it stands on the disk. Returns an error text (Greek) on
// failure.
std::optional<std::string> writeHistoryBeside(const Game& g, const std::filesystem::path& saveFile);
// After a load of saveFile: the history of its side file when the side file
// belongs to that file's game; otherwise (missing, damaged, another game's)
// an empty history that starts at the loaded week. Never fails.
void readHistoryBeside(Game& g, const std::filesystem::path& saveFile);

} // namespace zelvoria
