// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/PlacedWord.h"

#include <array>

namespace krossvord::inline puzzle {

namespace {

// The Cyrillic block's characters as shared one-character texts: a grid holds hundreds of
// letters, and sharing them spares an allocation for each letter put on it.
constexpr char16_t kFirstShared = 0x0400;
constexpr int kSharedCount = 0x100;

const std::array<QString, kSharedCount> &sharedCyrillic()
{
    static const std::array<QString, kSharedCount> texts = [] {
        std::array<QString, kSharedCount> made;
        for (int k = 0; k < kSharedCount; ++k)
            made[k] = QString(QChar(static_cast<char16_t>(kFirstShared + k)));
        return made;
    }();
    return texts;
}

// One text character; a character outside the BMP is a surrogate pair and still one.
qsizetype characterLength(const QString &text, qsizetype at)
{
    return at + 1 < text.size() && text[at].isHighSurrogate() && text[at + 1].isLowSurrogate() ? 2 : 1;
}

}  // namespace

std::optional<int> numberCell(const PlacedWord &word)
{
    const int index = cellIndex(word.row, word.column);
    if (!isCellIndex(index))
        return std::nullopt;
    return index;
}

void forEachPlacedLetter(const PlacedWord &word, const std::function<void(int cell, const QString &letter)> &put)
{
    if (!onGrid(word.row, word.column))
        return;
    const int step = indexStep(word.direction);
    int cell = cellIndex(word.row, word.column);
    for (qsizetype at = 0; at < word.text.size() && cell < kCellCount; cell += step) {
        const qsizetype length = characterLength(word.text, at);
        const int shared = word.text[at].unicode() - kFirstShared;
        if (length == 1 && shared >= 0 && shared < kSharedCount)
            put(cell, sharedCyrillic()[shared]);
        else
            put(cell, word.text.mid(at, length));
        at += length;
    }
}

std::vector<int> cellsOf(const PlacedWord &word)
{
    std::vector<int> cells;
    forEachPlacedLetter(word, [&cells](int cell, const QString &) { cells.push_back(cell); });
    return cells;
}

}  // namespace krossvord::puzzle
