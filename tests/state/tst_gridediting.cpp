// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/FormState.h"
#include "state/GridEditing.h"
#include "state/GridTyping.h"

#include <QTest>

using namespace krossvord;

// Grid editing writes the selected palette letter on a left press, empties the cell on a right
// or middle press and ignores every other button.
class GridEditingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void leftWritesRightOrMiddleEmptiesOtherButtonsKeepTheCell_data();
    void leftWritesRightOrMiddleEmptiesOtherButtonsKeepTheCell();
    void theSecondAWritesA();
    void clueBoxesKeepTheFocusAndTakeEditsOnlyInComposerMode();
};

void GridEditingTest::leftWritesRightOrMiddleEmptiesOtherButtonsKeepTheCell_data()
{
    QTest::addColumn<int>("palette");  // -1: no palette click yet
    QTest::addColumn<QString>("before");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QString>("after");

    // The palette counts from 0: without a click the letter is А, index 1 gives Б and index 31
    // gives Я.
    QTest::newRow("no click yet writes А") << -1 << "" << Qt::LeftButton << "А";
    QTest::newRow("left replaces a letter") << 1 << "Ж" << Qt::LeftButton << "Б";
    QTest::newRow("same letter twice") << 31 << "Я" << Qt::LeftButton << "Я";
    QTest::newRow("right empties") << 5 << "К" << Qt::RightButton << "";
    QTest::newRow("middle empties") << 5 << "К" << Qt::MiddleButton << "";
    QTest::newRow("right on empty") << 5 << "" << Qt::RightButton << "";
    // The back and forward rows start from a filled and an empty cell, so both an unwanted
    // emptying and an unwanted letter would be noticed.
    QTest::newRow("back button keeps the letter") << 5 << "К" << Qt::BackButton << "К";
    QTest::newRow("forward button keeps the empty cell") << 5 << "" << Qt::ForwardButton << "";
}

void GridEditingTest::leftWritesRightOrMiddleEmptiesOtherButtonsKeepTheCell()
{
    QFETCH(int, palette);
    QFETCH(QString, before);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QString, after);

    FormState state;
    // With -1 no palette click is made, which leaves the letter choice of a new FormState in
    // force.
    if (palette >= 0)
        cmdClick(state, palette);
    EditHistory history;
    // Cell 112 is row 7, column 7 of the 15 by 15 grid (7 * 15 + 7). The caption is set directly,
    // so it is no edit in the history.
    state.Label1[112].caption = before;
    pressCell(state, history, 112, button);
    QCOMPARE(state.Label1[112].caption, after);
    // A press may touch its own cell only; all the others must still be empty.
    for (int i = 0; i < kCellCount; ++i)
        if (i != 112)
            QVERIFY(state.Label1[i].caption.isEmpty());
}

void GridEditingTest::theSecondAWritesA()
{
    FormState state;
    cmdClick(state, 20);
    // The index stays 20 and is not folded to 0, although both write the same letter.
    QCOMPARE(state.intLetter, qint16(20));
    EditHistory history;
    pressCell(state, history, 0, Qt::LeftButton);
    QCOMPARE(state.Label1[0].caption, QStringLiteral("А"));
}

void GridEditingTest::clueBoxesKeepTheFocusAndTakeEditsOnlyInComposerMode()
{
    FormState state;
    QVERIFY(!txtGotFocusMovesToPalette(state));
    QVERIFY(!clueBoxesReadOnly(state));
    // The same state is asked before and after, so chb alone accounts for the change in both
    // answers.
    state.chb = 1;
    QVERIFY(txtGotFocusMovesToPalette(state));
    QVERIFY(clueBoxesReadOnly(state));
}

QTEST_GUILESS_MAIN(GridEditingTest)
#include "tst_gridediting.moc"
