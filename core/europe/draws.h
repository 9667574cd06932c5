// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "core/game.h"

namespace zelvoria {

// The knockout draws of the European competitions. Each stage pairs the
// first half of its pool list with the second half; tie 1 is always the own
// club's, and every other tie is decided at once by the clubs' strengths and
// a throw of the dice. The pairs are written to the stage's draw screen
// (g.lists.drawCaptions[stage], Label2(1..2 * Half)); the winners, the own
// club first, fill the other pool list for the next stage.

// Stage 1 (32 clubs, List1 -> List2), drawn at the end of the season.
void Uefa(Game& g);
// Stage 2 (16 clubs, List2 -> List1).
void UefaT2(Game& g);
// The quarter-finals (8 clubs, List1 -> List2).
void UefaT3(Game& g);
// The semi-finals (4 clubs, List2 -> List1).
void UefaT4(Game& g);
// The final: the own club against the second entry of List1; shows frmUefa5.
void UefaT5(Game& g);
// The next stage once the own club has gone through, chosen by Eurolist and
// the week; nothing out of Europe.
void Eurodraw(Game& g);

// The screen of a stage and back.
Screen drawScreen(int stage);
// Label1 of a draw screen: the competition's title.
std::string drawScreenTitle(const GameState& s, int stage);
// Label3 of a draw screen: the weeks of its matches.
std::string drawScreenWeeks(int stage);
// The own club's opponent on a stage's draw screen, Label2(Half + 1).
const std::string& drawnOpponent(const Game& g, int stage);

// The Click of b8: the draw screen of the current stage; an error box out of
// Europe.
void b8Click(Game& g);
// The spy of the draw screens (b70): the strength of the current opponent
// for 5.000.000.
void ScoutFun(Game& g);

} // namespace zelvoria
