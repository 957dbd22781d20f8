// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/IpuzReader.h"

#include "IpuzFormat.h"
#include "IpuzText.h"
#include "SheetMessages.h"
#include "puzzle/Alphabet.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QRegularExpression>

#include <cmath>

namespace krossvord::sheet {

namespace {

// Turns the bytes of an ipuz file into an IpuzCrossword, or into an Error whose message says what
// is wrong. Control starts in readIpuz, which checks size, JSON, version, kind and dimensions
// before it looks at a grid. The order after that matters: width and height must be set before a
// grid is walked, the solution's letters must be in place before the puzzle grid is compared with
// them, and clues come last. A fault in the grids ends the reading, while a clue without a usable
// number, text or cell is kept with what it has.
Error notIpuz(const QString &why)
{
    return {message::kNotIpuz.arg(why)};
}

// A whole number held by a JSON number or by a string of digits; nothing else.
std::optional<qint64> wholeNumber(const QJsonValue &value)
{
    if (value.isDouble()) {
        const double number = value.toDouble();
        // The bound keeps the cast to qint64 in range and rules out infinity. 3.0 gives 3, while
        // 3.5 and 1e9 give nothing.
        if (std::isfinite(number) && std::trunc(number) == number && std::fabs(number) < 1e9)
            return static_cast<qint64>(number);
        return std::nullopt;
    }
    if (value.isString()) {
        bool ok = false;
        // The whole trimmed string must parse: " 12 " gives 12, "12a" gives nothing. A minus sign
        // is accepted, so callers that need a positive number check that themselves.
        const qint64 number = value.toString().trimmed().toLongLong(&ok);
        if (ok && std::llabs(number) < 1000000000LL)
            return number;
    }
    return std::nullopt;
}

bool isIpuzVersion(const QJsonValue &version)
{
    // Comparing the prefix leaves the version number open: an address ending in "v1" passes as
    // well as one ending in "v2".
    return version.isString() && version.toString().startsWith(QStringLiteral("http://ipuz.org/v"));
}

bool isCrosswordKind(const QJsonValue &kind)
{
    if (!kind.isArray())
        return false;
    // One matching entry is enough, since a file may list several kinds. The prefix comparison
    // ignores what follows, such as "#1".
    for (const QJsonValue &entry : kind.toArray())
        if (entry.isString() && entry.toString().startsWith(QStringLiteral("http://ipuz.org/crossword")))
            return true;
    return false;
}

// A grid field must have exactly `height` rows of exactly `width` cells.
bool hasShape(const QJsonValue &grid, int width, int height)
{
    // A missing field is not an array, so it fails here too.
    if (!grid.isArray() || grid.toArray().size() != height)
        return false;
    // Rows are checked one by one because forEachCell later indexes them without looking at their
    // length.
    for (const QJsonValue &row : grid.toArray())
        if (!row.isArray() || row.toArray().size() != width)
            return false;
    return true;
}

// A grid field given as rows of cells, but not as many as `dimensions` says: what disagrees.
MaybeError disagreesWithDimensions(const QJsonValue &grid, const QString &field, int width, int height)
{
    // Not an error at this point: readSolution rejects such a field afterwards through hasShape,
    // while checkPuzzleCells lets it pass.
    if (!grid.isArray())
        return std::nullopt;
    const QJsonArray rows = grid.toArray();
    const QString size = message::kDimensionsSay.arg(width).arg(height);
    if (rows.size() != height)
        return Error{message::kOtherRowCount.arg(size, field).arg(rows.size())};
    // A row that is no array is passed over here and left to hasShape. With a width of 5, a third
    // row of 4 cells is reported as row 3 with 4 cells.
    for (qsizetype row = 0; row < rows.size(); ++row)
        if (rows[row].isArray() && rows[row].toArray().size() != width)
            return Error{
                message::kOtherRowLength.arg(size, field).arg(row + 1).arg(rows[row].toArray().size())};
    return std::nullopt;
}

QString cellName(int row, int column)
{
    // Indexes count from 0, the message from 1: row 0, column 2 is shown as 1 and 3.
    return message::kCellName.arg(row + 1).arg(column + 1);
}

QString blockOf(const QJsonObject &root)
{
    const QJsonValue block = root.value(ipuz::kBlock);
    // The file may choose its own block mark; without a string there, "#" applies.
    return block.isString() ? block.toString() : ipuz::kDefaultBlock;
}

// Calls `visit(row, column, cell)` for each cell of a grid field of the crossword's shape, a
// cell written as an object standing for its field `key`; stops at the first error of `visit`.
template <typename Visit>
MaybeError forEachCell(const QJsonValue &grid, const IpuzCrossword &crossword, const QString &key, Visit visit)
{
    // The caller must have checked the grid with hasShape, because the loops run to the
    // crossword's height and width and not to the sizes of the arrays.
    const QJsonArray rows = grid.toArray();
    for (int row = 0; row < crossword.height; ++row) {
        const QJsonArray cells = rows[row].toArray();
        for (int column = 0; column < crossword.width; ++column) {
            QJsonValue cell = cells[column];
            // An object without the field becomes an undefined value, which each visitor has to
            // judge for itself.
            if (cell.isObject())
                cell = cell.toObject().value(key);
            if (MaybeError error = visit(row, column, cell))
                return error;
        }
    }
    return std::nullopt;
}

MaybeError readSolution(const QJsonObject &root, IpuzCrossword &crossword)
{
    const QJsonValue solution = root.value(ipuz::kSolution);
    // Comes before hasShape so that a wrong size gets the message with the actual counts. What
    // hasShape still rejects is a missing field or a row that is no array.
    if (MaybeError error = disagreesWithDimensions(solution, ipuz::kSolution, crossword.width, crossword.height))
        return error;
    if (!hasShape(solution, crossword.width, crossword.height))
        return notIpuz(message::kNoSolution.arg(crossword.width).arg(crossword.height));
    const QString block = blockOf(root);
    return forEachCell(solution, crossword, ipuz::kValue, [&](int row, int column, const QJsonValue &cell) {
        // These cells hold no letter and leave their entry in the letters untouched. Undefined
        // comes from an object without "value". The block is tested before the letter, so a file
        // whose block mark is itself a letter still gets its blocks.
        if (cell.isNull() || cell.isUndefined() || (cell.isString() && cell.toString() == block))
            return MaybeError{};
        const std::optional<QChar> letter = cell.isString() ? russianCapital(cell.toString()) : std::nullopt;
        if (!letter) {
            // The value is cut to 20 characters so that a long string cannot swamp the message.
            const QString shown = cell.isString() ? message::kShownValue.arg(composed(cell.toString()).left(20))
                                                  : message::kNoLetterValue;
            return MaybeError{Error{message::kNotALetter.arg(cellName(row, column), shown)}};
        }
        // Row and column are used unchanged, so a crossword smaller than the program's grid sits
        // in its top-left corner.
        crossword.letters[cellIndex(row, column)] = *letter;
        return MaybeError{};
    });
}

// The puzzle grid has a cell wherever the solution has a letter: a letter under a block or an
// omitted cell would make words the file never meant.
MaybeError checkPuzzleCells(const QJsonObject &root, const IpuzCrossword &crossword)
{
    const QJsonValue puzzle = root.value(ipuz::kPuzzle);
    if (MaybeError error = disagreesWithDimensions(puzzle, ipuz::kPuzzle, crossword.width, crossword.height))
        return error;
    // Unlike the solution, the puzzle grid may be missing or hold rows that are no arrays; the
    // comparison is then skipped.
    if (!hasShape(puzzle, crossword.width, crossword.height))
        return std::nullopt;
    const QString block = blockOf(root);
    return forEachCell(puzzle, crossword, ipuz::kCell, [&](int row, int column, const QJsonValue &cell) {
        const QString &letter = crossword.letters[cellIndex(row, column)];
        // A null or a block under a letter is the contradiction sought. An undefined cell, from an
        // object without "cell", is accepted here, although readSolution takes undefined as empty.
        if (!letter.isEmpty() && (cell.isNull() || (cell.isString() && cell.toString() == block)))
            return MaybeError{Error{message::kLetterWithoutCell.arg(cellName(row, column), letter)}};
        return MaybeError{};
    });
}

// The number written in a puzzle cell: a number or a string of digits.
std::optional<qint64> cellNumber(const QJsonValue &cell)
{
    const std::optional<qint64> number = wholeNumber(cell);
    // 0 marks a cell without a number, so it must not be recorded as one.
    return number && *number > 0 ? number : std::nullopt;
}

// Where each number stands in the puzzle grid; a grid of another shape gives none.
std::vector<std::pair<qint64, int>> numberedCells(const QJsonObject &root, const IpuzCrossword &crossword)
{
    std::vector<std::pair<qint64, int>> numbered;
    const QJsonValue puzzle = root.value(ipuz::kPuzzle);
    if (!hasShape(puzzle, crossword.width, crossword.height))
        return numbered;
    // The visitor returns no error, so the result can be dropped. Cells are visited row by row,
    // which decides the order in which readClue finds a number that occurs twice.
    forEachCell(puzzle, crossword, ipuz::kCell, [&](int row, int column, const QJsonValue &cell) {
        if (const std::optional<qint64> number = cellNumber(cell))
            numbered.emplace_back(*number, cellIndex(row, column));
        return MaybeError{};
    });
    return numbered;
}

std::optional<Direction> directionOf(const QString &listName)
{
    // A list name may carry a label after a colon: "Across:Horizontal" counts as "Across".
    const QString direction = listName.section(u':', 0, 0).trimmed();
    if (direction.compare(ipuz::kAcross, Qt::CaseInsensitive) == 0)
        return Direction::Across;
    if (direction.compare(ipuz::kDown, Qt::CaseInsensitive) == 0)
        return Direction::Down;
    return std::nullopt;
}

std::optional<QPoint> firstCellOf(const QJsonValue &cells)
{
    if (!cells.isArray() || cells.toArray().isEmpty())
        return std::nullopt;
    const QJsonValue first = cells.toArray().first();
    if (!first.isArray() || first.toArray().size() < 2)
        return std::nullopt;
    const std::optional<qint64> x = wholeNumber(first.toArray()[0]);
    const std::optional<qint64> y = wholeNumber(first.toArray()[1]);
    // Both 0 and kGridSide are allowed because files count from 0 or from 1. The point keeps the
    // file's own coordinates, with no base subtracted.
    if (!x || !y || *x < 0 || *y < 0 || *x > kGridSide || *y > kGridSide)
        return std::nullopt;
    return QPoint(static_cast<int>(*x), static_cast<int>(*y));
}

QString directionWords(Direction direction)
{
    return direction == Direction::Across ? message::kAcrossWords : message::kDownWords;
}

// A clue given as a bare text may start with its number: "1 Горячий напиток", "1. Горячий напиток".
struct NumberedText {
    // The digits as a JSON string, for wholeNumber to convert, or null when the text has no
    // leading number.
    QJsonValue number;
    QString text;
};

NumberedText splitLeadingNumber(const QString &text)
{
    // A dot, a bracket or white space must follow the digits, so "3D-фильм" stays whole while "1.
    // Горячий напиток" gives "1" and "Горячий напиток". Nine digits at most stay below
    // wholeNumber's limit. The dot also matches line breaks, or a text of several lines would not
    // match.
    static const QRegularExpression leadingNumber(QStringLiteral("^\\s*([0-9]{1,9})(?:[.)]\\s*|\\s+)(.*)$"),
                                                  QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = leadingNumber.match(text);
    if (!match.hasMatch())
        return {QJsonValue(), text};
    return {match.captured(1), match.captured(2)};
}

// A clue is [number, text], {"number": …, "clue": …, "cells": …} or a bare text.
IpuzClue readClue(const QJsonValue &entry, Direction direction, int position,
                  const std::vector<std::pair<qint64, int>> &numbered)
{
    IpuzClue clue;
    clue.direction = direction;
    QJsonValue number;
    QJsonValue text;
    if (entry.isArray()) {
        const QJsonArray pair = entry.toArray();
        // An array that is too short leaves a null, so the clue ends up without a number or with
        // an empty text.
        number = pair.size() > 0 ? pair[0] : QJsonValue();
        text = pair.size() > 1 ? pair[1] : QJsonValue();
    } else if (entry.isObject()) {
        const QJsonObject object = entry.toObject();
        number = object.value(ipuz::kNumber);
        text = object.value(ipuz::kClue);
        clue.firstCell = firstCellOf(object.value(ipuz::kCells));
    } else {
        text = entry;
    }
    // Markup goes before the number is split off, so that "<b>1</b> Напиток" is seen as "1
    // Напиток". Anything but a string gives an empty text.
    clue.text = text.isString() ? ipuz::plainText(text.toString()) : QString();
    if (!entry.isArray() && !entry.isObject()) {
        NumberedText split = splitLeadingNumber(clue.text);
        number = split.number;
        clue.text = std::move(split.text);
    }

    clue.number = wholeNumber(number);
    if (clue.number) {
        clue.name = message::kNumberedClue.arg(*clue.number).arg(directionWords(direction));
        // The first cell found wins when the puzzle grid repeats a number. If no cell has it,
        // numberedCell is left unset.
        for (const auto &[cellNumber, cell] : numbered)
            if (cellNumber == *clue.number) {
                clue.numberedCell = cell;
                break;
            }
    } else {
        // Without a number the clue is named by its place in its own list, counted from 1.
        clue.name = message::kClueByPosition.arg(position + 1).arg(directionWords(direction));
    }
    return clue;
}

void readClues(const QJsonObject &root, IpuzCrossword &crossword)
{
    const QJsonValue clues = root.value(ipuz::kClues);
    // A file without clues is still a crossword; its clue list stays empty.
    if (!clues.isObject())
        return;
    const std::vector<std::pair<qint64, int>> numbered = numberedCells(root, crossword);
    const QJsonObject lists = clues.toObject();
    // Going by direction first puts the across clues before the down clues, whatever the order of
    // the lists in the object. Several lists of one direction are joined, each counting its
    // positions from 0.
    for (const Direction wanted : {Direction::Across, Direction::Down}) {
        for (auto list = lists.begin(); list != lists.end(); ++list) {
            const std::optional<Direction> direction = directionOf(list.key());
            if (direction != wanted || !list.value().isArray())
                continue;
            const QJsonArray entries = list.value().toArray();
            for (qsizetype at = 0; at < entries.size(); ++at)
                crossword.clues.push_back(readClue(entries[at], wanted, static_cast<int>(at), numbered));
        }
    }
    // Lists of neither direction are not read; their names are recorded, cut to 40 characters.
    for (auto list = lists.begin(); list != lists.end(); ++list)
        if (!directionOf(list.key()))
            crossword.otherLists << composed(list.key()).left(40);
}

// Strips the "ipuz( … )" wrapping that early files carry around the JSON.
QByteArray jsonOf(const QByteArray &bytes)
{
    const QByteArray trimmed = bytes.trimmed();
    // Removes the five characters of "ipuz(" and the closing bracket: "ipuz({})" has 8 bytes, and
    // mid(5, 2) leaves "{}".
    if (trimmed.startsWith("ipuz(") && trimmed.endsWith(")"))
        return trimmed.mid(5, trimmed.size() - 6);
    return bytes;
}

}  // namespace

Result<IpuzCrossword> readIpuz(const QByteArray &bytes)
{
    // Checked before parsing, so an oversized file costs no JSON work.
    if (bytes.size() > kMaxIpuzBytes)
        return notIpuz(message::kTooLarge.arg(kMaxIpuzBytes / 1024));
    QJsonParseError parseError{};
    const QJsonDocument json = QJsonDocument::fromJson(jsonOf(bytes), &parseError);
    if (parseError.error != QJsonParseError::NoError || !json.isObject())
        return notIpuz(message::kNoJsonObject);
    const QJsonObject root = json.object();
    if (!isIpuzVersion(root.value(ipuz::kVersion)))
        return notIpuz(message::kNoVersion);
    if (!isCrosswordKind(root.value(ipuz::kKind)))
        return Error{message::kNotACrossword};

    // toObject gives an empty object when the field is missing or of another type, so that case
    // ends in the missing-size message below.
    const QJsonObject dimensions = root.value(ipuz::kDimensions).toObject();
    const std::optional<qint64> width = wholeNumber(dimensions.value(ipuz::kWidth));
    const std::optional<qint64> height = wholeNumber(dimensions.value(ipuz::kHeight));
    if (!width || !height || *width < 1 || *height < 1)
        return notIpuz(message::kNoSize);
    // The casts, and the indexing of the letters by row and column later on, rely on this limit.
    if (*width > kGridSide || *height > kGridSide)
        return Error{message::kGridTooLarge.arg(*width).arg(*height).arg(kGridSide)};

    IpuzCrossword crossword;
    crossword.width = static_cast<int>(*width);
    crossword.height = static_cast<int>(*height);
    if (MaybeError error = readSolution(root, crossword))
        return *error;
    if (MaybeError error = checkPuzzleCells(root, crossword))
        return *error;
    readClues(root, crossword);
    return crossword;
}

}  // namespace krossvord::sheet
