/*
 * Builds a JSON crossword from a puzzle document without changing it. ipuzOf() runs gridRows()
 * twice over the same letters, once for the start numbers and once for the solution, so both grids
 * leave out the same cells. cluesOf() then lists the words of one direction with their clues and
 * cells.
 */
#include "IpuzWriter.h"

#include "IpuzFormat.h"
#include "SheetMessages.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <functional>

namespace krossvord::sheet {

namespace {

// Calls `cellValue` only for cells that hold a letter; the others become null, so the callbacks
// need not handle empty cells.
QJsonArray gridRows(const PuzzleDocument &document, const std::function<QJsonValue(int cell)> &cellValue)
{
    QJsonArray rows;
    for (int row = 0; row < kGridSide; ++row) {
        QJsonArray cells;
        for (int column = 0; column < kGridSide; ++column) {
            const int cell = row * kGridSide + column;
            cells.append(document.letters[cell].isEmpty() ? QJsonValue(QJsonValue::Null) : cellValue(cell));
        }
        rows.append(cells);
    }
    return rows;
}

QJsonArray cluesOf(const PuzzleDocument &document, qint16 direction)
{
    QJsonArray clues;
    for (const NumberedWord &word : document.words) {
        if (word.direction != direction || word.cells.empty())
            continue;
        QJsonArray cells;
        // The column comes first, then the row: on a grid 15 wide, cell 17 is column 2, row 1,
        // which gives [3, 2] when counting from 1.
        for (const int cell : word.cells)
            cells.append(QJsonArray{cell % kGridSide + ipuz::kFirstCoordinate, cell / kGridSide + ipuz::kFirstCoordinate});
        clues.append(QJsonObject{{ipuz::kNumber, word.number},
                                 {ipuz::kClue, document.clueOf(word.number)},
                                 {ipuz::kCells, cells}});
    }
    return clues;
}

}  // namespace

QByteArray ipuzOf(const PuzzleDocument &document)
{
    const QJsonArray puzzle = gridRows(document, [&document](int cell) -> QJsonValue {
        const std::vector<int> numbers = document.numbersAt(cell);
        // 0 marks a cell where no word starts. The front number is the lowest, since numbersAt()
        // follows the order of the words.
        return numbers.empty() ? 0 : numbers.front();
    });
    const QJsonArray solution = gridRows(document, [&document](int cell) -> QJsonValue { return document.letters[cell]; });
    // QJsonObject keeps its keys sorted, so the order they are listed in here does not affect the
    // output.
    const QJsonObject root{
        {ipuz::kVersion, ipuz::kVersion2},
        {ipuz::kKind, QJsonArray{ipuz::kCrosswordKind}},
        {ipuz::kTitle, message::kTitle},
        {ipuz::kDimensions, QJsonObject{{ipuz::kWidth, kGridSide}, {ipuz::kHeight, kGridSide}}},
        {ipuz::kPuzzle, puzzle},
        {ipuz::kSolution, solution},
        {ipuz::kClues, QJsonObject{{ipuz::kAcross, cluesOf(document, storage::kAcross)},
                                   {ipuz::kDown, cluesOf(document, storage::kDown)}}},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

}  // namespace krossvord::sheet
