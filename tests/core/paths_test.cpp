// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/paths.h"

#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

using zelvoria::resolveNoCase;

TEST(ResolveNoCase, MatchesEveryComponentInAnyCase) {
    TempDir dir;
    const auto onDisk = dir.write("sound/SHOOT.wav");
    for (const char* asked : {"sound/SHOOT.wav", "Sound/Shoot.Wav", "SOUND/shoot.WAV"}) {
        SCOPED_TRACE(asked);
        const auto found = resolveNoCase(dir.path(), asked);
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(*found, onDisk);
    }
}

TEST(ResolveNoCase, PrefersTheExactNameOverOtherCases) {
    TempDir dir;
    dir.write("Sound/KUBI.WAV");
    const auto exact = dir.write("Sound/Kubi.wav");
    dir.write("Sound/kubi.wav");
    EXPECT_EQ(resolveNoCase(dir.path(), "Sound/Kubi.wav"), exact);
    // No exact entry: the first in name order, so the choice never depends on
    // the order the folder happens to list its entries in.
    EXPECT_EQ(resolveNoCase(dir.path(), "Sound/KUBI.wav"), dir.path() / "Sound/KUBI.WAV");
}

TEST(ResolveNoCase, NothingWhenAComponentIsMissing) {
    TempDir dir;
    dir.write("Sound/goal.wav");
    EXPECT_FALSE(resolveNoCase(dir.path(), "Sound/goals.wav"));
    EXPECT_FALSE(resolveNoCase(dir.path(), "Music/goal.wav"));
    EXPECT_FALSE(resolveNoCase(dir.path() / "absent", "Sound/goal.wav"));
}
