// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/Alphabet.h"
#include "puzzle/Grid.h"
#include "puzzle/Numbering.h"

#include <QTest>

using namespace krossvord;

// Pins down the basic rules that the rest of the puzzle code builds on: cell indexes, direction
// codes and the Russian alphabet. The checks go from a single letter through a whole word to a
// word that fits the grid. The functions under test return an optional where input can be refused.
// The tables write a refusal as -1 or an empty string, and the tests turn an empty optional into
// that same value before comparing.
class PuzzleCoreTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cellsAreOnTheGridExactlyInsideItsFifteenRowsAndColumns_data();
    void cellsAreOnTheGridExactlyInsideItsFifteenRowsAndColumns();
    void onlyTheTwoStoredCodesNameADirection();
    void russianLettersAreRaisedAndEverythingElseRefused_data();
    void russianLettersAreRaisedAndEverythingElseRefused();
    void wordsAreComposedAndRaisedOrRefusedWhole_data();
    void wordsAreComposedAndRaisedOrRefusedWhole();
    void aGridWordHasTwoToFifteenLetters_data();
    void aGridWordHasTwoToFifteenLetters();
    void theAlphabetHasThirtyThreeLettersInOrder();
};

void PuzzleCoreTest::cellsAreOnTheGridExactlyInsideItsFifteenRowsAndColumns_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("index");  // -1: off the grid
    QTest::newRow("top left") << 0 << 0 << 0;
    QTest::newRow("top right") << 0 << 14 << 14;
    QTest::newRow("second row") << 1 << 0 << 15;
    QTest::newRow("bottom right") << 14 << 14 << 224;
    // 0 * 15 + 15 would give 15, which is the first cell of the second row. Row and column
    // therefore need their own bounds.
    QTest::newRow("column past the edge") << 0 << 15 << -1;
    QTest::newRow("row past the edge") << 15 << 0 << -1;
    QTest::newRow("negative row") << -1 << 3 << -1;
    // 3 * 15 - 1 = 44 is the last cell of the row above, so a check of the index alone would let
    // this through.
    QTest::newRow("negative column") << 3 << -1 << -1;
}

void PuzzleCoreTest::cellsAreOnTheGridExactlyInsideItsFifteenRowsAndColumns()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, index);
    QCOMPARE(cellAt(row, column).value_or(-1), index);
    QCOMPARE(onGrid(row, column), index >= 0);
    // The way back from index to row and column is defined for real cells only, so rows marked -1
    // skip it.
    if (index >= 0) {
        QVERIFY(isCellIndex(index));
        QCOMPARE(cellRow(index), row);
        QCOMPARE(cellColumn(index), column);
    }
}

void PuzzleCoreTest::onlyTheTwoStoredCodesNameADirection()
{
    QCOMPARE(directionFromCode(1), std::optional(Direction::Across));
    QCOMPARE(directionFromCode(2), std::optional(Direction::Down));
    // The neighbours of the two valid codes, a negative one and the largest qint16 must all give
    // no direction.
    for (const qint16 code : {qint16(0), qint16(3), qint16(-1), qint16(32767)})
        QVERIFY(!directionFromCode(code));
    QCOMPARE(directionCode(Direction::Down), qint16(2));
    QCOMPARE(indexStep(Direction::Across), 1);
    QCOMPARE(indexStep(Direction::Down), kGridSide);
    QVERIFY(!isCellIndex(-1));
    // kCellCount is one past the last index, 224, so it is no cell itself.
    QVERIFY(!isCellIndex(kCellCount));
}

void PuzzleCoreTest::russianLettersAreRaisedAndEverythingElseRefused_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("capital");  // empty: refused
    QTest::newRow("capital") << u"Ж"_qs << u"Ж"_qs;
    QTest::newRow("lower case") << u"ж"_qs << u"Ж"_qs;
    QTest::newRow("first letter") << u"а"_qs << u"А"_qs;
    QTest::newRow("last letter") << u"я"_qs << u"Я"_qs;
    QTest::newRow("short i") << u"й"_qs << u"Й"_qs;
    QTest::newRow("yo") << u"ё"_qs << u"Ё"_qs;
    // Two characters come in and one letter comes out, so the text is composed before its length
    // is judged.
    QTest::newRow("decomposed short i") << QStringLiteral("И\u0306") << u"Й"_qs;
    QTest::newRow("decomposed lower yo") << QStringLiteral("е\u0308") << u"Ё"_qs;
    // This A is the Latin letter. It looks like the Cyrillic А but has another code and must be
    // refused.
    QTest::newRow("latin") << u"A"_qs << QString();
    QTest::newRow("ukrainian i") << u"і"_qs << QString();
    QTest::newRow("two letters") << u"АБ"_qs << QString();
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("digit") << u"7"_qs << QString();
}

void PuzzleCoreTest::russianLettersAreRaisedAndEverythingElseRefused()
{
    QFETCH(QString, text);
    QFETCH(QString, capital);
    const std::optional<QChar> result = russianCapital(text);
    // A refusal becomes an empty string here, to match the empty second column.
    QCOMPARE(result ? QString(*result) : QString(), capital);
}

void PuzzleCoreTest::wordsAreComposedAndRaisedOrRefusedWhole_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("word");  // empty: refused
    QTest::newRow("lower case") << u"ёлка"_qs << u"ЁЛКА"_qs;
    QTest::newRow("mixed case") << u"ЧаЙ"_qs << u"ЧАЙ"_qs;
    // The breve is a character of its own at the end of the text, and the word counts as three
    // letters after composing.
    QTest::newRow("decomposed") << QStringLiteral("чаи\u0306") << u"ЧАЙ"_qs;
    QTest::newRow("space inside") << u"ЧАЙ НИК"_qs << QString();
    QTest::newRow("hyphen") << u"ИКС-ИГРЕК"_qs << QString();
    // The middle letter is a Latin O. One foreign letter refuses the word as a whole; it is
    // neither dropped nor replaced.
    QTest::newRow("latin letter") << u"КOТ"_qs << QString();
    QTest::newRow("empty") << QString() << QString();
}

void PuzzleCoreTest::wordsAreComposedAndRaisedOrRefusedWhole()
{
    QFETCH(QString, text);
    QFETCH(QString, word);
    QCOMPARE(russianWord(text).value_or(QString()), word);
}

void PuzzleCoreTest::aGridWordHasTwoToFifteenLetters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("word");  // empty: refused
    QTest::newRow("two letters") << u"уж"_qs << u"УЖ"_qs;
    // Fifteen is the side of the grid, the longest run a row or column can hold. The row with
    // sixteen letters below is the first length refused.
    QTest::newRow("fifteen letters") << QString(15, u'я') << QString(15, u'Я');
    QTest::newRow("fifteen once composed") << QString(14, u'Я') + QStringLiteral("Й") << QString(14, u'Я') + u'Й';
    QTest::newRow("one letter") << u"Я"_qs << QString();
    QTest::newRow("sixteen letters") << QString(16, u'Я') << QString();
    // The length of two would do, but the digit fails the letter check, so both conditions have to
    // hold.
    QTest::newRow("not a word") << u"К2"_qs << QString();
}

void PuzzleCoreTest::aGridWordHasTwoToFifteenLetters()
{
    QFETCH(QString, text);
    QFETCH(QString, word);
    QCOMPARE(gridWord(text).value_or(QString()), word);
}

void PuzzleCoreTest::theAlphabetHasThirtyThreeLettersInOrder()
{
    QString letters;
    for (int i = 0; i < kAlphabetSize; ++i) {
        const QChar letter = alphabetLetter(i);
        QVERIFY(isRussianCapital(letter));
        // Index and letter must lead back to each other for all positions, or code that goes
        // through the index would change letters.
        QCOMPARE(alphabetIndex(letter), i);
        letters += letter;
    }
    // Ё stands seventh, after Е, although its code lies outside the А to Я range in Unicode. The
    // order therefore cannot come from character codes alone.
    QCOMPARE(letters, u"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"_qs);
}

QTEST_GUILESS_MAIN(PuzzleCoreTest)
#include "tst_puzzlecore.moc"
