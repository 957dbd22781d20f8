// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_ACCESSIBLENAMES_H
#define KROSSVORD_ACCESSIBLENAMES_H

#include <QString>

// Russian names for screen readers; clues are counted from 1 for the user. The grid's cells
// speak through state/SpokenTexts.h.
namespace krossvord::gui {

QString markerAccessibleName(const QString &caption);
QString clueNumberAccessibleName(const QString &caption);
// Clue index 0..34.
QString clueBoxAccessibleName(int index);
QString paletteAccessibleName(const QString &letter);
// The frame that holds the palette's buttons.
QString paletteFrameAccessibleName();
// The window's description: the mode and the chosen palette letter.
QString windowAccessibleDescription(bool guessMode, const QString &chosenLetter);

}  // namespace krossvord::gui

#endif
