// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include "core/game.h"

namespace zelvoria {

// Who plays a button's click cue.
//
// Every button click plays the click cue `kubi` first. The cue belongs to
// the rules, so the core plays it: the core entry point that a click calls
// plays `kubi` as its first step (b16Click, FinanceScreen::leave,
// SaveScreen::b64Click, ...), and the order of the cues is tested in the
// core. The ui never plays `kubi` itself. A button with no rule of its own
// calls one of the entries below: openScreen or closeScreen for a button
// that only moves between screens, kubi alone for a click whose further
// steps belong to the ui (the music switch, the quit dialogue).

// The click cue.
void kubi(Game& g);
// The click of a button that opens a screen: kubi, then the screen shown.
void openScreen(Game& g, Screen screen);
// The click of a button that closes a screen: kubi, then the screen hidden.
void closeScreen(Game& g, Screen screen);

// Leaving the game during a career (the options screen's exit, after its
// click, and the main screen's close box): asks whether the player really
// leaves; on Yes the farewell cue and box. True when the game is to end;
// a No changes nothing.
bool quitGame(Game& g);

// The title screen as it loads: the title music, salsa.
void titleLoad(Game& g);

// The options screen frmOptions (its b8, the score, is optionsScoreClick of
// the hall of fame). b6: the click, the music switched (the sound layer's
// own switch, turned by the caller's toggle), the options screen hidden.
// b9: the click, then quitGame; true when the game is to end.
void optionsMusicClick(Game& g, const std::function<void()>& toggle);
bool optionsQuitClick(Game& g);

// The choice groups (option buttons, marks, slots) make no sound: choosing
// a ticket price, a loan, a camp, a lawyer or a bribe, or a save slot only
// changes the choice.

} // namespace zelvoria
