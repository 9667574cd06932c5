// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/game.h"

namespace zelvoria {

// What the main screen's labels show, taken from the record.
struct MainLabels {
    std::string lblTitle;  // the own club's name followed by " F.C"
    std::string lblplay;   // the president's name
    std::string LblWeek;   // week
    std::string lblProb;   // Morale
    std::string lblPower;  // totpower
    std::string LblAmount; // Money, plain digits
};
MainLabels mainLabels(const GameState& s);

// Colours as 0xRRGGBB.
using Rgb = std::uint32_t;
inline constexpr Rgb kWhite = 0xFFFFFF;
inline constexpr Rgb kChampionRow = 0xFFE0C0; // row 1
inline constexpr Rgb kZoneRow = 0xFFFFC0;     // European places and relegation

// The back colour of a row 1..18 of the league table. Row 5 belongs to the
// European places only in the first season; from the second season on it is
// white.
Rgb tableZoneColour(int row, int year);

// The schedule screen: the own club's 34 matches of the season, each as the
// home club's name, " - ", the away club's name.
std::array<std::string, 34> scheduleTexts(const GameState& s);
// The label marked as this week's (0..33), or -1 when the season is over
// and the screen is not shown.
int scheduleCurrentRow(const GameState& s);
inline constexpr Rgb kScheduleCurrentBack = 0xAE0800; // red 174, green 8, blue 0
inline constexpr Rgb kScheduleCurrentText = 0xFFFF00;

} // namespace zelvoria

namespace zelvoria {

// Leaving the game from the options screen.
inline constexpr const char* kQuitQuestion =
    "Θέλεις πραγματικά να αφήσεις αυτό το εξαιρετικό παιχνίδι;";
inline constexpr const char* kQuitFarewell = "Θα επιστρέψω!";

} // namespace zelvoria
