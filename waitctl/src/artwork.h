// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QSize>

// The control's pictures, drawn with QPainter at the given device pixel ratio
// so that they stay sharp on scaled screens.
namespace Pellarin::Artwork {

// An hourglass: full on top (0), running (1), run out (2), turning over (3).
inline constexpr QSize kFrameSize{32, 32};
QPixmap frame(int index, qreal ratio);

// A row of four lamps with lamp `number` (1 to 4) lit as a small football.
inline constexpr QSize kIndicatorSize{72, 14};
QPixmap indicator(int number, qreal ratio);

} // namespace Pellarin::Artwork
