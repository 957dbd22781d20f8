#ifndef KROSSVORD_ACCESSIBLENAMES_H
#define KROSSVORD_ACCESSIBLENAMES_H

#include <QString>

// Russian names for screen readers; rows, columns and clues are counted from 1 for the user.
namespace krossvord::app {

// Cell index 0..224 and its caption.
QString cellAccessibleName(int index, const QString &caption);
QString markerAccessibleName(const QString &caption);
QString clueNumberAccessibleName(const QString &caption);
// Clue index 0..34.
QString clueBoxAccessibleName(int index);
QString paletteAccessibleName(const QString &letter);

}  // namespace krossvord::app

#endif
