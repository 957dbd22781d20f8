// SPDX-License-Identifier: GPL-3.0-or-later
#include "ApplicationSetUp.h"
#include "KeyboardInput.h"
#include "ModalDialogAnswerer.h"
#include "StartedWindow.h"
#include "WindowSnapshot.h"
#include "support/MarkerPicture.h"
#include "support/TempDataFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>

using namespace krossvord;
using test::StartedWindow;

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// A folder with a small dictionary and an own list, so that the lists are known word for word.
void writeLists(const test::TempDataFolder &data, const QByteArray &ownList)
{
    // With Т required in the third cell only КИТ and КОТ fit: ТОК has К there and ЪЕДОК has Д.
    writeFile(data.path() + QStringLiteral("/krossvord-words.txt"), "# словарь\nКИТ\nКОТ\nТОК\nЪЕДОК\n");
    writeFile(data.path() + QStringLiteral("/krossvord-own-words.txt"), ownList);
}

// The grid's first row has Т in its third cell; the keyboard cursor on the first cell, across.
void putCursorOnRow(StartedWindow &started)
{
    started.window().state().Label1[2].caption = QStringLiteral("Т");
    started.window().showState();
    started.answerer().takeSeen();
    started.control<QWidget>("cmd", 0)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(started.window().state().cursor.cell, std::optional(0));
}

// The same once the word lists are read.
void prepareRow(StartedWindow &started)
{
    putCursorOnRow(started);
    QTRY_VERIFY(started.window().wordListsRead());
}

// An own list of 400,000 distinct words (none is dropped as a repeat, and all of them are taken),
// whose reading takes the background a good while.
QByteArray bigOwnList()
{
    QRandomGenerator random(23);
    QByteArray bytes;
    for (int word = 0; word < 400000; ++word) {
        // Capitals А to Я without Ё, as UTF-8 writes them: 0xD0 and 0x90 to 0xAF.
        const int length = 6 + static_cast<int>(random.bounded(7u));
        for (int i = 0; i < length; ++i) {
            bytes += char(0xD0);
            bytes += char(0x90 + random.bounded(32u));
        }
        bytes += '\n';
    }
    return bytes;
}

void pressCtrlSpace()
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space, Qt::ControlModifier);
}

QListView *openList()
{
    QWidget *popup = QApplication::activePopupWidget();
    return popup ? popup->findChild<QListView *>(QStringLiteral("suggestionList")) : nullptr;
}

QString itemText(const QListView *list, int row)
{
    return list->model()->index(row, 0).data().toString();
}

QStringList items(const QListView *list)
{
    QStringList texts;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        texts << itemText(list, row);
    return texts;
}

QString currentText(const QListView *list)
{
    return list->currentIndex().data().toString();
}

// Needs an open popup, since the result of activePopupWidget is used unchecked.
QString heading()
{
    return QApplication::activePopupWidget()->findChild<QLabel *>(QStringLiteral("suggestionHeading"))->text();
}

// Empty cells become dots, so a lone Т in the third cell reads "..Т..". Five columns are enough to
// show that a three-letter word did not run on.
QString firstRow(StartedWindow &started)
{
    QString row;
    for (int column = 0; column < 5; ++column) {
        const QString text = started.control<QLabel>("Label1", column)->text();
        row += text.isEmpty() ? QStringLiteral(".") : text;
    }
    return row;
}

// What the window shows besides the letters: cells shown, markers, the check box, the mode.
QStringList otherControls(StartedWindow &started)
{
    const FormState &state = started.window().state();
    return test::shownCells(state) + test::markerPicture(state)
        << QString::number(started.control<QCheckBox>(QStringLiteral("chb"))->isChecked())
        << QString::number(state.intLetter);
}

}  // namespace

class SuggestionsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void ctrlSpaceListsTheWordsAndEnterWritesOneStepThatCtrlZTakesBack();
    void aClickTakesAWordAndEscWritesNothing();
    void everyWordThatFitsIsListedByScoreAndTypingNarrowsThemAll();
    void noFittingWordIsSaid();
    void aBadLineOfTheOwnListIsNamedOnceOnly();
    void guessModeShowsNothing();
    void theWindowAnswersWhileABigListIsReadAndCtrlSpaceWaitsForIt();
};

void SuggestionsTest::initTestCase()
{
    test::setUpApplicationAsMainDoes();
}

void SuggestionsTest::cleanup()
{
    // A popup left open by a failed test would take the keys of the next one.
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    const QStringList unexpected = test::ModalDialogAnswerer::takeUnexpected();
    QVERIFY2(unexpected.isEmpty(), qPrintable(QStringLiteral("not scripted: ") + unexpected.join(QStringLiteral("; "))));
}

void SuggestionsTest::ctrlSpaceListsTheWordsAndEnterWritesOneStepThatCtrlZTakesBack()
{
    const test::TempDataFolder data;
    writeLists(data, "# мои слова\nлот\n");
    StartedWindow started(data.path());
    prepareRow(started);
    const QStringList others = otherControls(started);

    pressCtrlSpace();
    QTRY_VERIFY(openList());
    QListView *list = openList();
    QCOMPARE(items(list), (QStringList{"ЛОТ, 3 буквы (свой)", "КИТ, 3 буквы", "КОТ, 3 буквы"}));
    QCOMPARE(heading(), QStringLiteral("Подходит слов: 3"));
    QCOMPARE(list->currentIndex().row(), 0);

    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentIndex().row(), 2);
    QTest::keyClick(list, Qt::Key_PageUp);
    QCOMPARE(list->currentIndex().row(), 0);
    // A typed letter narrows the list to the words that hold it.
    test::typeText(list, QStringLiteral("к"));
    QCOMPARE(items(list), (QStringList{"КИТ, 3 буквы", "КОТ, 3 буквы"}));
    QCOMPARE(heading(), QStringLiteral("Подходит слов: 3, показано: 2 (с «К»)"));
    QCOMPARE(currentText(list), QStringLiteral("КИТ, 3 буквы"));
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(firstRow(started), QStringLiteral("КОТ.."));
    QCOMPARE(otherControls(started), others);

    // One Ctrl+Z takes the whole word back, and the letter that was there stays.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(firstRow(started), QStringLiteral("..Т.."));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(firstRow(started), QStringLiteral("КОТ.."));
}

// Far more words fit than a screen holds: every one of them is in the list, the best scored first,
// and the letters typed find any of them, the last one too.
void SuggestionsTest::everyWordThatFitsIsListedByScoreAndTypingNarrowsThemAll()
{
    const test::TempDataFolder data;
    QByteArray dictionary("#= 90\nТОТ\n#= 20\n");
    int count = 1;
    for (int a = 0; a < 32; ++a) {
        for (int b = 0; b < 32; ++b) {
            // Capitals А to Я without Ё, as UTF-8 writes them, and Т last: words that fit "..Т".
            const QByteArray word = QByteArray("\xD0") + char(0x90 + a) + "\xD0" + char(0x90 + b) + "\xD0\xA2";
            if (word != "ТОТ") {
                dictionary += word + '\n';
                ++count;
            }
        }
    }
    writeFile(data.path() + QStringLiteral("/krossvord-words.txt"), dictionary);
    writeFile(data.path() + QStringLiteral("/krossvord-own-words.txt"), {});
    StartedWindow started(data.path());
    prepareRow(started);

    pressCtrlSpace();
    QTRY_VERIFY(openList());
    QListView *list = openList();
    QCOMPARE(list->model()->rowCount(), count);
    QCOMPARE(heading(), QStringLiteral("Подходит слов: %1").arg(count));
    QCOMPARE(itemText(list, 0), QStringLiteral("ТОТ, 3 буквы"));
    QCOMPARE(itemText(list, 1), QStringLiteral("ААТ, 3 буквы"));
    QCOMPARE(itemText(list, count - 1), QStringLiteral("ЯЯТ, 3 буквы"));

    test::typeText(list, QStringLiteral("яю"));
    QCOMPARE(items(list), (QStringList{"ЯЮТ, 3 буквы"}));
    QCOMPARE(heading(), QStringLiteral("Подходит слов: %1, показано: 1 (с «ЯЮ»)").arg(count));
    QTest::keyClick(list, Qt::Key_Backspace);
    // Я begins 32 words; it stands inside 31 more (АЯТ … ЮЯТ).
    QCOMPARE(list->model()->rowCount(), 63);
    QVERIFY(itemText(list, 0).startsWith(u'Я') && itemText(list, 31).startsWith(u'Я'));
    QCOMPARE(itemText(list, 32), QStringLiteral("АЯТ, 3 буквы"));
    QTest::keyClick(list, Qt::Key_End);
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(firstRow(started), QStringLiteral("ЮЯТ.."));
}

void SuggestionsTest::aClickTakesAWordAndEscWritesNothing()
{
    const test::TempDataFolder data;
    writeLists(data, {});
    StartedWindow started(data.path());
    prepareRow(started);

    pressCtrlSpace();
    QTRY_VERIFY(openList());
    QTest::keyClick(openList(), Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(firstRow(started), QStringLiteral("..Т.."));

    pressCtrlSpace();
    QTRY_VERIFY(openList());
    QListView *list = openList();
    QCOMPARE(items(list), (QStringList{"КИТ, 3 буквы", "КОТ, 3 буквы"}));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(firstRow(started), QStringLiteral("КИТ.."));
}

void SuggestionsTest::noFittingWordIsSaid()
{
    const test::TempDataFolder data;
    writeLists(data, {});
    StartedWindow started(data.path());
    // Set before prepareRow, whose showState then shows both letters. The row becomes ".ЖТ", which
    // no listed word fits.
    started.window().state().Label1[1].caption = QStringLiteral("Ж");
    prepareRow(started);

    pressCtrlSpace();
    QTRY_VERIFY(QApplication::activePopupWidget());
    // The popup is there, but it carries only the heading.
    QVERIFY(!openList());
    QCOMPARE(heading(), QStringLiteral("Подходящих слов нет"));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(firstRow(started), QStringLiteral(".ЖТ.."));
}

void SuggestionsTest::aBadLineOfTheOwnListIsNamedOnceOnly()
{
    const test::TempDataFolder data;
    writeLists(data, "лот\nlot\n");
    StartedWindow started(data.path());
    prepareRow(started);

    started.answerer().pressOk();
    pressCtrlSpace();
    QTRY_COMPARE(started.answerer().unusedAnswers(), 0);
    QCOMPARE(started.answerer().seen().size(), 1);
    QVERIFY2(started.answerer().seen().front().text.contains(QStringLiteral("строка 2 («lot»)")),
             qPrintable(started.answerer().seen().front().text));
    QTRY_VERIFY(openList());
    QCOMPARE(items(openList()), (QStringList{"ЛОТ, 3 буквы (свой)", "КИТ, 3 буквы", "КОТ, 3 буквы"}));
    QTest::keyClick(openList(), Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());

    // The window is active again once the message is gone, as on a desktop, with the focus where it was.
    started.window().activateWindow();
    QTRY_COMPARE(test::focusName(), QStringLiteral("cmd(0)"));
    pressCtrlSpace();
    QTRY_VERIFY(openList());
    QCOMPARE(started.answerer().seen().size(), 1);
}

void SuggestionsTest::guessModeShowsNothing()
{
    const test::TempDataFolder data;
    writeLists(data, {});
    StartedWindow started(data.path());
    prepareRow(started);
    QTest::mouseClick(started.control<QCheckBox>(QStringLiteral("chb")), Qt::LeftButton);
    QVERIFY(started.control<QCheckBox>(QStringLiteral("chb"))->isChecked());
    // The click on the check box can take the focus away, so the cursor is put into the grid
    // again.
    started.control<QWidget>("cmd", 0)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    // Taken after the switch, because guess mode itself changes what is shown.
    const QStringList before = otherControls(started) << firstRow(started);

    pressCtrlSpace();
    // An absence cannot be polled for, so events run for 50 ms, in which a popup could still
    // appear.
    QTest::qWait(50);
    QVERIFY(!QApplication::activePopupWidget());
    QVERIFY(started.answerer().seen().isEmpty());
    QCOMPARE(otherControls(started) << firstRow(started), before);
}

void SuggestionsTest::theWindowAnswersWhileABigListIsReadAndCtrlSpaceWaitsForIt()
{
    const test::TempDataFolder data;
    writeLists(data, bigOwnList());
    StartedWindow started(data.path());
    // A key, a click on the palette and one on the grid, each handled while the lists are read.
    putCursorOnRow(started);
    started.click(test::TestingFrmMain::controlName("cmd", 5));
    QCOMPARE(started.window().state().intLetter, 5);
    QTest::mouseClick(started.control<QWidget>("Label1", 20), Qt::LeftButton);
    QCOMPARE(started.window().state().Label1[20].caption, started.control<QPushButton>("cmd", 5)->text());
    QVERIFY2(!started.window().wordListsRead(), "the list was read before the window was used");

    // The fill says the dictionary is not there yet, and changes nothing.
    const QStringList others = otherControls(started) << firstRow(started);
    started.answerer().pressOk();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE(started.answerer().unusedAnswers(), 0);
    QCOMPARE(started.answerer().takeSeen().front().text,
             QStringLiteral("Словарь загружается… Нажмите Ctrl+Shift+L ещё раз, когда он загрузится."));
    QCOMPARE(otherControls(started) << firstRow(started), others);

    // Ctrl+Space says so too, and its list takes the place of the notice once the words are read.
    started.window().activateWindow();
    QTRY_COMPARE(test::focusName(), QStringLiteral("cmd(5)"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    const QStringList beforeList = otherControls(started) << firstRow(started);
    pressCtrlSpace();
    QTRY_VERIFY(QApplication::activePopupWidget());
    QCOMPARE(heading(), QStringLiteral("Словарь загружается…"));
    QVERIFY(!openList());
    QVERIFY(!started.window().wordListsRead());
    QTRY_VERIFY_WITH_TIMEOUT(openList(), 120000);
    QVERIFY2(heading().startsWith(QStringLiteral("Подходит слов: ")), qPrintable(heading()));
    QVERIFY2(itemText(openList(), 0).endsWith(QStringLiteral(" (свой)")), qPrintable(itemText(openList(), 0)));
    QTest::keyClick(openList(), Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(otherControls(started) << firstRow(started), beforeList);
}

QTEST_MAIN(SuggestionsTest)
#include "tst_suggestions.moc"
