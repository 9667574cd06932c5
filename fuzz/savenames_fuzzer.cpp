// SPDX-License-Identifier: GPL-3.0-or-later
// The reader of the slot descriptions given any bytes: it never fails, never
// changes the file, and what it read is written and read back unchanged.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/state/save_file.h"
#include "fuzz_support.h"

using namespace zelvoria;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const auto& dir = fuzz::scratchDir();
    const auto file = dir / "Savenames";
    fuzz::writeBytes(file, bytes);

    const std::array<std::string, 5> names = readSavenames(dir);
    fuzz::require(fuzz::readBytes(file) == bytes, "reading leaves the file as it was");

    const auto other = dir / "again";
    std::filesystem::create_directories(other);
    fuzz::require(!writeSavenames(other, names), "what was read can be written");
    fuzz::require(readSavenames(other) == names, "what was written reads back the same");
    return 0;
}
