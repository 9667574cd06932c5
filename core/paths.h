#pragma once

#include <filesystem>
#include <optional>

namespace zelvoria {

// The game names its files without regard to case ("Shoot.Wav", "\Sound"),
// while the disk may be case-sensitive. Finds base/relative where every
// component of `relative` is matched exactly if that entry exists, else by
// an entry of the same name in other letter case (ASCII letters; the first
// in name order if several differ only in case). `base` itself is taken as
// given. Returns nothing if some component has no match.
std::optional<std::filesystem::path> resolveNoCase(const std::filesystem::path& base,
                                                   const std::filesystem::path& relative);

} // namespace zelvoria
