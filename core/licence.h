// SPDX-License-Identifier: GPL-3.0-or-later
// The project's licence as the programs state it: the version output of the
// game and the headless tool, the credits and the help's about section all
// name the same terms.
#pragma once

#include <string>
#include <string_view>

namespace zelvoria {

// The licence's SPDX identifier.
inline constexpr std::string_view kLicenceId = "GPL-3.0-or-later";

inline constexpr std::string_view kCopyrightLine = "Copyright (C) 2026 Zelvoria developers";

// The lines a program prints below its name and version.
inline constexpr std::string_view kLicenceNotice =
    "License GPLv3+: GNU GPL version 3 or later <https://www.gnu.org/licenses/gpl-3.0.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

// The answer to --version: "<program> <version>", the copyright line and the
// licence notice, each ending with a line break.
inline std::string versionText(std::string_view program, std::string_view version) {
    std::string text;
    text.append(program).append(" ").append(version).append("\n");
    text.append(kCopyrightLine).append("\n");
    text.append(kLicenceNotice);
    return text;
}

} // namespace zelvoria
