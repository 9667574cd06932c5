// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "core/game.h"
#include "core/money.h"

namespace zelvoria {

// The stadium screen frmStadium and the works that improve the ground. The
// condition runs 40, 50, ... 90 and each step adds 5.000 seats; the skin of
// every screen follows it.

inline constexpr const char* kStadiumTitle = "Γήπεδο";
inline constexpr const char* kStadiumRuined =
    "Πρόεδρε το γήπεδο μας είναι σε μαύρα χάλια! Τώρα που είμαστε πια στην πρώτη κατηγορία θα "
    "ήταν καλό να το βελτιώσουμε λίγο. Η δύναμη της ομάδας θα αυξηθεί και θα είμαστε σε θέση να "
    "φιλοξενήσουμε περισσότερους φιλάθλους. Αν συμφωνείς πάτησε το κουμπί 'Βελτίωση Γηπέδου'!";
inline constexpr const char* kStadiumPoor =
    "Πρόεδρε το γήπεδο μας είναι σε κακή κατάταση! Θα ήταν καλό να το βελτιώσουμε λίγο. Αν "
    "συμφωνείς πάτησε το κουμπί 'Βελτίωση Γηπέδου'!";
inline constexpr const char* kWorksTitle = "Βελτίωση γηπέδου";
inline constexpr const char* kWorksBest =
    "Αυτό είναι το καλύτερο που μπορούμε να κάνουμε! Δεν είναι το Γουέμπλεϊ ξέρεις!";
inline constexpr const char* kWorksNoCash = "Δεν έχεις αρκετά λεφτά!";

inline constexpr int kBestCondition = 90;
inline constexpr int kConditionStep = 10;
inline constexpr std::int64_t kSeatsPerStep = 5000;

// The price of the next improvement from a condition of 40, 50, 60, 70 or
// 80; none from 90 on (or from a condition the works never leave).
std::optional<Currency> worksPrice(int condition);
// "Αυτό θα σου κοστίσει 10.000.000!"
std::string worksQuestion(Currency price);

// What the stadium screen's labels show, in plain digits.
struct StadiumLabels {
    std::string lblCondition; // condition
    std::string LblSeats;     // seats
};
StadiumLabels stadiumLabels(const GameState& s);

// The click of b20: the click cue, the stadium screen shown, then a word
// about the ground when it stands at 40 or at 50.
void b20Click(Game& g);

// The improvement. Refused at the best condition (no price is asked), on a
// No to the price and when the cash is short; otherwise the works are paid,
// the condition rises by ten, the seats by 5.000, the strength rule runs and
// the wait box is shown: returns true, and the caller runs Timer1 after the
// wait box has had its moment (about a second).
bool FixStadium(Game& g);
// The click of b41: the click cue, then FixStadium.
bool b41Click(Game& g);
// The one-shot timer after the works: the skin rebuilt for the new condition
// (Graf), which hides the stadium screen with the main screen.
void Timer1(Game& g);

} // namespace zelvoria
