// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/state/load_checks.h"

namespace zelvoria {

namespace {

bool within(int v, int low, int high) {
    return v >= low && v <= high;
}

// The European pools halve with each stage: 32, 16, 8, 4, 2 clubs, and the
// Champions League starts its knockout pool at 8. A draw pairs the pool's
// halves on screens of at most 32 rows.
bool europeanPool(int n) {
    return n == 32 || n == 16 || n == 8 || n == 4 || n == 2;
}

} // namespace

std::optional<std::string_view> impossibleCount(const GameState& s) {
    // 35 is the finished season, waiting for its end; nothing continues
    // from any other week.
    if (!within(s.week, 1, 35)) return "week";
    if (!within(s.Year, 1, 10)) return "Year";
    // This week's opponent names a club and its table row.
    if (!within(s.opon, 1, 17)) return "opon";
    if (!within(s.Mypos, 1, 18)) return "Mypos";
    for (int club = 1; club <= 17; ++club) {
        // 0 until the season's first table.
        if (!within(s.TeamPos[static_cast<std::size_t>(club)], 0, 18)) return "TeamPos";
    }
    for (int club = 1; club <= 4; ++club) {
        if (!within(s.GroupPos[static_cast<std::size_t>(club)], 0, 4)) return "GroupPos";
    }
    if (!within(s.Players, 0, kSquadSize)) return "Players";
    if (!within(s.LTNAM, 0, kLargestTransferList)) return "LTNAM";
    if (!within(s.LCNAM, 0, kLargestTrainerMarket)) return "LCNAM";
    if (!europeanPool(s.Eurolist)) return "Eurolist";
    // Legs of a tie (0, 1) or group matches played (0..5) before the next.
    if (!within(s.Leg, 0, 5)) return "Leg";
    // The prepared group used last: none yet, or one of the five.
    if (!within(s.Eurokase, 0, 5)) return "Eurokase";
    // The president's face, one of six pictures.
    if (!within(s.MMMM, 0, 5)) return "MMMM";
    return std::nullopt;
}

} // namespace zelvoria
