// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "core/game.h"

namespace zelvoria {

// The transfer market and the trainer market of the main screen: buying
// (b1) from cboTransfer, selling (B10) from CboSquad, hiring (b2) from
// cboTrainers and firing (b4) the trainer of CboTrainer.
//
// Ability and price come from the position of the entry in its list, never
// from its text. The lists are edited in place: a bought player or a hired
// trainer leaves a blank entry in its market, a sold player a blank squad
// slot; sold players and fired trainers go to no market. Every refusal and
// every No changes nothing; every completed deal applies the strength rule.

inline constexpr int kTransferMarketSize = 38;
inline constexpr int kTrainerMarketSize = 19;

// The ability of the player at a position of the transfer market; none for a
// position the market never had. His price is the ability * 1.000.000.
std::optional<int> transferAbility(int position);
// The price of the trainer at a position of the trainer market; none for a
// position the market never had. His ability is the price / 1.000.000.
std::optional<Currency> trainerPrice(int position);

inline constexpr std::int64_t kPricePerAbility = 1'000'000;

inline constexpr const char* kBuyTitle = "Αγορά Παίκτη:";
inline constexpr const char* kBuyNoneChosen = "Διάλεξε έναν παίκτη πρώτα!";
inline constexpr const char* kBuySquadFull = "Δεν υπάρχει κενή θέση στην ομάδα!";
inline constexpr const char* kPlayerSaysTitle = "Ο παίκτης λέει:";
inline constexpr const char* kPlayerWantsCash = "Λυπάμαι, αλλά παίρνω μόνο μετρητά!";

inline constexpr const char* kSellTitle = "Πώληση παίκτη:";
inline constexpr const char* kSellNoneChosen = "Πρέπει να διαλέξεις κάποιον πρώτα...";
inline constexpr const char* kSellSquadMinimum =
    "Αν πουλήσεις κι άλλον παίκτη δε θα έχουμε αρκετούς για τον επόμενο αγώνα!";

inline constexpr const char* kHireTitle = "Πρόσληψη προπονητή:";
inline constexpr const char* kHireNoneChosen = "Διάλεξε έναν προπονητή πρώτα!...";
inline constexpr const char* kHireAlreadyOne = "...Μα πρόεδρε, έχουμε ήδη έναν!";
inline constexpr const char* kTrainerSaysTitle = "Ο προπονητής λέει:";
inline constexpr const char* kTrainerWantsCash = "Λυπάμαι, αλλά δέχομαι μόνο μετρητά!";

inline constexpr const char* kFireTitle = "Απόλυση προπονητή:";
inline constexpr const char* kFireQuestion = "Είσαι σίγουρος;";

// The fewest players a squad may keep: no sale below it.
inline constexpr int kMinimumSquad = 13;

// The click of b1: buys the player selected in cboTransfer into the lowest
// empty squad slot. Returns true when the player was bought.
bool buyPlayer(Game& g);
// The click of B10: sells the player selected in CboSquad. Returns true when
// he was sold.
bool sellPlayer(Game& g);
// The click of b2: hires the trainer selected in cboTrainers. Returns true
// when he was hired.
bool hireTrainer(Game& g);
// The click of b4: fires the club's trainer after asking; the question comes
// even without a trainer. Returns true when the answer was Yes.
bool fireTrainer(Game& g);

// The lowest empty squad slot 1..16, none when the squad is full.
std::optional<int> lowestEmptySlot(const GameState& s);

} // namespace zelvoria
