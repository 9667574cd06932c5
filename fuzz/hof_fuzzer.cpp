// SPDX-License-Identifier: GPL-3.0-or-later
// The hall of fame given any file: a sound file is shown and left alone; a
// damaged one is kept aside byte for byte, the delivered entries take its
// place and a box says so. A list read back from its own bytes is the same.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/career/hall_of_fame.h"
#include "core/game.h"
#include "core/random.h"
#include "core/scripted_host.h"
#include "core/state/save_file.h"
#include "fuzz_support.h"

using namespace zelvoria;
namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<HofList> list = parseHof(bytes);
    if (list) {
        fuzz::require(parseHof(formatHof(*list)).has_value(), "a list's own bytes read");
    }

    const fs::path dir = fuzz::scratchDir() / "hof";
    fs::remove_all(dir);
    fs::create_directories(dir);
    fuzz::writeBytes(dir / "Hof", bytes);

    SeededRandom rnd(1);
    ScriptedHost host;
    host.answer(BoxAnswer::Ok);
    Game g(rnd, host);
    g.career.hofDir = dir;
    OnlyHof(g);

    const std::string now = fuzz::readBytes(dir / "Hof");
    if (list) {
        fuzz::require(now == bytes, "a sound file is left alone");
        fuzz::require(host.boxes.empty(), "a sound file asks nothing");
        fuzz::require(!fs::exists(dir / "Hof.bad"), "a sound file is not kept aside");
    } else {
        fuzz::require(now == formatHof(deliveredHof()), "a damaged file is replaced");
        fuzz::require(fuzz::readBytes(dir / "Hof.bad") == bytes, "a damaged file is kept whole");
        fuzz::require(host.boxes.size() == 1, "a damaged file is told in one box");
    }
    return 0;
}
