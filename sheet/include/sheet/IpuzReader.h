// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_IPUZREADER_H
#define KROSSVORD_IPUZREADER_H

#include "puzzle/Grid.h"
#include "puzzle/Numbering.h"
#include "puzzle/Result.h"

#include <QByteArray>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace krossvord::sheet {

// Larger files are refused unread: a 15 × 15 crossword with 35 clues takes a few kilobytes.
inline constexpr qsizetype kMaxIpuzBytes = 1024 * 1024;

// One clue of an ipuz file, as the file gives it.
struct IpuzClue {
    Direction direction = Direction::Across;
    QString name;                      // how a message names it, e.g. "5 по вертикали"
    QString text;                      // as a clue box shows it: HTML taken out, composed (NFC)
    std::optional<qint64> number;      // the number the file gives it, if any
    std::optional<QPoint> firstCell;   // [x, y] of its first cell as written, counting unknown
    std::optional<int> numberedCell;   // our cell index of the cell with its number, if any
};

// An ipuz crossword placed at the top left of our grid.
struct IpuzCrossword {
    GridLetters letters;                       // the solution's capital letters; empty: no letter
    int width = 0;
    int height = 0;
    std::vector<IpuzClue> clues;               // Across first, then Down, each in file order
    QStringList otherLists;                    // clue lists of other directions, not read
};

// Reads a file that may be anything: every size, count and index is checked before use, and a
// file that is no ipuz crossword of at most 15 × 15 cells, each of whose solution cells holds
// one Russian letter or none, gets a message. Letters and clues are composed (NFC) before they
// are checked, so that И with a combining breve is Й.
Result<IpuzCrossword> readIpuz(const QByteArray &bytes);

}  // namespace krossvord::sheet

#endif
