// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/career/career.h"
#include "core/host.h"
#include "core/random.h"
#include "core/state/game_state.h"
#include "core/state/lists.h"
#include "core/state/screen_state.h"

namespace zelvoria {

// One running game: the record, the main screen's lists, the game's one
// stream of chance and the port to the outside world. Every rule of the game
// is a procedure that takes a Game&.
struct Game {
    Game(Random& random, Host& port) : rnd(&random), host(&port) {}

    GameState s;
    Lists lists;
    WeekScreens screens;
    Career career;
    Random* rnd;
    Host* host;
};

} // namespace zelvoria
