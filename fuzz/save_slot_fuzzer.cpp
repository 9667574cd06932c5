// SPDX-License-Identifier: GPL-3.0-or-later
// The save-slot reader given any bytes: a slot either loads or is refused
// with a message; a refusal leaves the game in memory as it was, and neither
// leaves the file changed. A slot that loads can be saved again, and that
// file loads back to the same bytes.

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/game.h"
#include "core/host.h"
#include "core/random.h"
#include "core/setup/default_world.h"
#include "core/setup/new_game.h"
#include "core/state/save_file.h"
#include "fuzz_support.h"

using namespace zelvoria;

namespace {

// A new game, made once and copied for each input.
const Game& newGame() {
    static SeededRandom rnd(1);
    static NullHost host;
    static const Game g = [] {
        Game made(rnd, host);
        Edit(made);
        acceptWelcome(made, WelcomeChoice{}, "");
        return made;
    }();
    return g;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const auto& dir = fuzz::scratchDir();
    fuzz::writeBytes(slotPath(dir, 1), bytes);

    Game g = newGame();
    const std::optional<std::string> before = formatSave(g);
    fuzz::require(before.has_value(), "a new game can be saved");

    const std::optional<std::string> refused = Load(g, dir, 1);
    fuzz::require(fuzz::readBytes(slotPath(dir, 1)) == bytes, "the slot file is left as it was");
    if (refused) {
        fuzz::require(!refused->empty(), "a refusal says why");
        fuzz::require(formatSave(g) == before, "a refused slot leaves the game alone");
        return 0;
    }
    const std::optional<std::string> saved = formatSave(g);
    fuzz::require(saved.has_value(), "a loaded slot can be saved again");
    fuzz::writeBytes(slotPath(dir, 2), *saved);
    Game again = newGame();
    fuzz::require(!Load(again, dir, 2), "a saved slot loads");
    fuzz::require(formatSave(again) == saved, "a saved slot loads back to the same bytes");
    return 0;
}
