// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Symbols of libPellarin that hosts may use; everything else stays hidden.
#if defined(PELLARIN_BUILDING_LIBRARY)
#define PELLARIN_EXPORT __attribute__((visibility("default")))
#else
#define PELLARIN_EXPORT
#endif
