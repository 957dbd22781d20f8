// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_PUZZLE_PUZZLENAME_H
#define KROSSVORD_PUZZLE_PUZZLENAME_H

#include <QString>

namespace krossvord::inline puzzle {

// The puzzle's name, which is the program's: the window's title, the printed sheet's and the
// ipuz file's.
inline const QString kPuzzleName = QStringLiteral("Кроссворд");

}  // namespace krossvord::puzzle

#endif
