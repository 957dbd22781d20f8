// SPDX-License-Identifier: GPL-3.0-or-later
#include "ApplicationSetUp.h"
#include "GridInput.h"
#include "KeyboardInput.h"
#include "StartedWindow.h"
#include "compose/NumberMarkers.h"
#include "gui/QtDialogs.h"
#include "gui/frmMain.h"
#include "settings/ComposerPassword.h"
#include "support/TempDataFolder.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace krossvord;
using test::StartedWindow;
using test::focusName;

namespace {

// Gives the object name of one element of a control array in the form the tests write by hand, so
// name("cmd", 20) is "cmd(20)". It takes the name from the window's own controlName(), which
// leaves one place that decides the format.
QString name(const char *array, int index)
{
    return gui::frmMain::controlName(array, index);
}

// Appends the names for indices 0 to count - 1 in ascending order. The order matters, because
// callers compare whole lists against tab order and stacking order.
void appendArray(QStringList &names, const char *array, int count)
{
    for (int i = 0; i < count; ++i)
        names.append(name(array, i));
}

// The expected tab order from the first palette button to Check: 32 palette buttons, 3 file and
// clean-up buttons, 35 clue boxes, then Exit, the check box and Check, which makes 73. Labels and
// the frame are left out because they are not stops.
QStringList tabStops()
{
    QStringList stops;
    appendArray(stops, "cmd", kPaletteSize);
    stops << QStringLiteral("cmdStart") << QStringLiteral("Command1") << QStringLiteral("cmdOpenDB");
    appendArray(stops, "txt", kClueCount);
    stops << QStringLiteral("cmdExit") << QStringLiteral("chb") << QStringLiteral("cmdTest");
    return stops;
}

// Counts cells by their caption alone, so a letter in a hidden cell counts too. Tests use it to
// show that an edit touched one cell and no other. The cast brings the iterator difference type
// down to the int that QCOMPARE needs on both sides.
int filledCells(const FormState &state)
{
    return static_cast<int>(std::count_if(state.Label1.begin(), state.Label1.end(),
                                          [](const CellState &cell) { return !cell.caption.isEmpty(); }));
}

}  // namespace

// The main window: its layout, start-up, grid editing by mouse, the clue boxes' focus and Exit,
// driven through the real window offscreen.
class MainWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test recognises this slot and cleanup() by name: this one runs once before the tests, the
    // other after each test function and each of its data rows.
    void initTestCase();
    void cleanup();

    // A slot ending in _data fills the table for the test of the same name, which then runs once
    // per row. The two names must stay in step when one is renamed, or the test loses its rows and
    // QFETCH fails.
    void noticeComesBeforeTheWindow_data();
    void noticeComesBeforeTheWindow();
    void dialogButtonsCarryNoIconsOverAStyleThatGivesThem();
    void dialogNoScriptAnswersIsClosedAndCountsAsUnexpected();
    void startUpLeavesComposerModeWithNumberedClues();
    void windowHasTheLayoutsFixedClientArea();
    void controlsStandWhereTheLayoutPutsThem_data();
    void controlsStandWhereTheLayoutPutsThem();
    void frameIsAPlainBox();
    void labelsLieBelowTheOtherControlsInLayoutOrder();
    void tabVisitsEveryStopInLayoutOrder();
    void captionsUseTheMetricCompatibleFaces();
    void everyControlHasARussianAccessibleName();

    void cellPressEditsTheCellOnTheWayDown_data();
    void cellPressEditsTheCellOnTheWayDown();
    void halfHiddenSecondAIsTheTwentyFirstStopAndWritesA();
    void enterPressesTheFocusedButtonButNotTheCheckBox_data();
    void enterPressesTheFocusedButtonButNotTheCheckBox();
    void hiddenCellGetsNoPresses();
    void pressOnAVisibleMarkerReachesTheCellBeneath();
    void markersShowTheirStateAsRedDigits_data();
    void markersShowTheirStateAsRedDigits();

    void clueBoxesTakeTheFocusOnlyInComposerMode_data();
    void clueBoxesTakeTheFocusOnlyInComposerMode();
    void backTabFromThePaletteReachesTheLastRowInGuessMode();
    void clueBoxTakesAClueUpToTheLongestThatIsStored_data();
    void clueBoxTakesAClueUpToTheLongestThatIsStored();
    void checkBoxShowsTheValueTheLogicKept();
    void screenReadersToggleOfTheCheckBoxActsAsAClick();

    void exitEndsTheProgramWithoutAQuestion_data();
    void exitEndsTheProgramWithoutAQuestion();

    void windowPictureIsWrittenForReview();

private:
    // Shared by the tests that need no particular stored settings. Tests that store a password or
    // press Save use a folder of their own, because checkBoxShowsTheValueTheLogicKept() and others
    // rely on finding no composer password here.
    QTemporaryDir dataFolder_;
};

void MainWindowTest::initTestCase()
{
    // A failure here makes Qt Test skip all the tests, which is wanted, since the windows would
    // otherwise start with an unusable data folder.
    QVERIFY(dataFolder_.isValid());
    test::setUpApplicationAsMainDoes();
}

void MainWindowTest::cleanup()
{
    // Every dialog that came was scripted.
    QCOMPARE(test::ModalDialogAnswerer::takeUnexpected(), QStringList());
    // Windows that tests create on the stack are gone by now, so a visible top-level widget is one
    // that escaped its owner, and its object name tells which.
    for (const QWidget *window : QApplication::topLevelWidgets())
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName() + QStringLiteral(" is left open")));
}

void MainWindowTest::noticeComesBeforeTheWindow_data()
{
    QTest::addColumn<bool>("closeFromTitleBar");
    QTest::newRow("dismissed with OK") << false;
    QTest::newRow("closed from its title bar") << true;
}

// Builds the window directly instead of through StartedWindow, so that the moment between
// construction and show() can be examined. The notice comes up inside the constructor, which is
// why the answer has to be scripted before the window is declared.
void MainWindowTest::noticeComesBeforeTheWindow()
{
    QFETCH(bool, closeFromTitleBar);
    test::ModalDialogAnswerer answerer;
    if (closeFromTitleBar)
        answerer.closeFromTitleBar();
    else
        answerer.pressOk();
    // Declared before the window, so it is destroyed after it.
    gui::QtDialogs dialogs;

    gui::frmMain window(dialogs, storage::DataFolder{dataFolder_.path()});

    QCOMPARE(answerer.seen().size(), 1);
    const test::SeenDialog notice = answerer.seen().first();
    QCOMPARE(notice.kind, QStringLiteral("QMessageBox"));
    QVERIFY(!notice.title.isEmpty());
    // The message must be exactly two non-empty lines parted by a bare line feed. A carriage
    // return left over from a CR LF pair would survive this split at the end of the first line,
    // hence the separate check for it below.
    const QStringList lines = notice.text.split(u'\n');
    QCOMPARE(lines.size(), 2);
    QVERIFY(!lines[0].isEmpty() && !lines[1].isEmpty());
    QVERIFY(!notice.text.contains(u'\r'));
    QCOMPARE(notice.buttons, QStringList{QStringLiteral("OK")});
    QVERIFY(!notice.hasIcon);
    QVERIFY2(notice.otherWindows.isEmpty(), qPrintable(notice.otherWindows.join(u' ')));
    // The constructor has returned and the notice is answered, yet the window waits for an
    // explicit show().
    QVERIFY(!window.isVisible());

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Still one dialog: showing the window must not bring the notice up a second time.
    QCOMPARE(answerer.seen().size(), 1);
    window.close();
}

// Walks through four dialogs of different origin and checks the buttons of each, so that an icon
// added by the style would be seen whichever way the dialog is built.
void MainWindowTest::dialogButtonsCarryNoIconsOverAStyleThatGivesThem()
{
    QTemporaryDir folder;
    // With a password stored, unticking chb brings up a prompt for it. In a folder without one the
    // same click leads only to a message, and the prompt would go unchecked. The short-lived
    // folder keeps this password away from the other tests.
    QVERIFY(!settings::ComposerPassword(storage::DataFolder{folder.path()}.settingsPath()).change(QStringLiteral("54321")));
    StartedWindow started(folder.path());
    // Check's result is modal, so its answer must be waiting before the click that raises it.
    started.answerer().pressOk();
    QTest::mouseClick(started.control<QPushButton>(QStringLiteral("cmdTest")), Qt::LeftButton);
    auto *chb = started.control<QCheckBox>(QStringLiteral("chb"));
    // The first click turns guess mode on and asks nothing. It is the second click, back to
    // composer mode, that needs the two answers scripted below it: Cancel for the prompt, then OK
    // for the refusal that follows.
    QTest::mouseClick(chb, Qt::LeftButton);
    started.answerer().pressCancel();
    started.answerer().pressOk();
    QTest::mouseClick(chb, Qt::LeftButton);

    const QList<test::SeenDialog> seen = started.answerer().takeSeen();
    QCOMPARE(seen.size(), 4);  // the notice, Check's result, the password prompt, the refusal
    for (const test::SeenDialog &dialog : seen) {
        // Without this check a dialog with no buttons would pass the icon check for want of
        // anything to look at.
        QVERIFY2(!dialog.buttons.isEmpty(), qPrintable(dialog.title));
        QVERIFY2(!dialog.buttonsHaveIcons, qPrintable(dialog.title));
    }
}

// Tests the test support itself: a dialog without a scripted answer must be closed instead of
// hanging the run, and must be recorded so that cleanup() can fail on it.
void MainWindowTest::dialogNoScriptAnswersIsClosedAndCountsAsUnexpected()
{
    {
        // The inner block ends the window and its answerer before the record is read, which shows
        // that the record outlives them.
        StartedWindow started(dataFolder_.path());
        QTest::mouseClick(started.control<QPushButton>(QStringLiteral("cmdTest")), Qt::LeftButton);
        QCOMPARE(started.answerer().seen().size(), 2);  // the notice, then Check's result
    }
    // The entry reads "title: text". Taking it here also empties the list, without which cleanup()
    // would fail this test for the very dialog it provokes. The grid is still blank at this point,
    // and Check reports a blank grid as solved.
    QCOMPARE(test::ModalDialogAnswerer::takeUnexpected(),
             QStringList{QStringLiteral("Поздравления!!!: Кроссворд отгадан правильно")});
}

void MainWindowTest::startUpLeavesComposerModeWithNumberedClues()
{
    StartedWindow started(dataFolder_.path());
    // A reference to the live state, so later reads show what the window has done since.
    const FormState &state = started.window().state();

    QVERIFY(state.blnComposer);
    // The wrapped 0 is needed because QCOMPARE wants both sides to have the same type, and
    // intLetter is a qint16. Index 0 means the letter А is selected without a palette click.
    QCOMPARE(state.intLetter, qint16(0));
    QCOMPARE(focusName(), QStringLiteral("cmd(0)"));
    QVERIFY(!started.control<QCheckBox>(QStringLiteral("chb"))->isChecked());
    QVERIFY(started.control<QPushButton>(QStringLiteral("cmdStart"))->isVisible());
    // Clue captions count from 1 while the array counts from 0, so lblTask(0) reads "1" and
    // lblTask(34) reads "35".
    for (int i = 0; i < kClueCount; ++i)
        QCOMPARE(started.control<QLabel>("lblTask", i)->text(), QString::number(i + 1));
    for (int i = 0; i < kCellCount; ++i) {
        // Empty cells are shown as blank boxes; only the markers start hidden.
        QVERIFY(started.control<QLabel>("Label1", i)->isVisible());
        QVERIFY(started.control<QLabel>("Label1", i)->text().isEmpty());
    }
    for (int i = 0; i < kMarkerCount; ++i)
        QVERIFY(!started.control<QLabel>("lblNum", i)->isVisible());
}

void MainWindowTest::windowHasTheLayoutsFixedClientArea()
{
    StartedWindow started(dataFolder_.path());
    const test::TestingFrmMain &window = started.window();
    QCOMPARE(window.windowTitle(), QStringLiteral("Кроссворд"));
    QCOMPARE(window.size(), QSize(792, 600));
    // Equal minimum and maximum sizes are what stop the user from resizing the window.
    QCOMPARE(window.minimumSize(), window.maximumSize());
}

void MainWindowTest::controlsStandWhereTheLayoutPutsThem_data()
{
    // Control names are kept as plain text, so that one test can look up labels, buttons, boxes
    // and the frame alike.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("pixels");  // twips / 15
    QTest::addColumn<QString>("caption");

    QTest::newRow("top-left cell") << "Label1(0)" << QRect(8, 8, 33, 33) << "";
    // Cells run row by row, 15 to a row, at a pitch of 32 pixels. Cell 224 is row 14, column 14
    // counted from 0, so it starts at 8 + 14 * 32 = 456. Being 33 pixels wide, neighbours overlap
    // by one pixel and share a border line.
    QTest::newRow("bottom-right cell") << "Label1(224)" << QRect(456, 456, 33, 33) << "";
    QTest::newRow("first clue number") << "lblTask(0)" << QRect(496, 8, 8, 13) << "1";
    // Clue rows are 16 pixels apart: 8 + 8 * 16 = 136. From index 9 on the caption has two digits
    // and the label doubles its width from 8 to 16.
    QTest::newRow("last one-digit clue number") << "lblTask(8)" << QRect(496, 136, 8, 13) << "9";
    QTest::newRow("first two-digit clue number") << "lblTask(9)" << QRect(496, 152, 16, 13) << "10";
    QTest::newRow("last clue number ends left of its box") << "lblTask(34)" << QRect(496, 552, 16, 13) << "35";
    QTest::newRow("first clue box") << "txt(0)" << QRect(520, 8, 267, 19) << "";
    QTest::newRow("last clue box") << "txt(34)" << QRect(520, 552, 267, 19) << "";
    QTest::newRow("palette А") << "cmd(0)" << QRect(8, 504, 17, 17) << "А";
    // Palette buttons stand 24 pixels apart, so index 19 is at 8 + 19 * 24 = 464.
    QTest::newRow("palette Ф, end of the upper row") << "cmd(19)" << QRect(464, 504, 17, 17) << "Ф";
    // One step left of the first column gives 8 - 24 = -16. The button is 17 wide, so it covers x
    // from -16 to 0 and only a single column of pixels shows at the window's left edge.
    QTest::newRow("second А, one pixel inside") << "cmd(20)" << QRect(-16, 520, 17, 17) << "А";
    QTest::newRow("palette Х, start of the lower row") << "cmd(21)" << QRect(8, 528, 17, 17) << "Х";
    // Index 21 starts the lower row at x = 8, which puts index 31 at 8 + 10 * 24 = 248.
    QTest::newRow("palette Я") << "cmd(31)" << QRect(248, 528, 17, 17) << "Я";
    QTest::newRow("frame") << "Frame1" << QRect(0, 488, 489, 65) << "";
    QTest::newRow("Clean-up") << "cmdStart" << QRect(272, 528, 57, 17) << "Чистка";
    QTest::newRow("Save") << "Command1" << QRect(336, 528, 65, 17) << "Записать";
    QTest::newRow("Open") << "cmdOpenDB" << QRect(408, 528, 65, 17) << "Открыть";
    QTest::newRow("guess mode") << "chb" << QRect(8, 560, 129, 17) << "Режим отгадывания";
    QTest::newRow("Check") << "cmdTest" << QRect(328, 560, 73, 17) << "Проверить";
    QTest::newRow("Exit") << "cmdExit" << QRect(408, 560, 65, 17) << "Выход";
}

void MainWindowTest::controlsStandWhereTheLayoutPutsThem()
{
    QFETCH(QString, control);
    QFETCH(QRect, pixels);
    QFETCH(QString, caption);

    StartedWindow started(dataFolder_.path());
    const QWidget *widget = started.control<QWidget>(control);
    // Stops the row before the lookups below would dereference a null pointer.
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), pixels);
    // Reading the text as a property works for labels, line edits and buttons without casting. A
    // QFrame has no such property, so the invalid variant turns into an empty string and matches
    // the frame's empty caption.
    QCOMPARE(widget->property("text").toString(), caption);
    // isVisible() does not ask whether the widget lies inside the window, so it holds for cmd(20)
    // as well.
    QVERIFY(widget->isVisible());
}

void MainWindowTest::frameIsAPlainBox()
{
    StartedWindow started(dataFolder_.path());
    const auto *frame = started.control<QFrame>(QStringLiteral("Frame1"));
    QCOMPARE(frame->frameShape(), QFrame::Box);
    QCOMPARE(frame->frameShadow(), QFrame::Plain);
}

void MainWindowTest::labelsLieBelowTheOtherControlsInLayoutOrder()
{
    StartedWindow started(dataFolder_.path());
    // The order from the bottom up. Markers have to come after the cells, or a cell would paint
    // over the number placed on it, and the frame has to come before the buttons that stand inside
    // it.
    QStringList expected;
    appendArray(expected, "Label1", kCellCount);
    appendArray(expected, "lblNum", kMarkerCount);
    appendArray(expected, "lblTask", kClueCount);
    expected << QStringLiteral("Frame1");
    appendArray(expected, "cmd", kPaletteSize);
    expected << QStringLiteral("cmdStart") << QStringLiteral("Command1") << QStringLiteral("cmdOpenDB");
    appendArray(expected, "txt", kClueCount);
    expected << QStringLiteral("cmdExit") << QStringLiteral("chb") << QStringLiteral("cmdTest");

    // Qt keeps a widget's children in stacking order, bottom first.
    QStringList stacked;
    for (const QObject *child : started.window().children()) {
        // The child list may also hold objects that are not widgets, and those have no place in
        // the stacking order.
        if (child->isWidgetType())
            stacked.append(child->objectName());
    }
    QCOMPARE(stacked, expected);
}

void MainWindowTest::tabVisitsEveryStopInLayoutOrder()
{
    StartedWindow started(dataFolder_.path());
    const QStringList expected = tabStops();
    QCOMPARE(expected.size(), 73);

    // Starts with the control that has the focus at start-up, so the list ends up with 74 entries:
    // the 73 stops and the first one again, which shows that Tab wraps round.
    QStringList visited{focusName()};
    for (int i = 0; i < expected.size(); ++i) {
        // The focus widget is asked for anew at each step, because the key must go to the control
        // the last Tab reached.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(focusName());
    }
    QCOMPARE(visited, expected + QStringList{QStringLiteral("cmd(0)")});
    // Already implied by the comparison above, but pins the half-hidden button between Ф and Х
    // even if tabStops() is changed.
    QCOMPARE(visited.indexOf(QStringLiteral("cmd(20)")), 20);
}

void MainWindowTest::captionsUseTheMetricCompatibleFaces()
{
    StartedWindow started(dataFolder_.path());
    // QFontInfo describes the font that is really used, whereas QFont would only repeat the
    // request. A missing font that Qt quietly replaced is therefore caught.
    const QFontInfo cell = started.control<QLabel>("Label1", 0)->fontInfo();
    QCOMPARE(cell.family(), QStringLiteral("Liberation Serif"));
    QVERIFY(cell.bold() && cell.italic());
    const QFontInfo marker = started.control<QLabel>("lblNum", 0)->fontInfo();
    QCOMPARE(marker.family(), QStringLiteral("Liberation Sans"));
    QVERIFY(marker.bold() && !marker.italic());
    QCOMPARE(started.control<QPushButton>("cmd", 0)->fontInfo().family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(started.control<QLineEdit>("txt", 0)->fontInfo().family(), QStringLiteral("Liberation Sans"));
}

void MainWindowTest::everyControlHasARussianAccessibleName()
{
    StartedWindow started(dataFolder_.path());
    // Direct children only, so that helper widgets inside a control are not asked for a name of
    // their own.
    for (const QWidget *widget : started.window().findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));

    // Index 16 is 1 * 15 + 1, row 1 and column 1 counted from 0. The spoken name counts from 1,
    // hence row 2, column 2.
    auto *cell = started.control<QLabel>("Label1", 16);
    QCOMPARE(cell->accessibleName(), QStringLiteral("Клетка: строка 2, столбец 2, пусто"));
    // The name has to follow the contents: after the press it must say the letter instead of
    // "empty".
    test::pressCell(started, 16);
    QCOMPARE(cell->accessibleName(), QStringLiteral("Клетка: строка 2, столбец 2, буква А"));
    QCOMPARE(started.control<QPushButton>("cmd", 20)->accessibleName(), QStringLiteral("Буква А"));
    QCOMPARE(started.control<QLineEdit>("txt", 34)->accessibleName(), QStringLiteral("Вопрос 35"));
    QCOMPARE(started.control<QLabel>("lblTask", 9)->accessibleName(), QStringLiteral("Номер вопроса 10"));
    QCOMPARE(started.control<QPushButton>(QStringLiteral("Command1"))->accessibleName(), QStringLiteral("Записать"));
}

void MainWindowTest::cellPressEditsTheCellOnTheWayDown_data()
{
    // Palette indices follow the buttons: 1 is Б, 9 is К, 31 is Я. With -1 the letter selected at
    // start-up stays in force.
    QTest::addColumn<int>("palette");  // -1: no palette click
    QTest::addColumn<QString>("before");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("after");

    // Default construction means no modifier. The rows need real KeyboardModifiers values, since a
    // bare Qt::ShiftModifier is of the enum type and would not match the column's type.
    const Qt::KeyboardModifiers none;
    QTest::newRow("left before any palette click writes А") << -1 << "" << Qt::LeftButton << none << "А";
    QTest::newRow("left replaces the letter") << 1 << "Ж" << Qt::LeftButton << none << "Б";
    QTest::newRow("left with the same letter") << 31 << "Я" << Qt::LeftButton << none << "Я";
    // Right and middle presses erase whatever letter is selected, and modifiers change neither
    // writing nor erasing.
    QTest::newRow("right empties") << -1 << "Ж" << Qt::RightButton << none << "";
    QTest::newRow("middle empties") << 5 << "Ж" << Qt::MiddleButton << none << "";
    QTest::newRow("right on an empty cell") << -1 << "" << Qt::RightButton << none << "";
    QTest::newRow("shift+left writes") << 31 << "" << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ShiftModifier) << "Я";
    QTest::newRow("ctrl+left writes") << 9 << "Ж" << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ControlModifier) << "К";
    QTest::newRow("ctrl+right empties") << -1 << "Ж" << Qt::RightButton << Qt::KeyboardModifiers(Qt::ControlModifier) << "";
    QTest::newRow("alt+middle empties") << -1 << "Ж" << Qt::MiddleButton << Qt::KeyboardModifiers(Qt::AltModifier) << "";
    // A button that is neither left, right nor middle must leave the cell alone, although a letter
    // is selected.
    QTest::newRow("back button keeps the letter") << 5 << "Ж" << Qt::BackButton << none << "Ж";
}

void MainWindowTest::cellPressEditsTheCellOnTheWayDown()
{
    QFETCH(int, palette);
    QFETCH(QString, before);
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, after);

    StartedWindow started(dataFolder_.path());
    test::TestingFrmMain &window = started.window();
    // The middle of the grid: 112 = 7 * 15 + 7.
    const int cell = 112;
    // Setting the state does not touch the label by itself; showState() carries the letter over
    // before the mouse is used.
    window.state().Label1[cell].caption = before;
    window.showState();
    if (palette >= 0)
        QTest::mouseClick(started.control<QPushButton>("cmd", palette), Qt::LeftButton);
    auto *label = started.control<QLabel>("Label1", cell);
    const QPoint centre = label->geometry().center();

    // Press and release are sent apart to show that the edit is complete while the button is still
    // down and that letting go adds nothing. Label and state are both compared, since one could
    // change without the other.
    started.pressAt(centre, button, modifiers);
    QCOMPARE(label->text(), after);
    QCOMPARE(window.state().Label1[cell].caption, after);
    started.releaseAt(centre, button, modifiers);
    QCOMPARE(label->text(), after);
    // One filled cell, or none after erasing, shows that no neighbour was changed.
    QCOMPARE(filledCells(window.state()), after.isEmpty() ? 0 : 1);
}

// Uses the keyboard for cmd(20), where tabVisitsEveryStopInLayoutOrder() only passes by. Twenty
// Tabs from cmd(0) reach index 20.
void MainWindowTest::halfHiddenSecondAIsTheTwentyFirstStopAndWritesA()
{
    StartedWindow started(dataFolder_.path());
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("cmd(20)"));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    // The second А keeps its own index instead of being folded into 0, yet the cell below still
    // gets the same letter.
    QCOMPARE(started.window().state().intLetter, qint16(20));

    auto *label = started.control<QLabel>("Label1", 0);
    started.clickAt(label->geometry().center(), Qt::LeftButton);
    QCOMPARE(label->text(), QStringLiteral("А"));
}

void MainWindowTest::enterPressesTheFocusedButtonButNotTheCheckBox_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("clicks");
    // Empty when the click raises no dialog. The start-up notice is not mentioned here, because
    // the test accounts for it.
    QTest::addColumn<QString>("message");  // that the click brings up, answered with OK

    const Qt::KeyboardModifiers none;
    const Qt::KeyboardModifiers keypad(Qt::KeypadModifier);
    QTest::newRow("Enter on palette Ж") << "cmd(6)" << Qt::Key_Return << none << 1 << "";
    QTest::newRow("keypad Enter on the second А") << "cmd(20)" << Qt::Key_Enter << keypad << 1 << "";
    QTest::newRow("Enter on Clean-up") << "cmdStart" << Qt::Key_Return << none << 1 << "";
    QTest::newRow("keypad Enter on Save") << "Command1" << Qt::Key_Enter << keypad << 1 << "";
    QTest::newRow("Enter on Open") << "cmdOpenDB" << Qt::Key_Return << none << 1 << "";
    QTest::newRow("Enter on Check") << "cmdTest" << Qt::Key_Return << none << 1 << "Кроссворд отгадан правильно";
    QTest::newRow("keypad Enter on Exit") << "cmdExit" << Qt::Key_Enter << keypad << 1 << "";
    // Both Enter keys leave the check box alone and Space ticks it, so the last row proves that
    // the signal count works for this control too.
    QTest::newRow("Enter on the check box") << "chb" << Qt::Key_Return << none << 0 << "";
    QTest::newRow("keypad Enter on the check box") << "chb" << Qt::Key_Enter << keypad << 0 << "";
    QTest::newRow("Space on the check box") << "chb" << Qt::Key_Space << none << 1 << "";
}

void MainWindowTest::enterPressesTheFocusedButtonButNotTheCheckBox()
{
    QFETCH(QString, control);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, clicks);
    QFETCH(QString, message);

    // Each row gets a fresh folder, since pressing Save, Open or the rest must not affect other
    // rows or tests.
    const test::TempDataFolder folder;
    StartedWindow started(folder.path());
    auto *button = started.control<QAbstractButton>(control);
    // Connected after start-up, so only clicks caused by the key are counted.
    const QSignalSpy clicked(button, &QAbstractButton::clicked);
    if (!message.isEmpty())
        started.answerer().pressOk();
    button->setFocus(Qt::TabFocusReason);

    QTest::keyClick(button, key, modifiers);
    QCOMPARE(clicked.count(), clicks);
    const QList<test::SeenDialog> seen = started.answerer().takeSeen();
    QCOMPARE(seen.size(), message.isEmpty() ? 1 : 2);  // the notice first
    // When no message is expected, the one dialog seen is the notice, and it is compared with
    // itself so that the line holds for either case.
    QCOMPARE(seen.last().text, message.isEmpty() ? seen.first().text : message);
    if (control == QStringLiteral("cmd(6)"))
        QCOMPARE(started.window().state().intLetter, qint16(6));
}

// A hidden cell keeps its letter in the state, so an edit that slipped through would be invisible
// on screen. The test therefore looks at the state.
void MainWindowTest::hiddenCellGetsNoPresses()
{
    StartedWindow started(dataFolder_.path());
    test::TestingFrmMain &window = started.window();
    // Given a letter and marked as not visible.
    window.state().Label1[40] = CellState{QStringLiteral("Ж"), false};
    window.showState();
    // Б differs from the Ж already in the cell, so a left press that got through would show.
    QTest::mouseClick(started.control<QPushButton>("cmd", 1), Qt::LeftButton);
    auto *label = started.control<QLabel>("Label1", 40);
    QVERIFY(!label->isVisible());

    // Left would write and right would erase; both have to be tried, as either could leak alone.
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton})
        test::pressCell(started, 40, button);
    QCOMPARE(window.state().Label1[40].caption, QStringLiteral("Ж"));
    QCOMPARE(filledCells(window.state()), 1);
}

void MainWindowTest::pressOnAVisibleMarkerReachesTheCellBeneath()
{
    StartedWindow started(dataFolder_.path());
    test::TestingFrmMain &window = started.window();
    compose::RightNum(window.state());
    compose::NumberMarkers(window.state());
    // Places marker 0 on cell 16. The label appears only with the showState() that follows.
    compose::SetNum(window.state(), 0, 16);
    window.showState();

    const auto *marker = started.control<QLabel>("lblNum", 0);
    QVERIFY(marker->isVisible());
    const QPoint onMarker = marker->geometry().center();
    auto *cell = started.control<QLabel>("Label1", 16);
    // Makes sure the point lies over both labels; otherwise the click could reach the cell without
    // passing the marker.
    QVERIFY(cell->geometry().contains(onMarker));

    started.clickAt(onMarker, Qt::LeftButton);
    QCOMPARE(cell->text(), QStringLiteral("А"));
}

void MainWindowTest::markersShowTheirStateAsRedDigits_data()
{
    QTest::addColumn<QList<int>>("placedOnCell16");  // marker indices, in order; the last is checked
    QTest::addColumn<QRect>("pixels");
    QTest::addColumn<QString>("caption");

    // Cell 16 starts at 8 + 32 = 40 in both directions, so the first marker sits one pixel inside
    // its border, at 41.
    QTest::newRow("one digit on the corner") << QList<int>{0} << QRect(41, 41, 8, 13) << "1";
    // Marker 9, with caption "10", takes the corner at x = 41, and marker 10 has to move right to
    // x = 63. Its caption is its index plus one, "11".
    QTest::newRow("two digits beside a two-digit marker") << QList<int>{9, 10} << QRect(63, 41, 16, 13) << "11";
}

void MainWindowTest::markersShowTheirStateAsRedDigits()
{
    QFETCH(QList<int>, placedOnCell16);
    QFETCH(QRect, pixels);
    QFETCH(QString, caption);

    StartedWindow started(dataFolder_.path());
    test::TestingFrmMain &window = started.window();
    compose::RightNum(window.state());
    compose::NumberMarkers(window.state());
    // Placed in list order, because a marker's position depends on those already on the cell.
    for (const int marker : placedOnCell16)
        compose::SetNum(window.state(), static_cast<qint16>(marker), 16);
    window.showState();

    const auto *marker = started.control<QLabel>("lblNum", placedOnCell16.last());
    QVERIFY(marker->isVisible());
    QCOMPARE(marker->text(), caption);
    QCOMPARE(marker->geometry(), pixels);
    // The colour is read through the label's own foreground role, the one it paints its text with.
    QCOMPARE(marker->palette().color(marker->foregroundRole()), QColor(255, 0, 0));
    // No background fill, so the letter under the number stays readable, and no mouse events, so a
    // click on the digits goes to the cell.
    QVERIFY(!marker->autoFillBackground());
    QVERIFY(marker->testAttribute(Qt::WA_TransparentForMouseEvents));
    // Markers that were not placed must stay hidden.
    for (int i = 0; i < kMarkerCount; ++i)
        QCOMPARE(started.control<QLabel>("lblNum", i)->isVisible(), placedOnCell16.contains(i));
}

void MainWindowTest::clueBoxesTakeTheFocusOnlyInComposerMode_data()
{
    QTest::addColumn<bool>("guessMode");
    QTest::addColumn<bool>("byTab");  // else by a click on txt(3)
    // The focus and text columns hold what is expected after typing: in guess mode the focus is
    // sent on to cmd(0), so the clue stays empty.
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("text");

    QTest::newRow("composer mode, click") << false << false << "txt(3)" << "Кошка";
    QTest::newRow("composer mode, Tab from Open") << false << true << "txt(0)" << "Кошка";
    QTest::newRow("guess mode, click") << true << false << "cmd(0)" << "";
    QTest::newRow("guess mode, Tab from Open") << true << true << "cmd(0)" << "";
}

void MainWindowTest::clueBoxesTakeTheFocusOnlyInComposerMode()
{
    QFETCH(bool, guessMode);
    QFETCH(bool, byTab);
    QFETCH(QString, focus);
    QFETCH(QString, text);

    StartedWindow started(dataFolder_.path());
    const FormState &state = started.window().state();
    // A selected letter that moving the focus to the palette must not change.
    QTest::mouseClick(started.control<QPushButton>("cmd", 5), Qt::LeftButton);
    if (guessMode) {
        QTest::mouseClick(started.control<QCheckBox>(QStringLiteral("chb")), Qt::LeftButton);
        // Confirms that guess mode is really on, so the rows for it do not pass in composer mode
        // by mistake.
        QCOMPARE(state.chb, qint16(1));
    }

    // cmdOpenDB is the stop just before the clue boxes, so Tab from it enters txt(0), while the
    // click aims at txt(3).
    const int box = byTab ? 0 : 3;
    if (byTab) {
        auto *open = started.control<QPushButton>(QStringLiteral("cmdOpenDB"));
        open->setFocus(Qt::TabFocusReason);
        QTest::keyClick(open, Qt::Key_Tab);
    } else {
        const QPoint inBox = started.control<QLineEdit>("txt", box)->geometry().center();
        started.clickAt(inBox, Qt::LeftButton);
    }
    QCOMPARE(focusName(), focus);

    // Typed into whichever control has the focus, as a user would. In guess mode that is a palette
    // button, and the keys must neither reach the clue nor select a letter.
    test::typeText(QApplication::focusWidget(), QStringLiteral("Кошка"));
    QCOMPARE(started.control<QLineEdit>("txt", box)->text(), text);
    QCOMPARE(state.txt[box], text);
    // Still 5: focus that arrives at cmd(0) without a click must not select А.
    QCOMPARE(state.intLetter, qint16(5));
}

void MainWindowTest::backTabFromThePaletteReachesTheLastRowInGuessMode()
{
    StartedWindow started(dataFolder_.path());
    QTest::mouseClick(started.control<QCheckBox>(QStringLiteral("chb")), Qt::LeftButton);
    // Clicking the check box may have moved the focus, so a click on cmd(0) gives the walk a known
    // start. Going back from there wraps to the end of the tab order.
    QTest::mouseClick(started.control<QPushButton>("cmd", 0), Qt::LeftButton);

    QStringList visited;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        visited.append(focusName());
    }
    // The fourth step lands in txt(34), which sends the focus on to the palette.
    QCOMPARE(visited, (QStringList{QStringLiteral("cmdTest"), QStringLiteral("chb"), QStringLiteral("cmdExit"),
                                   QStringLiteral("cmd(0)")}));
}

void MainWindowTest::clueBoxTakesAClueUpToTheLongestThatIsStored_data()
{
    QTest::addColumn<int>("pasted");
    QTest::addColumn<int>("kept");
    QTest::newRow("the longest clue") << 32767 << 32767;
    // One character over the limit is cut off and the rest stays, instead of the whole paste being
    // refused.
    QTest::newRow("one character more") << 32768 << 32767;
    QTest::newRow("100000 characters") << 100000 << 32767;
}

// The box takes as much as the layout list, the import and the clue file take, and no more.
void MainWindowTest::clueBoxTakesAClueUpToTheLongestThatIsStored()
{
    QFETCH(int, pasted);
    QFETCH(int, kept);
    StartedWindow started(dataFolder_.path());
    const QString longClue(pasted, u'Ж');
    // A single paste brings in the whole text at once, which typing 100000 characters would not do
    // in reasonable time.
    QApplication::clipboard()->setText(longClue);
    auto *box = started.control<QLineEdit>("txt", 0);
    box->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->text().size(), kept);
    // The state must hold the same shortened text as the box, not the full one.
    QCOMPARE(started.window().state().txt[0], longClue.left(kept));
}

void MainWindowTest::checkBoxShowsTheValueTheLogicKept()
{
    StartedWindow started(dataFolder_.path());
    auto *chb = started.control<QCheckBox>(QStringLiteral("chb"));
    QTest::mouseClick(chb, Qt::LeftButton);
    QVERIFY(chb->isChecked());
    // Drops the notice from the record, so the count further down covers only the dialog raised by
    // unticking.
    started.answerer().takeSeen();

    // Unchecking needs the composer password, which this folder does not have: the message
    // that says so is closed, and the logic puts the box back.
    started.answerer().closeFromTitleBar();
    QTest::mouseClick(chb, Qt::LeftButton);
    QCOMPARE(started.answerer().seen().size(), 1);
    QCOMPARE(started.window().state().chb, qint16(1));
    // Checked besides the state, because the box's own tick could differ from the value the logic
    // kept.
    QVERIFY(chb->isChecked());
}

void MainWindowTest::screenReadersToggleOfTheCheckBoxActsAsAClick()
{
    StartedWindow started(dataFolder_.path());
    auto *chb = started.control<QCheckBox>(QStringLiteral("chb"));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(chb);
    QVERIFY(accessible && accessible->actionInterface());
    QAccessibleActionInterface *actions = accessible->actionInterface();
    const QString toggle = QAccessibleActionInterface::toggleAction();
    QVERIFY(actions->actionNames().contains(toggle));
    QCOMPARE(accessible->role(), QAccessible::CheckBox);
    QCOMPARE(accessible->text(QAccessible::Name), chb->text());

    // The click comes from the event loop, after the screen reader's call has returned.
    actions->doAction(toggle);
    // Still unchanged straight after the call, which shows that the click was only queued. The
    // next line runs the event loop until it arrives.
    QCOMPARE(started.window().state().chb, qint16(0));
    QTRY_COMPARE(started.window().state().chb, qint16(1));
    QVERIFY(chb->isChecked());
    QVERIFY(accessible->state().checkable && accessible->state().checked);
    started.answerer().takeSeen();

    // Leaving guess mode asks for the composer password as a click does, but only once the call
    // has returned; refused, the box stays ticked.
    started.answerer().closeFromTitleBar();
    actions->doAction(toggle);
    // A modal prompt opened within the call would hold the screen reader until somebody answered
    // it, so nothing may have come up yet.
    QVERIFY(started.answerer().seen().isEmpty());
    QTRY_COMPARE(started.answerer().seen().size(), 1);
    QCOMPARE(started.window().state().chb, qint16(1));
    QVERIFY(chb->isChecked());
}

void MainWindowTest::exitEndsTheProgramWithoutAQuestion_data()
{
    QTest::addColumn<bool>("guessMode");
    QTest::addColumn<bool>("titleBar");
    QTest::newRow("Выход") << false << false;
    QTest::newRow("Выход in guess mode") << true << false;
    QTest::newRow("title bar close after unsaved letters") << false << true;
}

void MainWindowTest::exitEndsTheProgramWithoutAQuestion()
{
    QFETCH(bool, guessMode);
    QFETCH(bool, titleBar);

    StartedWindow started(dataFolder_.path());
    test::TestingFrmMain &window = started.window();
    // Leaves an unsaved letter in the grid, the case in which a program might ask before closing.
    test::pressCell(started, 0);
    if (guessMode)
        QTest::mouseClick(started.control<QCheckBox>(QStringLiteral("chb")), Qt::LeftButton);
    // Removes the notice, so that the empty list at the end means closing asked nothing.
    started.answerer().takeSeen();

    // The program's event loop, as main() runs it, must end when the window goes.
    QTimer::singleShot(0, &window, [&] {
        // Runs once exec() has started, since a quit requested before the loop runs would have no
        // effect on it. The title bar case closes the native window, the way the window system
        // does.
        if (titleBar)
            window.windowHandle()->close();
        else
            QTest::mouseClick(started.control<QPushButton>(QStringLiteral("cmdExit")), Qt::LeftButton);
    });
    QTimer stillRunning;
    stillRunning.setSingleShot(true);
    connect(&stillRunning, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    // A guard of ten seconds: if the loop outlives the window, it is ended with code 1 and the
    // comparison below fails instead of the test hanging.
    stillRunning.start(10000);
    QCOMPARE(QApplication::exec(), 0);

    QVERIFY(!window.isVisible());
    QVERIFY(started.answerer().seen().isEmpty());
}

// Draws a small solved corner with clues and saves it as a picture. Only the saving is checked;
// the look is left to a person.
void MainWindowTest::windowPictureIsWrittenForReview()
{
    StartedWindow started(dataFolder_.path());
    test::TestingFrmMain &window = started.window();
    // КОТ across from row 0, column 1; КИТ down from the same К; ЩИ across row 1.
    test::writeWithMouse(started, 9, {1});
    test::writeWithMouse(started, 13, {2});
    test::writeWithMouse(started, 17, {3});
    // Cell 16 lies directly below cell 1 and right of cell 15, so this И serves both КИТ and ЩИ.
    // In the palette И is 8 and К is 9, as there is no button for Й between them.
    test::writeWithMouse(started, 8, {16});
    test::writeWithMouse(started, 17, {31});
    test::writeWithMouse(started, 25, {15});
    compose::RightNum(window.state());
    compose::NumberMarkers(window.state());
    // Cell 1 begins two words, so it carries markers 0 and 11, shown as "1" and "12". Cell 15 gets
    // marker 1, shown as "2".
    compose::SetNum(window.state(), 0, 1);
    compose::SetNum(window.state(), 1, 15);
    compose::SetNum(window.state(), 11, 1);
    window.showState();
    // Box 0 holds the clue for КОТ and box 1 the one for ЩИ, in line with the markers 1 and 2 at
    // the start of those words.
    for (const auto &[box, clue] : {std::pair{0, QStringLiteral("Домашнее животное")},
                                    std::pair{1, QStringLiteral("Суп из капусты")}}) {
        auto *edit = started.control<QLineEdit>("txt", box);
        edit->setFocus(Qt::MouseFocusReason);
        test::typeText(edit, clue);
    }
    // Takes the focus out of the clue box before the picture is made.
    QTest::mouseClick(started.control<QPushButton>("cmd", 0), Qt::LeftButton);

    // The macro must expand to a string literal, as it is joined to the file name at compile time.
    const QString path = QStringLiteral(KROSSVORD_BUILD_DIR "/krossvord-window.png");
    QVERIFY(window.grab().save(path));
}

// Supplies main(), which creates the QApplication before initTestCase() sets it up.
QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
