// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/paths.h"

#include <cerrno>

#include "core/state/safe_file.h"

#include <algorithm>
#include <string>
#include <system_error>

namespace zelvoria {

namespace {

// Only ASCII letters are folded, so bytes of other characters must match exactly.
char lowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalNoCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return lowerAscii(x) == lowerAscii(y);
           });
}

// The entry of `dir` named `name` in any letter case, the smallest such name
// if there are several.
std::optional<std::filesystem::path> findInDir(const std::filesystem::path& dir,
                                               const std::string& name) {
    std::error_code ec;
    std::filesystem::directory_iterator it(dir, ec);
    if (ec) return std::nullopt;
    std::optional<std::string> best;
    // An iteration error ends the scan, and any match found so far is kept. Byte order decides
    // between variants: "SHOOT.WAV" comes before "Shoot.wav".
    for (const auto end = std::filesystem::directory_iterator(); it != end; it.increment(ec)) {
        if (ec) break;
        const std::string entry = it->path().filename().string();
        if (equalNoCase(entry, name) && (!best || entry < *best)) best = entry;
    }
    if (!best) return std::nullopt;
    return dir / *best;
}

} // namespace

std::optional<std::filesystem::path> resolveNoCase(const std::filesystem::path& base,
                                                   const std::filesystem::path& relative) {
    std::filesystem::path current = base;
    // Each resolved component becomes the directory where the next one is looked up.
    for (const auto& part : relative) {
        const std::string name = part.string();
        // Empty components from a trailing separator, and ".", leave current unchanged.
        if (name.empty() || name == ".") continue;
        std::error_code ec;
        const std::filesystem::path exact = current / part;
        // ".." is taken literally. An exact entry wins over case variants. An error from exists
        // counts as absent and falls through to the scan.
        if (name == ".." || std::filesystem::exists(exact, ec)) {
            current = exact;
            continue;
        }
        const auto found = findInDir(current, name);
        if (!found) return std::nullopt;
        current = *found;
    }
    std::error_code ec;
    // This covers what the loop did not check: the base itself when relative is empty, or the
    // result of a "..".
    if (!std::filesystem::exists(current, ec)) return std::nullopt;
    return current;
}

std::optional<std::filesystem::path> userDataDir(const char* xdgDataHome, const char* home) {
    // An empty or relative value counts as unset, as a null does.
    const auto absolute = [](const char* value) {
        return value && *value && std::filesystem::path(value).is_absolute();
    };
    if (absolute(xdgDataHome)) return std::filesystem::path(xdgDataHome) / "zelvoria";
    if (absolute(home)) return std::filesystem::path(home) / ".local" / "share" / "zelvoria";
    return std::nullopt;
}

std::optional<std::string> enterDir(const std::filesystem::path& dir) {
    std::error_code ec;
    // create_directories succeeds when dir already exists. The current directory changes only
    // after dir is in place.
    std::filesystem::create_directories(dir, ec);
    if (!ec) std::filesystem::current_path(dir, ec);
    if (!ec) return std::nullopt;
    // In Greek, as the box that shows it: never the system's English text.
    if (ec.value() == EEXIST || ec.value() == ENOTDIR) {
        return std::string("στη θέση του φακέλου υπάρχει αρχείο");
    }
    return writeFailureReason(ec.value());
}

} // namespace zelvoria
