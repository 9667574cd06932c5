// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace zelvoria {

// The game names its files without regard to case ("Shoot.Wav", "\Sound"),
// while the disk may be case-sensitive. Finds base/relative where every
// component of `relative` is matched exactly if that entry exists, else by
// an entry of the same name in other letter case (ASCII letters; the first
// in name order if several differ only in case). `base` itself is taken as
// given. Returns nothing if some component has no match.
std::optional<std::filesystem::path> resolveNoCase(const std::filesystem::path& base,
                                                   const std::filesystem::path& relative);

// The player's own folder for saves and the hall of fame: xdgDataHome/zelvoria
// when that variable names an absolute path (the XDG rule: anything else is
// ignored), else home/.local/share/zelvoria. Nothing when neither is usable.
// Either argument may be null (the variable is unset).
std::optional<std::filesystem::path> userDataDir(const char* xdgDataHome, const char* home);

// Creates `dir` and its parents when missing and makes it the current
// directory. Returns the reason, in Greek, when either fails.
std::optional<std::string> enterDir(const std::filesystem::path& dir);

} // namespace zelvoria
