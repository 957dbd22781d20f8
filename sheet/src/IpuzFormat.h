// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_IPUZFORMAT_H
#define KROSSVORD_IPUZFORMAT_H

#include <QString>

// The names of the ipuz fields that the reader and the writer use.
namespace krossvord::sheet::ipuz {

inline const QString kVersion = QStringLiteral("version");
inline const QString kVersion2 = QStringLiteral("http://ipuz.org/v2");
inline const QString kKind = QStringLiteral("kind");
inline const QString kCrosswordKind = QStringLiteral("http://ipuz.org/crossword#1");
inline const QString kTitle = QStringLiteral("title");
inline const QString kDimensions = QStringLiteral("dimensions");
inline const QString kWidth = QStringLiteral("width");
inline const QString kHeight = QStringLiteral("height");
inline const QString kPuzzle = QStringLiteral("puzzle");
inline const QString kSolution = QStringLiteral("solution");
inline const QString kBlock = QStringLiteral("block");
inline const QString kDefaultBlock = QStringLiteral("#");
inline const QString kValue = QStringLiteral("value");
inline const QString kCell = QStringLiteral("cell");
inline const QString kClues = QStringLiteral("clues");
inline const QString kAcross = QStringLiteral("Across");
inline const QString kDown = QStringLiteral("Down");
inline const QString kNumber = QStringLiteral("number");
inline const QString kClue = QStringLiteral("clue");
inline const QString kCells = QStringLiteral("cells");

// Clue cells are [x, y], the top-left cell [1, 1]; some writers count from [0, 0].
inline constexpr int kFirstCoordinate = 1;

}  // namespace krossvord::sheet::ipuz

#endif
