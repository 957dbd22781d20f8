// SPDX-License-Identifier: GPL-3.0-or-later
#include "compose/NumberMarkers.h"
#include "state/FormState.h"
#include "state/MarkedWords.h"

#include <QTest>

#include <utility>
#include <vector>

using namespace krossvord;

namespace {

using Placements = std::vector<std::pair<int, int>>;  // marker index, cell
using CellNumbers = std::vector<std::pair<int, QStringList>>;

// Places the markers through the compose functions instead of setting label positions by hand, so
// the words are looked up from what SetNum really produces. Both preparing calls come before the
// first SetNum.
FormState withMarkers(const Placements &placements)
{
    FormState state;
    compose::RightNum(state);
    compose::NumberMarkers(state);
    for (const auto &[marker, cell] : placements)
        compose::SetNum(state, static_cast<qint16>(marker), static_cast<qint16>(cell));
    return state;
}

// The cells that carry words, with the numbers on each.
CellNumbers numbersByCell(const FormState &state)
{
    CellNumbers found;
    for (int cell = 0; cell < kCellCount; ++cell) {
        QStringList numbers;
        // Keeps the order in which wordsMarkedOn returns the words, so that order is part of what
        // the rows check.
        for (const MarkedWord &word : wordsMarkedOn(state, cell))
            numbers.append(word.number);
        // Cells without words are left out and the scan runs upwards, so expected lists must be
        // sorted by cell.
        if (!numbers.isEmpty())
            found.emplace_back(cell, numbers);
    }
    return found;
}

}  // namespace

// The macro has to stand outside any namespace and takes a single argument; the aliases hide the
// comma inside the pair type, which would split it in two.
Q_DECLARE_METATYPE(Placements)
Q_DECLARE_METATYPE(CellNumbers)

// Which cell a number marker stands on, as a screen reader is told it, and the clue it names.
class MarkedWordsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void eachShownMarkerNamesTheCellItWasPlacedOn_data();
    void eachShownMarkerNamesTheCellItWasPlacedOn();
    void aWordCarriesTheTextOfItsNumbersClueBox();
};

void MarkedWordsTest::eachShownMarkerNamesTheCellItWasPlacedOn_data()
{
    QTest::addColumn<Placements>("placements");
    QTest::addColumn<CellNumbers>("expected");
    QTest::newRow("no marker shown") << Placements{} << CellNumbers{};
    // Markers count from 0 and their numbers from 1, so marker 0 shows "1".
    QTest::newRow("the first cell") << Placements{{0, 0}} << CellNumbers{{0, {"1"}}};
    QTest::newRow("the last cell") << Placements{{5, 224}} << CellNumbers{{224, {"6"}}};
    QTest::newRow("two words start on one cell") << Placements{{0, 0}, {2, 0}} << CellNumbers{{0, {"1", "3"}}};
    // Cell 14 ends the first row. Two wide numbers there must both be found on 14 and not on a
    // cell next to it.
    QTest::newRow("two-digit numbers side by side on the right edge")
        << Placements{{9, 14}, {19, 14}} << CellNumbers{{14, {"10", "20"}}};
    // Cell 1 is to the right of cell 0 and cell 15 is right below it, so a marker matched too
    // loosely would turn up twice.
    QTest::newRow("neighbouring cells keep their own")
        << Placements{{0, 0}, {1, 1}, {2, 15}} << CellNumbers{{0, {"1"}}, {1, {"2"}}, {15, {"3"}}};
}

void MarkedWordsTest::eachShownMarkerNamesTheCellItWasPlacedOn()
{
    QFETCH(Placements, placements);
    QFETCH(CellNumbers, expected);
    QCOMPARE(numbersByCell(withMarkers(placements)), expected);
}

void MarkedWordsTest::aWordCarriesTheTextOfItsNumbersClueBox()
{
    // Marker 39 lies past the last clue box, so the lookup must yield an empty clue without
    // reading beyond the boxes.
    FormState state = withMarkers({{0, 0}, {1, 30}, {39, 60}});
    state.txt[0] = QStringLiteral("Домашнее животное");
    state.txt[1] = QString();
    QCOMPARE(wordsMarkedOn(state, 0).front().clue, QStringLiteral("Домашнее животное"));
    QVERIFY(wordsMarkedOn(state, 30).front().clue.isEmpty());
    // Number 40 has no clue box.
    QCOMPARE(wordsMarkedOn(state, 60).front().number, QStringLiteral("40"));
    QVERIFY(wordsMarkedOn(state, 60).front().clue.isEmpty());

    // The marker keeps its place and its box keeps the text; hiding the label alone must remove
    // the word.
    state.lblNum[0].visible = false;
    QVERIFY(wordsMarkedOn(state, 0).empty());
}

// Runs without any application object, which suits tests that work on plain state only.
QTEST_APPLESS_MAIN(MarkedWordsTest)
#include "tst_markedwords.moc"
