// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_PIXELS_H
#define KROSSVORD_PIXELS_H

#include <QRect>

#include <cmath>

namespace krossvord::gui {

// The layout is drawn in twips; 15 twips make one pixel at 96 dpi, and Qt scales pixels for HiDPI.
inline constexpr float kTwipsPerPixel = 15.0f;

inline int toPixels(float twips)
{
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

// Both edges are rounded on their own, so edges that meet in twips also meet in pixels.
inline QRect pixelRect(float left, float top, float width, float height)
{
    const int x = toPixels(left);
    const int y = toPixels(top);
    return QRect(x, y, toPixels(left + width) - x, toPixels(top + height) - y);
}

}  // namespace krossvord::gui

#endif
