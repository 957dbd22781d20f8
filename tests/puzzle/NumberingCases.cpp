// SPDX-License-Identifier: GPL-3.0-or-later
#include "NumberingCases.h"

#include "puzzle/Grid.h"

#include <QTest>

namespace krossvord::test {

// Fills the current Qt Test table with grids and the words expected on them, and turns placed
// words into the same text form for comparison. The rows can only be added while a _data function
// is running, because the columns belong to the table of the test being prepared. Across words
// come first, row by row, and down words follow, column by column. The two halves must agree on
// the text form, "КОТ 0 0 1", where code 1 is across and 2 is down.
void addNumberingRows()
{
    QTest::addColumn<QStringList>("grid");
    QTest::addColumn<QStringList>("words");

    QTest::newRow("empty grid") << QStringList{} << QStringList{};
    QTest::newRow("single letters") << QStringList{
        "А.Б...........В",
        "...............",
        "..Г.Д..........",
        "...............",
        "..............Е",
    } << QStringList{};
    QTest::newRow("worked example") << QStringList{
        "КОТ",
        "И",
        "Т",
    } << QStringList{"КОТ 0 0 1", "КИТ 0 0 2"};
    QTest::newRow("letters of an across word make no down word") << QStringList{
        "",
        "...СОН",
    } << QStringList{"СОН 1 3 1"};
    QTest::newRow("letters of a down word make no across word") << QStringList{
        "......Д",
        "......О",
        "......М",
    } << QStringList{"ДОМ 0 6 2"};
    QTest::newRow("full row") << QStringList{
        "",
        "АБВГДЕЖЗИКЛМНОП",
    } << QStringList{"АБВГДЕЖЗИКЛМНОП 1 0 1"};
    QTest::newRow("full column") << QStringList{
        ".А", ".Б", ".В", ".Г", ".Д", ".Е", ".Ж", ".З", ".И", ".К", ".Л", ".М", ".Н", ".О", ".П",
    } << QStringList{"АБВГДЕЖЗИКЛМНОП 0 1 2"};
    // ВГД fills columns 12 to 14 of row 3 and so ends with the row. It has to be closed there,
    // ahead of ЕЖ on row 4.
    QTest::newRow("row end run comes after its row, before the next") << QStringList{
        "", "", "",
        "АБ..........ВГД",
        "ЕЖ",
    } << QStringList{"АБ 3 0 1", "ВГД 3 12 1", "ЕЖ 4 0 1", "АЕ 3 0 2", "БЖ 3 1 2"};
    // Б is cell 14 and В is cell 15, neighbours by index but on different rows. A scan that looked
    // at the index alone would join them.
    QTest::newRow("runs at row ends are never joined") << QStringList{
        ".............АБ",
        "ВГ.............",
        "..............Д",
        "Е..............",
    } << QStringList{"АБ 0 13 1", "ВГ 1 0 1"};
    // Я on cell 224 ends both ВГЯ and ДЕЯ, so a run still open when the grid ends must be counted
    // in both directions.
    QTest::newRow("run at the bottom-right cell is the last both ways") << QStringList{
        "АБ",
        "", "", "", "", "", "", "", "", "", "", "",
        "..............Д",
        "..............Е",
        "............ВГЯ",
    } << QStringList{"АБ 0 0 1", "ВГЯ 14 12 1", "ДЕЯ 12 14 2"};
    // Column 0 ends with АБ and column 1 begins with ВГ. АБ is listed first although it starts on
    // row 13, because down words are ordered by column before row.
    QTest::newRow("runs at column ends are never joined") << QStringList{
        ".В.Ж", ".Г", "", "", "", "", "", "", "", "", "", "", "",
        "А",
        "Б.Е",
    } << QStringList{"АБ 13 0 2", "ВГ 0 1 2"};
    QTest::newRow("single letters apart") << QStringList{"А.Б", "", "..В"} << QStringList{};
    QTest::newRow("bottom right corner")
        << QStringList{"", "", "", "", "", "", "", "", "", "", "", "", "", "..............А", ".............БВ"}
        << QStringList{"БВ 14 13 1", "АВ 13 14 2"};
    QTest::newRow("rows never join") << QStringList{"..............А", "Б"} << QStringList{};
}

QStringList describe(const std::vector<PlacedWord> &words)
{
    QStringList lines;
    // The order of the input is kept, so a wrong numbering order fails the comparison as well as a
    // wrong word.
    for (const PlacedWord &word : words)
        lines << QStringLiteral("%1 %2 %3 %4").arg(word.text).arg(word.row).arg(word.column).arg(directionCode(word.direction));
    return lines;
}

}  // namespace krossvord::test
