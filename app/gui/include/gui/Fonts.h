// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_FONTS_H
#define KROSSVORD_FONTS_H

#include <QFont>

namespace krossvord::gui {

// Maps the layout's Windows font names onto the metric-compatible faces installed on Linux
// (Liberation, then DejaVu). Call once, before the window is built.
void installFontSubstitutions();

// The grid cells: large bold italic serif letters.
QFont cellFont();

// The number markers and the clue numbers: small bold digits.
QFont numberFont();

// The window's standard font, used by the buttons, the check box and the clue boxes.
QFont standardFont();

}  // namespace krossvord::gui

#endif
