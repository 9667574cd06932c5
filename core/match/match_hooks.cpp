// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/match/live_match.h"
#include "core/match/match_session.h"
#include "core/results/aftermatch.h"
#include "core/season/week_cycle.h"

namespace zelvoria {

// Kept apart from the match itself so that a program that brings its own
// hooks does not need the week cycle and result processing linked in.

MatchHooks standardMatchHooks() {
    MatchHooks hooks;
    hooks.tick = [](Game& g) { Tick(g); };
    hooks.crowdTrack = [](Game& g) { PlSn(g); };
    hooks.aftermatch = [](Game& g) { Aftermatch(g); };
    return hooks;
}

LiveMatch::LiveMatch(Game& g, DressingRooms& rooms) : LiveMatch(g, rooms, standardMatchHooks()) {}

MatchSession::MatchSession(Game& g) : MatchSession(g, standardMatchHooks()) {}

} // namespace zelvoria
