// SPDX-License-Identifier: GPL-3.0-or-later
#include "ApplicationSetUp.h"
#include "GridInput.h"
#include "StartedWindow.h"
#include "gui/GridCellLabel.h"
#include "support/TempDataFolder.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace krossvord;
using namespace krossvord::test;

namespace {

// Drives a started window with keys and clicks and checks what its accessibility interfaces
// report, asking them directly in the test process. The helpers reduce the grid to the indexes of
// the cells that claim the focus, so a test sends input and then compares that list. Each test
// starts its own window on a temporary folder. Answers to modal dialogs are queued before the
// input that raises them, and a dialog that nobody scripted fails the test in the cleanup. Cells
// are numbered from 0 along rows of 15.
QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

bool claimsFocus(StartedWindow &started, int cell)
{
    return accessible(started.control<QLabel>("Label1", cell))->state().focused;
}

// The cells that say they hold the focus.
QList<int> focusedCells(StartedWindow &started)
{
    // Gathers every claiming cell instead of stopping at the first, so a comparison with {1} also
    // proves that no second cell claims the focus.
    QList<int> cells;
    for (int i = 0; i < kCellCount; ++i) {
        if (claimsFocus(started, i))
            cells.append(i);
    }
    return cells;
}

QString nameOf(StartedWindow &started, int cell)
{
    return started.control<QLabel>("Label1", cell)->accessibleName();
}

// КОТ typed across the first row and saved: word 1, without a clue.
void composeCat(StartedWindow &started)
{
    // Empties the record, so that the count at the end covers only dialogs raised by typing and
    // saving.
    started.answerer().takeSeen();  // the authorship notice
    // The arrow puts the cursor on cell 0, going across; the letters then land in cells 0, 1 and
    // 2.
    pressKeys(started, QStringLiteral("→ кот"));
    started.click(QStringLiteral("Command1"));
    QCOMPARE(started.answerer().takeSeen().size(), 0);
}

}  // namespace

// The window as a screen reader takes it, without the bus: which object says it has the focus,
// and what the reader's keys show.
class ScreenReaderWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void theWindowIsAFrameNamedByItsTitle();
    void theCursorCellHoldsTheFocusOnlyWhileTheGridHasTheKeyboard_data();
    void theCursorCellHoldsTheFocusOnlyWhileTheGridHasTheKeyboard();
    void f2RepeatsTheCellWithTheDirectionAndDrawsTheCursor();
    void f3AndF4ShowTheCluesAndTheCountThenTheReaderIsBackOnTheCell();
};

void ScreenReaderWindowTest::initTestCase()
{
    setUpApplicationAsMainDoes();
}

void ScreenReaderWindowTest::cleanup()
{
    // Runs after every test and every data row, so a stray dialog is reported against the row that
    // caused it.
    QCOMPARE(ModalDialogAnswerer::takeUnexpected(), QStringList());
}

void ScreenReaderWindowTest::theWindowIsAFrameNamedByItsTitle()
{
    TempDataFolder folder;
    StartedWindow started(folder.path());
    QAccessibleInterface *window = accessible(&started.window());
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Кроссворд"));
}

void ScreenReaderWindowTest::theCursorCellHoldsTheFocusOnlyWhileTheGridHasTheKeyboard_data()
{
    // The value picks the branch in the test; one that matches no branch, like Command1, is used
    // as the name of the control to focus.
    QTest::addColumn<QString>("away");
    QTest::newRow("Tab to the next button") << "tab";
    QTest::newRow("a click on a cell") << "cell";
    QTest::newRow("a click into a clue box") << "clue box";
    QTest::newRow("a command pressed with Space") << "Command1";
}

void ScreenReaderWindowTest::theCursorCellHoldsTheFocusOnlyWhileTheGridHasTheKeyboard()
{
    QFETCH(QString, away);
    TempDataFolder folder;
    StartedWindow started(folder.path());
    started.answerer().takeSeen();  // the authorship notice
    pressKeys(started, QStringLiteral("→ →"));
    // The first arrow only brings the cursor to cell 0, the second moves it to cell 1.
    QCOMPARE(focusedCells(started), QList<int>{1});

    if (away == QStringLiteral("tab")) {
        pressKeys(started, QStringLiteral("⇥"));
    } else if (away == QStringLiteral("cell")) {
        pressCell(started, 30, Qt::RightButton);
    } else if (away == QStringLiteral("clue box")) {
        started.clickAt(started.control<QWidget>("txt", 3)->geometry().center(), Qt::LeftButton);
    } else {
        // The claim goes, returns and goes again: focusing the button clears it, the arrow moves
        // the cursor from 1 to 2 and restores it, and Space clears it once more.
        started.control<QWidget>(away)->setFocus();
        QVERIFY(focusedCells(started).isEmpty());  // the focus moved to the button
        pressKeys(started, QStringLiteral("→"));
        QCOMPARE(focusedCells(started), QList<int>{2});
        pressKeys(started, QStringLiteral("␣"));
    }
    QCOMPARE(focusedCells(started), QList<int>());

    // The clue box row stops here, because its click went into a line edit and not to the grid.
    if (away != QStringLiteral("clue box")) {
        // The next grid key gives it back, with the direction told again.
        pressKeys(started, QStringLiteral("↓"));
        // Only the number of cells is fixed, not which one, since the rows arrive with different
        // histories: Command1 has already moved the cursor on to 2. The size check must stay ahead
        // of front(), which needs a non-empty list.
        const QList<int> focused = focusedCells(started);
        QCOMPARE(focused.size(), 1);
        QVERIFY2(nameOf(started, focused.front()).startsWith(QStringLiteral("Направление: по вертикали. Клетка:")),
                 qPrintable(nameOf(started, focused.front())));
    }
}

void ScreenReaderWindowTest::f2RepeatsTheCellWithTheDirectionAndDrawsTheCursor()
{
    TempDataFolder folder;
    StartedWindow started(folder.path());
    composeCat(started);
    pressCell(started, 1);  // the mouse: the cursor goes there unseen, with the last direction
    QCOMPARE(focusedCells(started), QList<int>());
    pressKeys(started, QStringLiteral("F2"));
    QCOMPARE(focusedCells(started), QList<int>{1});
    QVERIFY(started.control<gui::GridCellLabel>("Label1", 1)->isCursorShown());
    // Index 1 is told as row 1, column 2, counted from 1. The direction comes first, then the cell
    // and its letter, then the word through it.
    QCOMPARE(nameOf(started, 1), QStringLiteral("Направление: по горизонтали. Клетка: строка 1, столбец 2, буква А; "
                                                "1 по горизонтали, 3 буквы, без вопроса; заполнено: К, А, Т"));
}

void ScreenReaderWindowTest::f3AndF4ShowTheCluesAndTheCountThenTheReaderIsBackOnTheCell()
{
    TempDataFolder folder;
    StartedWindow started(folder.path());
    composeCat(started);
    pressKeys(started, QStringLiteral("← ←"));
    QCOMPARE(focusedCells(started), QList<int>{1});

    // One answer for each of F3, F3 and F4, queued beforehand because a modal dialog holds up the
    // key press that opened it.
    started.answerer().pressOk();
    started.answerer().pressOk();
    started.answerer().pressOk();
    pressKeys(started, QStringLiteral("F3 ↓ F3 F4"));
    const QList<SeenDialog> seen = started.answerer().takeSeen();
    QCOMPARE(seen.size(), 3);
    // F3 follows the cursor's direction: across after the left arrows, down after ↓. Only КОТ was
    // composed, so the second list has no words.
    QCOMPARE(seen[0].title, QStringLiteral("Вопросы по горизонтали"));
    QCOMPARE(seen[0].text, QStringLiteral("1, 3 буквы, без вопроса"));
    QCOMPARE(seen[1].title, QStringLiteral("Вопросы по вертикали"));
    QCOMPARE(seen[1].text, QStringLiteral("Слов по вертикали нет"));
    QCOMPARE(seen[2].title, QStringLiteral("Заполнение"));
    QCOMPARE(seen[2].text, QStringLiteral("Заполнено: 3 клетки из 225; пусто: 222"));
    // ↓ went one row down, from 1 to 1 + 15 = 16, and the three dialogs left the focus claim
    // there.
    QCOMPARE(focusedCells(started), QList<int>{16});
}

QTEST_MAIN(ScreenReaderWindowTest)
#include "tst_screenreaderwindow.moc"
