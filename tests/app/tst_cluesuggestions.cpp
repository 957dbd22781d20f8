// SPDX-License-Identifier: GPL-3.0-or-later
// Ctrl+Space in a clue box whose word is on the grid lists the word's clues under the box: the
// composer's own first, newest first with how often, then the thesaurus'; the one chosen replaces
// the box's text, and the box's own undo takes it back. A box without a word, or a word without
// clues, says so in one line.

#include "ApplicationSetUp.h"
#include "KeyboardInput.h"
#include "ModalDialogAnswerer.h"
#include "StartedWindow.h"
#include "clues/ClueLibrary.h"
#include "puzzle/Numbering.h"
#include "support/TempDataFolder.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScreen>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

using namespace krossvord;
using test::StartedWindow;

namespace {

// A word list of its own, the thesaurus fixture, and two clues of the composer's for ЛЕС.
void prepareFolder(const test::TempDataFolder &data)
{
    QFile list(data.path() + QStringLiteral("/krossvord-words.txt"));
    // A missing fixture ends the whole test program, since every later check relies on it.
    if (!list.open(QIODevice::WriteOnly) || list.write("ЛЕС\nЛУК\nБОР\n") < 0)
        qFatal("the word list was not written");
    // Closing writes out the buffered text before the program reads the list.
    list.close();
    // QFile::copy() does not overwrite, so the folder must not hold a thesaurus yet.
    if (!QFile::copy(QStringLiteral(KROSSVORD_CLUES_TEST_DATA "/thesaurus-fixture.dat"), data.folder().thesaurusPath()))
        qFatal("the thesaurus was not copied");
    const clues::CluedWord mushrooms{QStringLiteral("ЛЕС"), QStringLiteral("Где растут грибы")};
    const clues::CluedWord walks{QStringLiteral("ЛЕС"), QStringLiteral("Место для прогулок")};
    clues::ClueLibrary library(data.folder().clueLibraryPath());
    // A true result means failure, and the chain stops at the first one. The last arguments are
    // times in milliseconds: the mushrooms clue ends with two uses, the latest at 2000, and the
    // walks clue with one at 3000, so the walks clue is listed first although it is used less.
    if (library.open() || library.addClues({mushrooms}, 1000) || library.addClues({mushrooms}, 2000)
        || library.addClues({walks}, 3000))
        qFatal("the library was not made");
}

// ЛЕС across and ЛУК down from the first cell, saved: markers 1 and 2 stand on that cell.
void saveTwoWords(StartedWindow &started)
{
    // The letters are put straight into the state, not typed; showState() then brings them to the
    // window before the save button is clicked.
    FormState &state = started.window().state();
    for (int cell : {0, 1, 2})
        state.Label1[static_cast<std::size_t>(cell)].caption = QStringLiteral("ЛЕС").mid(cell, 1);
    // One grid side further is one row down, so cells 0, kGridSide and 2 * kGridSide read ЛУК and
    // share the Л of ЛЕС.
    state.Label1[kGridSide].caption = QStringLiteral("У");
    state.Label1[2 * kGridSide].caption = QStringLiteral("К");
    started.window().showState();
    started.click(QStringLiteral("Command1"));
    // Forgets the dialogs seen up to here, the start-up notice among them, so that a test counts
    // only those its own steps bring up.
    started.answerer().takeSeen();
}

// Boxes count from 0 and word numbers from 1: box 0 belongs to ЛЕС, box 1 to ЛУК, and box 2 to a
// number 3 that is not on the grid.
QLineEdit *focusedBox(StartedWindow &started, int box)
{
    auto *edit = started.control<QLineEdit>("txt", box);
    QTest::mouseClick(edit, Qt::LeftButton);
    // Focus is also set directly, because pressCtrlSpace() sends its key to whatever control has
    // it.
    edit->setFocus();
    return edit;
}

void pressCtrlSpace()
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space, Qt::ControlModifier);
}

// Null both when no popup is open and when the open popup has no list, so a test for the one-line
// message must first check that a popup is there.
QListView *openList()
{
    QWidget *popup = QApplication::activePopupWidget();
    return popup ? popup->findChild<QListView *>(QStringLiteral("suggestionList")) : nullptr;
}

// Needs an open popup with a heading; callers wait for the popup first.
QString heading()
{
    return QApplication::activePopupWidget()->findChild<QLabel *>(QStringLiteral("suggestionHeading"))->text();
}

QStringList items(const QListView *list)
{
    QStringList texts;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        texts << list->model()->index(row, 0).data().toString();
    return texts;
}

// The date is in local time, so the tests compute it instead of writing it out: 3000 ms after the
// epoch is 01.01.1970 in Moscow but 31.12.1969 in New York.
QString dateOf(qint64 milliseconds)
{
    return QDateTime::fromMSecsSinceEpoch(milliseconds).toString(QStringLiteral("dd.MM.yyyy"));
}

}  // namespace

// Each test fills a fresh data folder, starts its own window on it and saves the same two words,
// so no test depends on what another left behind.
class ClueSuggestionsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void ctrlSpaceListsOwnCluesThenTheThesaurusAndTheBoxUndoesTheChoice();
    void aBoxWithoutAWordOrAWordWithoutCluesSaysSo();
    void aDamagedLibraryIsToldOnceAndTheThesaurusStillAnswers();
    void aClueAsLongAsABoxHoldsKeepsTheListWithinTheScreen();
    void aLibraryAnotherProgramHeldIsReadOnceItIsFree();
};

void ClueSuggestionsTest::initTestCase()
{
    test::setUpApplicationAsMainDoes();
}

void ClueSuggestionsTest::cleanup()
{
    // A failed check returns from its test at once and can leave the popup open; it is closed here
    // so that it does not take the next test's input.
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    // Taking the list also empties it, so a dialog without a script fails only the test it came
    // in.
    const QStringList unexpected = test::ModalDialogAnswerer::takeUnexpected();
    QVERIFY2(unexpected.isEmpty(), qPrintable(QStringLiteral("not scripted: ") + unexpected.join(QStringLiteral("; "))));
}

void ClueSuggestionsTest::ctrlSpaceListsOwnCluesThenTheThesaurusAndTheBoxUndoesTheChoice()
{
    const test::TempDataFolder data;
    prepareFolder(data);
    StartedWindow started(data.path());
    saveTwoWords(started);
    QLineEdit *box = focusedBox(started, 0);
    // Gives the box a text of its own, which the choice must replace and undo must bring back.
    test::typeText(box, QStringLiteral("Старый"));

    pressCtrlSpace();
    // The list is waited for, not expected at once after the key press.
    QTRY_VERIFY(openList());
    QListView *list = openList();
    // Eight is the composer's two clues plus the six from the thesaurus.
    QCOMPARE(heading(), QStringLiteral("Вопросы к слову ЛЕС: 8"));
    QCOMPARE(items(list), (QStringList{QStringLiteral("Место для прогулок — ваш, раз: 1, ") + dateOf(3000),
                                       QStringLiteral("Где растут грибы — ваш, раз: 2, ") + dateOf(2000), "Бор",
                                       "Дубрава", "Парк", "Роща", "Сад", "Сквер"}));
    // The popup stands under the box.
    QVERIFY(QApplication::activePopupWidget()->geometry().top() >= box->mapToGlobal(QPoint(0, box->height())).y());

    // Two steps down from the first row reach the third, "Бор", the first clue of the thesaurus;
    // both of the composer's clues are passed over.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(box->text(), QStringLiteral("Бор"));
    // The saved state has to follow the box, after the choice and again after the undo.
    QCOMPARE(started.window().state().txt[0], QStringLiteral("Бор"));

    box->setFocus();
    // A single Ctrl+Z must bring the old text back, so the choice has to count as one undo step.
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box->text(), QStringLiteral("Старый"));
    QCOMPARE(started.window().state().txt[0], QStringLiteral("Старый"));
}

void ClueSuggestionsTest::aBoxWithoutAWordOrAWordWithoutCluesSaysSo()
{
    const test::TempDataFolder data;
    prepareFolder(data);
    StartedWindow started(data.path());
    saveTwoWords(started);

    // ЛУК is on the grid, but neither the library nor the thesaurus fixture has a clue for it.
    focusedBox(started, 1);
    pressCtrlSpace();
    QTRY_VERIFY(QApplication::activePopupWidget());
    // Means something only after the wait above: a popup is open, and it holds no list.
    QVERIFY(!openList());
    QCOMPARE(heading(), QStringLiteral("Для слова ЛУК вопросов нет"));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());

    // The grid has just words 1 and 2, so the third box asks for a number that does not exist.
    QLineEdit *empty = focusedBox(started, 2);
    pressCtrlSpace();
    QTRY_VERIFY(QApplication::activePopupWidget());
    QCOMPARE(heading(), QStringLiteral("На сетке нет слова с номером 3"));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    // Ctrl+Space must not leave a blank in the box.
    QCOMPARE(empty->text(), QString());
}

void ClueSuggestionsTest::aDamagedLibraryIsToldOnceAndTheThesaurusStillAnswers()
{
    const test::TempDataFolder data;
    prepareFolder(data);
    QFile damaged(data.folder().clueLibraryPath());
    // Overwrites the library with 4096 letters x, which is no SQLite database; this happens before
    // the window starts, so the program never meets the good one.
    QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate) && damaged.write(QByteArray(4096, 'x')) == 4096);
    damaged.close();
    StartedWindow started(data.path());
    saveTwoWords(started);
    QLineEdit *box = focusedBox(started, 0);

    // Scripted before the key press, because the message may come up while the press is still
    // being handled.
    started.answerer().pressOk();
    pressCtrlSpace();
    QTRY_VERIFY(openList());
    // Takes the message off the list, so the check at the end sees only what the second request
    // brings up.
    const QList<test::SeenDialog> told = started.answerer().takeSeen();
    QCOMPARE(told.size(), 1);
    QVERIFY2(told[0].text.contains(QStringLiteral("повреждена")), qPrintable(told[0].text));
    // The composer's two clues are gone with the library, and the six of the thesaurus remain.
    QCOMPARE(items(openList()), (QStringList{"Бор", "Дубрава", "Парк", "Роща", "Сад", "Сквер"}));
    QTest::keyClick(openList(), Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());

    box->setFocus();
    // The second request must open the list without a message; a message would be noted even
    // though no answer is scripted for it.
    QTest::keyClick(box, Qt::Key_Space, Qt::ControlModifier);
    QTRY_VERIFY(openList());
    QVERIFY(started.answerer().seen().isEmpty());
}

void ClueSuggestionsTest::aClueAsLongAsABoxHoldsKeepsTheListWithinTheScreen()
{
    const test::TempDataFolder data;
    prepareFolder(data);
    const QString longClue(kLongestClue, u'я');
    {
        // The inner scope ends this library object before the window starts on the same folder.
        clues::ClueLibrary library(data.folder().clueLibraryPath());
        // The time 4000 is later than the fixture's 3000, which puts the long clue in the first
        // row.
        QVERIFY(!library.open() && !library.addClues({{QStringLiteral("ЛЕС"), longClue}}, 4000));
    }
    StartedWindow started(data.path());
    saveTwoWords(started);
    focusedBox(started, 0);

    pressCtrlSpace();
    QTRY_VERIFY(openList());
    QCOMPARE(items(openList()).front(), longClue + QStringLiteral(" — ваш, раз: 1, ") + dateOf(4000));
    // The limit is the available area of the screen the popup is on, without panels and task bars.
    const QRect screen = QApplication::activePopupWidget()->screen()->availableGeometry();
    QVERIFY2(QApplication::activePopupWidget()->width() <= screen.width(),
             qPrintable(QStringLiteral("%1 wide").arg(QApplication::activePopupWidget()->width())));
    QTest::keyClick(openList(), Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

void ClueSuggestionsTest::aLibraryAnotherProgramHeldIsReadOnceItIsFree()
{
    const test::TempDataFolder data;
    prepareFolder(data);
    StartedWindow started(data.path());
    saveTwoWords(started);
    const QString holderName = QStringLiteral("another program");
    QLineEdit *box = focusedBox(started, 0);
    {
        // Qt wants a connection's database and query objects gone before removeDatabase(), so both
        // live in this inner scope.
        QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), holderName);
        holder.setDatabaseName(data.folder().clueLibraryPath());
        QVERIFY(holder.open());
        QSqlQuery lock(holder);
        // An exclusive transaction locks other connections out of the library file. It begins only
        // after the words are saved, so it affects just the lookup.
        QVERIFY(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));

        started.answerer().pressOk();
        pressCtrlSpace();
        QTRY_VERIFY(openList());
        const QList<test::SeenDialog> told = started.answerer().takeSeen();
        QCOMPARE(told.size(), 1);
        QVERIFY2(told[0].text.contains(QStringLiteral("занята")), qPrintable(told[0].text));
        QCOMPARE(items(openList()), (QStringList{"Бор", "Дубрава", "Парк", "Роща", "Сад", "Сквер"}));
        QTest::keyClick(openList(), Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        // Ends the transaction without a change, which frees the file for the second request.
        QVERIFY(lock.exec(QStringLiteral("ROLLBACK")));
    }
    QSqlDatabase::removeDatabase(holderName);

    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space, Qt::ControlModifier);
    QTRY_VERIFY(openList());
    QVERIFY(started.answerer().seen().isEmpty());
    // All eight clues are back: having found the library busy once must not keep the program from
    // reading it later.
    QCOMPARE(items(openList()).size(), 8);
    QTest::keyClick(openList(), Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

QTEST_MAIN(ClueSuggestionsTest)
#include "tst_cluesuggestions.moc"
