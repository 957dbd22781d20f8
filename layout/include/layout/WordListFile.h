// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_LAYOUT_WORDLISTFILE_H
#define KROSSVORD_LAYOUT_WORDLISTFILE_H

#include "puzzle/Numbering.h"
#include "puzzle/Result.h"

#include <QByteArray>
#include <QString>

#include <vector>

// The composer's list of words and clues: UTF-8 text, one entry a line, the word, then an em
// dash, an en dash, a hyphen between spaces or a tab, then the clue (which may be missing).
// Blank lines and lines starting with # are skipped.
namespace krossvord::layout {

// A list this long is no list of crossword words; the reader is given no more.
inline constexpr qint64 kWordListLimit = qint64{1} << 20;

struct ListEntry {
    QString word;  // Russian capitals, composed
    QString clue;  // storable in the clue file
    int line = 0;  // counted from 1
};

// The entries in list order, at least one; or, when any line is at fault, one message naming every
// such line (a line that is not one word of 2–15 Russian letters, a word given twice, a clue
// the clue file cannot hold, text that is not UTF-8) by its number.
Result<std::vector<ListEntry>> readLayoutList(const QByteArray &bytes);

// The same of a file, read no further than a list can be long; a file that cannot be read, or
// is longer, gives a message naming it.
Result<std::vector<ListEntry>> readLayoutListFile(const QString &path);

}  // namespace krossvord::layout

#endif
