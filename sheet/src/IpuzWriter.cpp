// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/IpuzWriter.h"

#include "IpuzFormat.h"
#include "IpuzText.h"
#include "SheetMessages.h"
#include "puzzle/Grid.h"
#include "puzzle/Numbering.h"
#include "puzzle/PlacedWord.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <functional>

namespace krossvord::sheet {

namespace {

// The grid as a reader sees it: its words, the cells inside a word, the number of every cell
// (0: none) and how far the word cells reach.
struct ReaderGrid {
    std::vector<PlacedWord> words;
    std::array<int, kCellCount> numbers{};
    std::array<bool, kCellCount> inWord{};
    // Starting from 1 gives a grid without words one block cell instead of no size at all.
    int width = 1;
    int height = 1;
};

ReaderGrid readerGridOf(const PuzzleDocument &document)
{
    ReaderGrid grid;
    grid.words = wordsOf(document.letters);
    for (const PlacedWord &word : grid.words) {
        // A mark for now, replaced by the real number below. Words across and down from one cell
        // set the same mark and so share a number.
        grid.numbers[cellIndex(word.row, word.column)] = 1;
        for (const int cell : cellsOf(word)) {
            grid.inWord[cell] = true;
            // The size counts from the first row and column, so empty ones before the words are
            // kept: words in columns 2 to 6 give a width of 7.
            grid.width = std::max(grid.width, cellColumn(cell) + 1);
            grid.height = std::max(grid.height, cellRow(cell) + 1);
        }
    }
    // Numbers follow the order of the cells: starts in cells 0, 3 and 7 become 1, 2 and 3.
    // Unmarked cells keep 0.
    int number = 0;
    for (int &start : grid.numbers)
        if (start != 0)
            start = ++number;
    return grid;
}

QJsonArray gridRows(const ReaderGrid &grid, const std::function<QJsonValue(int cell)> &wordCellValue)
{
    QJsonArray rows;
    for (int row = 0; row < grid.height; ++row) {
        QJsonArray cells;
        for (int column = 0; column < grid.width; ++column) {
            const int cell = cellIndex(row, column);
            // A letter that belongs to no word is written as a block, in the puzzle and the
            // solution alike.
            cells.append(grid.inWord[cell] ? wordCellValue(cell) : QJsonValue(ipuz::kDefaultBlock));
        }
        rows.append(cells);
    }
    return rows;
}

// The program's clue of the word of the grid: that of the numbered word starting in its cell
// the same way; none for a word without a number.
QString programClueOf(const PuzzleDocument &document, const PlacedWord &word)
{
    const int start = cellIndex(word.row, word.column);
    // Matching goes by start cell and direction because the document's numbers need not equal
    // those given in readerGridOf.
    const auto numbered = std::find_if(document.words.begin(), document.words.end(), [&](const NumberedWord &candidate) {
        return candidate.firstCell == start && candidate.direction == word.direction;
    });
    return numbered == document.words.end() ? QString() : document.clueOf(numbered->number);
}

QJsonArray cluesOf(const PuzzleDocument &document, const ReaderGrid &grid, Direction direction)
{
    // The pointers refer into grid.words, which must stay unchanged while they are used.
    std::vector<const PlacedWord *> words;
    for (const PlacedWord &word : grid.words)
        if (word.direction == direction)
            words.push_back(&word);
    // Sorting by start cell makes the clue numbers rise through the list.
    std::sort(words.begin(), words.end(), [](const PlacedWord *a, const PlacedWord *b) {
        return cellIndex(a->row, a->column) < cellIndex(b->row, b->column);
    });
    QJsonArray clues;
    for (const PlacedWord *word : words) {
        QJsonArray cells;
        // Indexes count from 0 and ipuz cells from 1, with x first: row 0, column 2 is written as
        // [3, 1].
        for (const int cell : cellsOf(*word))
            cells.append(QJsonArray{cellColumn(cell) + ipuz::kFirstCoordinate, cellRow(cell) + ipuz::kFirstCoordinate});
        // The number is the one in the written puzzle grid, so a reader can find the word by it;
        // the text comes from the document's own numbering.
        clues.append(QJsonObject{{ipuz::kNumber, grid.numbers[cellIndex(word->row, word->column)]},
                                 {ipuz::kClue, ipuz::htmlText(programClueOf(document, *word))},
                                 {ipuz::kCells, cells}});
    }
    return clues;
}

}  // namespace

QByteArray ipuzOf(const PuzzleDocument &document)
{
    // Both grids and both clue lists are built from this one view, so their sizes, blocks and
    // numbers agree.
    const ReaderGrid grid = readerGridOf(document);
    // Word cells where no word starts are written as 0, which the reader's cellNumber takes as no
    // number.
    const QJsonArray puzzle = gridRows(grid, [&grid](int cell) -> QJsonValue { return grid.numbers[cell]; });
    const QJsonArray solution = gridRows(grid, [&document](int cell) -> QJsonValue { return document.letters[cell]; });
    const QJsonObject root{
        {ipuz::kVersion, ipuz::kVersion2},
        {ipuz::kKind, QJsonArray{ipuz::kCrosswordKind}},
        {ipuz::kTitle, message::kTitle},
        {ipuz::kDimensions, QJsonObject{{ipuz::kWidth, grid.width}, {ipuz::kHeight, grid.height}}},
        {ipuz::kBlock, ipuz::kDefaultBlock},
        {ipuz::kPuzzle, puzzle},
        {ipuz::kSolution, solution},
        {ipuz::kClues, QJsonObject{{ipuz::kAcross, cluesOf(document, grid, Direction::Across)},
                                   {ipuz::kDown, cluesOf(document, grid, Direction::Down)}}},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

}  // namespace krossvord::sheet
