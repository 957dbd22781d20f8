// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/EditHistory.h"
#include "state/GridTyping.h"
#include "state/PuzzleEdits.h"

#include <QTest>

using namespace krossvord;

// The window knows that the composer changed the puzzle on screen from the edits themselves.
class PuzzleEditsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theComposersHandEditsMarkTheScreenAndStoringClearsIt_data();
    void theComposersHandEditsMarkTheScreenAndStoringClearsIt();
};

void PuzzleEditsTest::theComposersHandEditsMarkTheScreenAndStoringClearsIt_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<bool>("guessMode");
    QTest::addColumn<bool>("marked");

    QTest::newRow("a press writes a letter") << "press" << false << true;
    QTest::newRow("a press on a cell holding that letter") << "press again" << false << false;
    QTest::newRow("a typed letter") << "type" << false << true;
    // Undo takes back the setup's press on cell 7, made before storing, so the screen departs from
    // what was stored although nothing new is written.
    QTest::newRow("undo of an edit made before storing") << "undo" << false << true;
    QTest::newRow("a clue typed") << "clue" << false << true;
    QTest::newRow("a clue set to the text it holds") << "same clue" << false << false;
    // In guess mode the same press writes the solver's letter, which is no change to the puzzle.
    QTest::newRow("the solver's letter") << "press" << true << false;
}

void PuzzleEditsTest::theComposersHandEditsMarkTheScreenAndStoringClearsIt()
{
    QFETCH(QString, edit);
    QFETCH(bool, guessMode);
    QFETCH(bool, marked);

    FormState state;
    EditHistory history;
    // Box 3 holds a text beforehand, so one clue row can type a different text and the other the
    // same one.
    state.txt[3] = QStringLiteral("Кот");
    // This press leaves a letter in cell 7, which "press again" relies on, and an edit in the
    // history, which "undo" relies on.
    pressCell(state, history, 7, Qt::LeftButton);
    QVERIFY(state.editedSinceStored);
    noteScreenStored(state);
    QVERIFY(!state.editedSinceStored);
    // Guess mode is set after the setup press: a press made in it leaves the flag unset, and the
    // check right after that press would fail.
    state.chb = guessMode ? 1 : 0;

    if (edit == QStringLiteral("press"))
        pressCell(state, history, 8, Qt::LeftButton);
    else if (edit == QStringLiteral("press again"))
        pressCell(state, history, 7, Qt::LeftButton);
    else if (edit == QStringLiteral("type"))
        pressGridKey(state, history, {Qt::Key_unknown, {}, QStringLiteral("ж")});
    else if (edit == QStringLiteral("undo"))
        pressGridKey(state, history, {Qt::Key_Z, Qt::ControlModifier, {}});
    else if (edit == QStringLiteral("clue"))
        editClue(state, 3, QStringLiteral("Кит"));
    else if (edit == QStringLiteral("same clue"))
        editClue(state, 3, QStringLiteral("Кот"));
    QCOMPARE(state.editedSinceStored, marked);
}

QTEST_GUILESS_MAIN(PuzzleEditsTest)
#include "tst_puzzleedits.moc"
