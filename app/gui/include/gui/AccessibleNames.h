#ifndef KROSSVORD_ACCESSIBLENAMES_H
#define KROSSVORD_ACCESSIBLENAMES_H

#include "state/MarkedWords.h"

#include <QString>

#include <vector>

// Russian names for screen readers; rows, columns and clues are counted from 1 for the user.
namespace krossvord::app {

// Cell index 0..224, its caption and the numbered words that start on it.
QString cellAccessibleName(int index, const QString &caption, const std::vector<MarkedWord> &words);
QString markerAccessibleName(const QString &caption);
QString clueNumberAccessibleName(const QString &caption);
// Clue index 0..34.
QString clueBoxAccessibleName(int index);
QString paletteAccessibleName(const QString &letter);
// The frame that holds the palette's buttons.
QString paletteFrameAccessibleName();
// The window's description: the mode and the chosen palette letter.
QString windowAccessibleDescription(bool guessMode, const QString &chosenLetter);

}  // namespace krossvord::app

#endif
