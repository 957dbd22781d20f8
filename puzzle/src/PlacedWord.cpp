#include "puzzle/PlacedWord.h"

namespace krossvord {

namespace {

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

std::vector<PlacedLetter> placedLetters(const PlacedWord &word)
{
    std::vector<PlacedLetter> letters;
    if (!onGrid(word.row, word.column))
        return letters;
    const int step = indexStep(word.direction);
    int cell = cellIndex(word.row, word.column);
    for (qsizetype at = 0; at < word.text.size() && cell < kCellCount; cell += step) {
        const qsizetype length = characterLength(word.text, at);
        letters.push_back({cell, word.text.mid(at, length)});
        at += length;
    }
    return letters;
}

std::vector<int> cellsOf(const PlacedWord &word)
{
    std::vector<int> cells;
    for (const PlacedLetter &letter : placedLetters(word))
        cells.push_back(letter.cell);
    return cells;
}

}  // namespace krossvord
