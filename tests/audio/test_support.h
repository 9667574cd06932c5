// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "audio/channel_backend.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

namespace zelvoria::audio {
// Readable modes in failure messages.
inline void PrintTo(ChannelMode mode, std::ostream* out) {
    *out << modeName(mode);
}
} // namespace zelvoria::audio
