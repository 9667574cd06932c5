// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the seed corpus of the description and hall-of-fame readers with
// the game's own writers: corpus_writer DIR fills DIR/savenames and DIR/hof.
// The save-slot corpus comes from zelvoria-sim (new-game, soak --workdir).

#include <cstdio>
#include <filesystem>
#include <string>

#include "core/career/hall_of_fame.h"
#include "core/state/save_file.h"

using namespace zelvoria;
namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: corpus_writer DIR\n");
        return 1;
    }
    const fs::path out = argv[1];
    const fs::path names = out / "savenames";
    const fs::path hof = out / "hof";
    fs::create_directories(names);
    fs::create_directories(hof);

    const std::array<std::string, 5> samples[] = {
        {"", "", "", "", ""},
        {"Πρώτη σεζόν", "Πριν τον τελικό", "", "Με δάνειο, 3η θέση", "5"},
        {"Ο \"μεγάλος\" αγώνας", "a,b,c", "\"", "😀 Κύπελλο", std::string(300, 'x')},
    };
    int k = 0;
    for (const auto& sample : samples) {
        const fs::path scratch = out / "scratch";
        fs::create_directories(scratch);
        if (writeSavenames(scratch, sample)) return 2;
        fs::rename(fileInDir(scratch, "Savenames"), names / ("written" + std::to_string(++k)));
        fs::remove_all(scratch);
    }

    if (!MakeHof(hof)) return 2;
    fs::rename(hof / "Hof", hof / "delivered");
    HofList merged = mergeIntoHof(deliveredHof(), 950'000, "Πρόεδρος \"Ο Μέγας\"");
    merged = mergeIntoHof(merged, 650'000, "Νίκη, ισοπαλία, ήττα 😀");
    if (!writeFileAtomically(hof / "merged", formatHof(merged))) return 2;
    return 0;
}
