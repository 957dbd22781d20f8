// SPDX-License-Identifier: GPL-3.0-or-later
#include "ApplicationSetUp.h"
#include "KeyboardInput.h"
#include "StartedWindow.h"
#include "WindowSnapshot.h"
#include "support/TempDataFolder.h"

#include "layout/Packing.h"
#include "layout/WordListFile.h"
#include "puzzle/Numbering.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

using namespace krossvord;
using test::StartedWindow;

namespace {

const QByteArray kList = "ЛЕС — Много деревьев\n"
                         "лиса — Рыжая плутовка\n"
                         "СОВА — Ночная птица\n"
                         "ЕЛЬ — Хвойное дерево\n"
                         "ВОЛК — Серый хищник\n";

// Writes `bytes` to a file in `dir` and returns its path. The file is closed on return, before the
// program reads it, and `dir` must outlive that reading because its destructor removes the folder.
QString writtenList(const QTemporaryDir &dir, const QByteArray &bytes)
{
    const QString path = dir.filePath(QStringLiteral("list.txt"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the list");
    return path;
}

// Sends the key where the keyboard would: to the focused widget, or to the window when nothing has
// the focus, as can happen just after a dialog has closed.
void pressKeys(StartedWindow &started, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget *focused = QApplication::focusWidget();
    QTest::keyClick(focused ? focused : &started.window(), key, modifiers);
}

// The controls other than the cells' letters, the clue boxes and the number markers, as the
// window shows them.
QStringList otherControls(StartedWindow &started)
{
    // The mode box is read from its control, the other values from the window's state. They are
    // kept as lines of text so that a failed QCOMPARE shows the line that differs.
    const FormState &state = started.window().state();
    QStringList lines = test::shownCells(state);
    lines << QStringLiteral("chb %1, composer %2, cmdStart %3, letter %4")
                 .arg(started.control<QCheckBox>(QStringLiteral("chb"))->isChecked())
                 .arg(state.blnComposer)
                 .arg(state.cmdStartVisible)
                 .arg(state.intLetter);
    return lines;
}

// The letters and clue boxes as the window's controls show them.
QStringList lettersAndClues(StartedWindow &started)
{
    // The grid's rows come first, one line each, then one line for each clue box. Box n is
    // therefore at index kGridSide + n, which the Ctrl+L test relies on when it replaces a clue.
    QStringList lines;
    for (int row = 0; row < kGridSide; ++row) {
        QString line;
        for (int column = 0; column < kGridSide; ++column) {
            const QString text = started.control<QLabel>("Label1", cellIndex(row, column))->text();
            // An empty cell takes a dot, so that a letter moving along its row changes the line.
            line += text.isEmpty() ? QStringLiteral(".") : text;
        }
        lines << line;
    }
    for (int box = 0; box < kClueCount; ++box)
        lines << started.control<QLineEdit>("txt", box)->text();
    return lines;
}

// A screen of the composer's own: a word in the corner and a clue.
void composeSomething(StartedWindow &started)
{
    // The letters are put straight into the state and not typed, so showState() is needed to bring
    // them to the controls that the tests read.
    FormState &state = started.window().state();
    state.Label1[0].caption = QStringLiteral("Д");
    state.Label1[1].caption = QStringLiteral("А");
    state.txt[0] = QStringLiteral("Согласие");
    started.window().showState();
    // Drops the dialogs seen while the window started, so that later counts cover only what the
    // test itself causes.
    started.answerer().takeSeen();
}

}  // namespace

// Drives the real window with Ctrl+L, which lays out a list chosen in a file dialog, and
// Ctrl+Shift+L, which fills the grid from the dictionary. The tests take the screen as lines of
// text before and after a key and compare them. Dialogs are answered by script, and the answer has
// to be queued before the key that raises the dialog.
class LayoutKeysTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void ctrlLLaysTheListOutAsOneStepThatCtrlZTakesBack_data();
    void ctrlLLaysTheListOutAsOneStepThatCtrlZTakesBack();
    void aFaultyListIsNamedAndChangesNothing();
    void theBoxNamingTheWordsLeftOutFitsTheScreen();
    void guessModeAsksForNoListAndChangesNothing();
    void ctrlShiftLFillsFromTheDictionaryAsOneStepThatCtrlZTakesBack();
    void ctrlShiftLSaysWhyNoWordWentIn_data();
    void ctrlShiftLSaysWhyNoWordWentIn();
    void guessModeFillsNothing();
    void markersShowTheNewNumberingWithinTheStep_data();
    void markersShowTheNewNumberingWithinTheStep();
};

void LayoutKeysTest::initTestCase()
{
    test::setUpApplicationAsMainDoes();
}

void LayoutKeysTest::cleanup()
{
    // Taking the list also empties it, so one test's stray dialog is not blamed on the next.
    const QStringList unexpected = test::ModalDialogAnswerer::takeUnexpected();
    QVERIFY2(unexpected.isEmpty(), qPrintable(QStringLiteral("not scripted: ") + unexpected.join(QStringLiteral("; "))));
}

void LayoutKeysTest::ctrlLLaysTheListOutAsOneStepThatCtrlZTakesBack_data()
{
    // The index of the clue box to type into after the layout, or -1 to type into none.
    QTest::addColumn<int>("boxTypedIntoAfter");
    QTest::newRow("nothing typed after the step") << -1;
    QTest::newRow("a clue typed after the step into a box it filled") << 1;
}

void LayoutKeysTest::ctrlLLaysTheListOutAsOneStepThatCtrlZTakesBack()
{
    QFETCH(int, boxTypedIntoAfter);
    const test::TempDataFolder data;
    StartedWindow started(data.path());
    composeSomething(started);
    // Not const: when a clue is typed after the step, the expected screen is changed to include
    // it.
    QStringList composed = lettersAndClues(started);
    const QStringList others = otherControls(started);
    QTemporaryDir dir;
    // A palette button holds the focus, so the shortcuts do not go into a clue box, and the test
    // can later check that the focus returned here.
    started.control<QWidget>("cmd", 0)->setFocus();

    started.answerer().chooseFile(writtenList(dir, kList));
    pressKeys(started, Qt::Key_L, Qt::ControlModifier);
    // The answers run out once the file dialog has been dealt with, so this waits for it without a
    // fixed delay.
    QTRY_COMPARE(started.answerer().unusedAnswers(), 0);
    QCOMPARE(started.answerer().seen().front().kind, QStringLiteral("QFileDialog"));
    QCOMPARE(started.answerer().seen().front().title, QStringLiteral("Разложить список слов"));
    QCOMPARE(started.answerer().seen().size(), 1);  // every word went in: nothing to tell

    // The grid holds the list's words alone, each clue in the box of its word's number.
    const std::vector<layout::ListEntry> entries = layout::readLayoutList(kList).value();
    GridLetters grid;
    for (int cell = 0; cell < kCellCount; ++cell)
        grid[cell] = started.window().state().Label1[cell].caption;
    // wordsOf() yields the words in the order of their numbers, so the word at index `place` has
    // its clue in the box of the same index.
    const std::vector<PlacedWord> words = wordsOf(grid);
    QCOMPARE(words.size(), entries.size());
    for (std::size_t place = 0; place < words.size(); ++place) {
        // The entry is looked up by its word, because the numbering follows the places in the grid
        // and not the order of the list.
        const auto entry = std::find_if(entries.begin(), entries.end(),
                                        [&](const layout::ListEntry &e) { return e.word == words[place].text; });
        QVERIFY2(entry != entries.end(), qPrintable(words[place].text));
        QCOMPARE(started.control<QLineEdit>("txt", static_cast<int>(place))->text(), entry->clue);
    }
    // The box after the last word's has to be empty, so no clue lies beyond the words.
    QCOMPARE(started.control<QLineEdit>("txt", static_cast<int>(words.size()))->text(), QString());
    // Without this the undo check below would also pass if the layout had changed nothing.
    QVERIFY(lettersAndClues(started) != composed);
    QCOMPARE(otherControls(started), others);

    // The window is active again once the dialog is gone, as on a desktop, with the focus where it was.
    started.window().activateWindow();
    QTRY_COMPARE(test::focusName(), QStringLiteral("cmd(0)"));
    if (boxTypedIntoAfter >= 0) {
        // Typing into a clue box is no step of the history: Ctrl+Z leaves it.
        auto *box = started.control<QLineEdit>("txt", boxTypedIntoAfter);
        QTest::mouseClick(box, Qt::LeftButton);
        // Selects the clue the layout put there, so that the typing replaces it instead of adding
        // to it.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        const QString typed = QStringLiteral("Свой вопрос");
        test::typeText(box, typed);
        QCOMPARE(started.window().state().txt[boxTypedIntoAfter], typed);
        // After the undo the letters and the other clues are the old ones but this box keeps the
        // typed text. For box 1 that is the line at kGridSide + 1.
        composed[kGridSide + boxTypedIntoAfter] = typed;
        // The focus must leave the box before Ctrl+Z, since a QLineEdit has an undo of its own on
        // that key.
        started.control<QWidget>("cmd", 0)->setFocus();
        QTRY_COMPARE(test::focusName(), QStringLiteral("cmd(0)"));
    }
    // A single press has to restore letters and clues together.
    pressKeys(started, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(lettersAndClues(started), composed);
    QCOMPARE(otherControls(started), others);
}

void LayoutKeysTest::aFaultyListIsNamedAndChangesNothing()
{
    const test::TempDataFolder data;
    StartedWindow started(data.path());
    composeSomething(started);
    const QStringList composed = lettersAndClues(started);
    QTemporaryDir dir;

    // The list is copied before the sixth line is added, as the other tests share kList. The
    // repeated word is in lower case, so the check for duplicates has to ignore case.
    started.answerer().chooseFile(writtenList(dir, QByteArray(kList).append("лес — Снова\n")));
    // The second answer in the queue is for the error message that follows the file dialog.
    started.answerer().pressOk();
    pressKeys(started, Qt::Key_L, Qt::ControlModifier);
    QTRY_COMPARE(started.answerer().unusedAnswers(), 0);
    // The file dialog and the error message, in that order, which is why the message is looked for
    // at last().
    QCOMPARE(started.answerer().seen().size(), 2);
    QCOMPARE(started.answerer().seen().last().title, QStringLiteral("Ошибка"));
    QVERIFY2(started.answerer().seen().last().text.contains(QStringLiteral("строка 6: слово ЛЕС уже есть в строке 1")),
             qPrintable(started.answerer().seen().last().text));
    QCOMPARE(lettersAndClues(started), composed);
}

void LayoutKeysTest::guessModeAsksForNoListAndChangesNothing()
{
    const test::TempDataFolder data;
    StartedWindow started(data.path());
    composeSomething(started);
    QTest::mouseClick(started.control<QCheckBox>(QStringLiteral("chb")), Qt::LeftButton);
    QVERIFY(started.control<QCheckBox>(QStringLiteral("chb"))->isChecked());
    // Taken after the switch to guess mode, because the check box is itself among the compared
    // controls.
    const QStringList before = lettersAndClues(started) + otherControls(started);

    pressKeys(started, Qt::Key_L, Qt::ControlModifier);
    // No answer is queued that the test could wait for, so it gives a dialog a moment to appear
    // before checking that none did.
    QTest::qWait(50);
    QVERIFY(started.answerer().seen().isEmpty());
    QCOMPARE(lettersAndClues(started) + otherControls(started), before);
}

namespace {

// The data folder's own dictionary, there before the window starts (it reads the lists from then on).
const test::TempDataFolder &withDictionary(const test::TempDataFolder &data)
{
    // Returns its argument so that the call can stand inside the expression that gives the window
    // its path. The last three words have two letters, and the fill test checks that such words
    // stay out under the default settings.
    QFile list(QDir(data.path()).filePath(QStringLiteral("krossvord-words.txt")));
    if (!list.open(QIODevice::WriteOnly) ||
        list.write("# слова для теста\n#= 80\nКОТ\nТОК\nРОТ\nНОС\nСОН\nАРКА\nОКНО\nТРОН\nКРОТ\nНАРОД\nТОРТ\nКОРА\n"
                   "АНКЕТА\nКАРТА\nРОСА\nОР\nАТ\nОК\n") < 0)
        qFatal("cannot write the dictionary");
    return data;
}

// The data folder's settings file, there before the window starts.
void writeSettings(const test::TempDataFolder &data, const QByteArray &bytes)
{
    // With empty `bytes` this leaves an empty settings file, and the comparison of 0 with 0 still
    // passes.
    QFile settings(QDir(data.path()).filePath(QStringLiteral("krossvord.ini")));
    if (!settings.open(QIODevice::WriteOnly) || settings.write(bytes) != bytes.size())
        qFatal("cannot write the settings");
}

// A dictionary of the data folder's own, and a screen of three crossing words with their clues.
struct ScreenToFill {
    // The comma expression writes the settings and the dictionary before the window is constructed
    // from the folder's path. Writing them in the body would be too late, as the window has
    // started by then.
    explicit ScreenToFill(const QByteArray &settings = {}) : started((writeSettings(data, settings), withDictionary(data).path()))
    {
        FormState &state = started.window().state();
        const layout::Packed packed = layout::pack({QStringLiteral("КОРОНА"), QStringLiteral("РАК"), QStringLiteral("НОТА")}, 1);
        // Only cells that received a letter are written; a null one means that no word covers the
        // cell.
        for (int cell = 0; cell < kCellCount; ++cell)
            if (!packed.letters[cell].isNull())
                state.Label1[cell].caption = packed.letters[cell];
        // The clues carry the number of their box, so a test can work out which clue an old word
        // must bring along after the numbers change.
        for (int box = 0; box < 3; ++box)
            state.txt[box] = QStringLiteral("Вопрос %1").arg(box + 1);
        started.window().showState();
        started.answerer().takeSeen();
        started.control<QWidget>("cmd", 0)->setFocus();
        // The word lists may still be loading when the constructor gets here, and a fill pressed
        // too early would not have the dictionary.
        QTRY_VERIFY(started.window().wordListsRead());
    }

    // Must be declared before the window: members are constructed in this order and destroyed in
    // reverse, so the folder is there for the whole life of the window.
    const test::TempDataFolder data;
    StartedWindow started;
};

// Rebuilds the words from the captions in the window's state, in the order of their numbers.
// Callers use an index in the result as the index of a clue box or a marker.
std::vector<PlacedWord> wordsOnScreen(StartedWindow &started)
{
    GridLetters grid;
    for (int cell = 0; cell < kCellCount; ++cell)
        grid[cell] = started.window().state().Label1[cell].caption;
    return wordsOf(grid);
}

// Ctrl+Shift+L, its message answered, and the window's keys back.
void fillAnsweringItsMessage(StartedWindow &started)
{
    // Queued before the key press, because the message box is modal and has to find its answer
    // waiting.
    started.answerer().pressOk();
    pressKeys(started, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE(started.answerer().unusedAnswers(), 0);
    // Closing the message can leave no widget with the focus, so the window is activated and the
    // focus awaited before the test sends its next key.
    started.window().activateWindow();
    QTRY_VERIFY(QApplication::focusWidget() != nullptr);
}

// The number markers as the window's labels show them.
QStringList markerLabels(StartedWindow &started)
{
    QStringList lines;
    // Hidden markers are recorded too, with text and position, so an undo that restored only the
    // visible ones would show up as a difference.
    for (int k = 0; k < kMarkerCount; ++k) {
        const auto *marker = started.control<QLabel>("lblNum", k);
        lines << QStringLiteral("%1 «%2» %3,%4 %5")
                     .arg(k)
                     .arg(marker->text())
                     .arg(marker->x())
                     .arg(marker->y())
                     .arg(marker->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"));
    }
    return lines;
}

// Every marker that is not where the numbering of the words on the screen puts it: marker k
// shows k + 1 on the first cell of word k, and the markers of numbers no word has are hidden.
QStringList markersOffTheirWords(StartedWindow &started)
{
    // Returns a sentence for each misplaced marker, so comparing the result with an empty list
    // prints them all at once.
    const std::vector<PlacedWord> words = wordsOnScreen(started);
    QStringList wrong;
    for (int k = 0; k < kMarkerCount; ++k) {
        const auto *marker = started.control<QLabel>("lblNum", k);
        // Past the last word only visibility counts: with five words, the markers from index 5 on
        // may keep any text and place as long as they are hidden.
        if (static_cast<std::size_t>(k) >= words.size()) {
            if (marker->isVisible())
                wrong << QStringLiteral("marker %1 is shown without a word").arg(k + 1);
            continue;
        }
        const PlacedWord &word = words[static_cast<std::size_t>(k)];
        const auto *cell = started.control<QLabel>("Label1", cellIndex(word.row, word.column));
        // For the second word k is 1, so its marker has to show 2 with its top left corner inside
        // the word's first cell. Asking for the corner to be inside, and not at an exact point,
        // lets two words starting in one cell each keep a marker there.
        if (!marker->isVisible() || marker->text() != QString::number(k + 1) ||
            !cell->geometry().contains(marker->geometry().topLeft()))
            wrong << QStringLiteral("word %1 (%2) is marked «%3» at %4,%5")
                         .arg(k + 1)
                         .arg(word.text, marker->isVisible() ? marker->text() : QStringLiteral("hidden"))
                         .arg(marker->x())
                         .arg(marker->y());
    }
    return wrong;
}

}  // namespace

void LayoutKeysTest::ctrlShiftLFillsFromTheDictionaryAsOneStepThatCtrlZTakesBack()
{
    // Starts with the settings file empty, so the least length of three letters checked below is
    // the default.
    ScreenToFill screen;
    StartedWindow &started = screen.started;
    const QStringList composed = lettersAndClues(started);
    const QStringList others = otherControls(started);
    const std::vector<PlacedWord> before = wordsOnScreen(started);

    // The folder has no clue library and no thesaurus: the new words stay without a clue, and are named.
    fillAnsweringItsMessage(started);
    const std::vector<PlacedWord> after = wordsOnScreen(started);
    // The fill has to add something, yet never more words than there are clue boxes.
    QVERIFY(after.size() > before.size() && after.size() <= std::size_t{kClueCount});
    for (const PlacedWord &word : after)  // the dictionary's two-letter words stay out
        QVERIFY2(word.text.size() >= 3, qPrintable(word.text));
    // Takes the messages out of the answerer; only the one about the fill may have come.
    const QList<test::SeenDialog> told = started.answerer().takeSeen();
    QCOMPARE(told.size(), 1);
    // The count is of new words only: going from 3 words to 8 would read «Добавлено слов: 5».
    const QString added = QStringLiteral("Добавлено слов: %1\n").arg(after.size() - before.size());
    QVERIFY2(told[0].text.startsWith(added + QStringLiteral("Без вопроса остались слова")), qPrintable(told[0].text));
    for (std::size_t place = 0; place < after.size(); ++place) {
        // A clue follows its word and not its box. The word that was first still expects «Вопрос
        // 1», even if it is now number 4 and its clue sits in the box at index 3, while a new word
        // expects an empty box.
        const auto old = std::find(before.begin(), before.end(), after[place]);
        const QString clue = old == before.end() ? QString() : QStringLiteral("Вопрос %1").arg(old - before.begin() + 1);
        QCOMPARE(started.control<QLineEdit>("txt", static_cast<int>(place))->text(), clue);
    }
    QCOMPARE(otherControls(started), others);

    pressKeys(started, Qt::Key_Z, Qt::ControlModifier);
    // One Ctrl+Z takes back all the added words and returns the old clues to their boxes.
    QCOMPARE(lettersAndClues(started), composed);
}

void LayoutKeysTest::ctrlShiftLSaysWhyNoWordWentIn_data()
{
    // The text of the settings file; an empty one leaves the defaults, which the second row's
    // message quotes as 3 letters and a score of 30.
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QStringList>("onScreen");  // across words from the left, on every other row
    QTest::addColumn<QString>("said");
    QTest::newRow("an empty grid") << QByteArray() << QStringList()
                                   << QStringLiteral("Слова не добавлены: в сетке нет букв, которые они могли бы пересечь.");
    // No dictionary word contains Щ or И, so there is nothing to cross with, although the grid is
    // not empty and the first row's message would not fit.
    QTest::newRow("letters no word crosses")
        << QByteArray() << QStringList{QStringLiteral("ЩИ")}
        << QStringLiteral("Слова не добавлены: ни одно слово словаря из 3 букв и больше с оценкой не ниже 30 не пересекает "
                          "сетку по правилам.");
    // КОРОНА shares letters with many of the dictionary's words, so here it is the score that
    // keeps them out. The message has to quote both settings: two letters and a score of 90.
    QTest::newRow("a least score above the dictionary's")
        << QByteArray("[words]\nfillMinScore=90\nfillTwoLetters=true\n") << QStringList{QStringLiteral("КОРОНА")}
        << QStringLiteral("Слова не добавлены: ни одно слово словаря из 2 букв и больше с оценкой не ниже 90 не пересекает "
                          "сетку по правилам.");
}

// The real message box says it, and the screen stays as it was, with nothing to undo.
void LayoutKeysTest::ctrlShiftLSaysWhyNoWordWentIn()
{
    QFETCH(QByteArray, settings);
    QFETCH(QStringList, onScreen);
    QFETCH(QString, said);
    ScreenToFill screen(settings);
    StartedWindow &started = screen.started;
    FormState &state = started.window().state();
    // Clears the three words ScreenToFill put in. Their clues stay in the boxes and are part of
    // the screen that must not change.
    for (int cell = 0; cell < kCellCount; ++cell)
        state.Label1[cell].caption.clear();
    // Word 0 goes to grid row 0, word 1 would go to row 2, so words from the list never touch each
    // other.
    for (int row = 0; row < onScreen.size(); ++row)
        for (int column = 0; column < onScreen[row].size(); ++column)
            state.Label1[cellIndex(2 * row, column)].caption = onScreen[row][column];
    started.window().showState();
    const QStringList before = lettersAndClues(started) + otherControls(started);

    fillAnsweringItsMessage(started);
    // ScreenToFill has already dropped the startup dialogs, so the one counted here is the
    // refusal.
    QCOMPARE(started.answerer().seen().size(), 1);
    QCOMPARE(started.answerer().seen().front().text, said);
    QCOMPARE(lettersAndClues(started) + otherControls(started), before);
    pressKeys(started, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(lettersAndClues(started) + otherControls(started), before);
}

void LayoutKeysTest::guessModeFillsNothing()
{
    ScreenToFill screen;
    StartedWindow &started = screen.started;
    // The dictionary has been read by now, so if the screen stays as it is, the mode is the reason
    // and not a missing word list.
    QTest::mouseClick(started.control<QCheckBox>(QStringLiteral("chb")), Qt::LeftButton);
    const QStringList before = lettersAndClues(started) + otherControls(started);
    pressKeys(started, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(lettersAndClues(started) + otherControls(started), before);
    QVERIFY(started.answerer().seen().isEmpty());
}

void LayoutKeysTest::markersShowTheNewNumberingWithinTheStep_data()
{
    // Chooses the shortcut: true fills from the dictionary, false lays out a list file.
    QTest::addColumn<bool>("fill");
    QTest::newRow("Ctrl+L") << false;
    QTest::newRow("Ctrl+Shift+L") << true;
}

// The markers move with the words and their clues, as Save will number them, and one Ctrl+Z
// takes the markers back with the rest of the step.
void LayoutKeysTest::markersShowTheNewNumberingWithinTheStep()
{
    QFETCH(bool, fill);
    ScreenToFill screen;
    StartedWindow &started = screen.started;
    // Saving first numbers the three words, so that the step starts from visible markers that
    // belong to the old layout.
    started.click(QStringLiteral("Command1"));
    QVERIFY(started.answerer().seen().isEmpty());
    // Markers and letters are compared as one list, so a step or an undo that handled only one of
    // them fails.
    const QStringList saved = markerLabels(started) + lettersAndClues(started);
    QTemporaryDir dir;

    if (fill) {
        // Words the library has no clue for are named after the fill.
        fillAnsweringItsMessage(started);
    } else {
        started.answerer().chooseFile(writtenList(dir, kList));
        pressKeys(started, Qt::Key_L, Qt::ControlModifier);
        // The file dialog has to be answered and the focus back in the window before Ctrl+Z is
        // sent, or the key could miss it.
        QTRY_COMPARE(started.answerer().unusedAnswers(), 0);
        started.window().activateWindow();
        QTRY_VERIFY(QApplication::focusWidget() != nullptr);
    }
    QCOMPARE(markersOffTheirWords(started), QStringList());
    const QStringList stepped = markerLabels(started) + lettersAndClues(started);
    // Makes sure the step changed the screen, as otherwise the undo and redo checks would prove
    // nothing.
    QVERIFY(stepped != saved);

    pressKeys(started, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(markerLabels(started) + lettersAndClues(started), saved);
    // Ctrl+Shift+Z is the redo, which has to bring back the markers as well as the words and
    // clues.
    pressKeys(started, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(markerLabels(started) + lettersAndClues(started), stepped);

    // Save stores the numbering the markers already show.
    started.click(QStringLiteral("Command1"));
    // Saving must not renumber anything: the screen after it is the same as right after the step.
    QCOMPARE(markerLabels(started) + lettersAndClues(started), stepped);
}

// A list far longer than a grid holds: the message names twenty words and counts the rest.
void LayoutKeysTest::theBoxNamingTheWordsLeftOutFitsTheScreen()
{
    const test::TempDataFolder data;
    StartedWindow started(data.path());
    started.answerer().takeSeen();
    QByteArray list;
    constexpr int kWords = 600;
    // 27 letters in two varying places give 729 different words, enough for 600 without a
    // duplicate, which the list reader would refuse. Word 0 is КОААА, word 28 is КОББА and word
    // 599 is КОЕЧА.
    const QString letters = QStringLiteral("АБВГДЕЖЗИКЛМНОПРСТУФХЦЧШЭЮЯ");
    for (int i = 0; i < kWords; ++i)
        list += (QStringLiteral("КО") + letters[i % letters.size()] + letters[i / letters.size()] + u'А').toUtf8() + '\n';
    QTemporaryDir dir;
    started.answerer().chooseFile(writtenList(dir, list));
    QSize box;
    QRect screen;
    // The size can be read only while the box is open, so it is measured in this callback, just
    // before OK is pressed. The captured variables live until the wait below has ended.
    started.answerer().lookThenPressOk([&box, &screen] {
        const QWidget *shown = QApplication::activeModalWidget();
        // The frame is included, since the title bar takes up room on the screen too.
        box = shown->frameGeometry().size();
        screen = shown->screen()->availableGeometry();
    });
    pressKeys(started, Qt::Key_L, Qt::ControlModifier);
    QTRY_COMPARE(started.answerer().unusedAnswers(), 0);

    QVERIFY2(box.height() <= screen.height() && box.width() <= screen.width(),
             qPrintable(QStringLiteral("a box of %1 × %2 on a screen of %3 × %4")
                            .arg(box.width()).arg(box.height()).arg(screen.width()).arg(screen.height())));
    // How many words fit is not known beforehand, so the number is read off the grid.
    const qsizetype placed = static_cast<qsizetype>(wordsOnScreen(started).size());
    // Its first line; the words placed without a clue come after.
    const QString text = started.answerer().seen().last().text.section(u'\n', 0, 0);
    const QString prefix = QStringLiteral("Не вошли в сетку: ");
    // With 30 words placed, 570 are left out: twenty are named and the message ends in « и ещё
    // 550.».
    const QString rest = QStringLiteral(" и ещё %1.").arg(kWords - placed - 20);
    QVERIFY2(text.startsWith(prefix) && text.endsWith(rest), qPrintable(text));
    // What remains between the opening words and the count is the list of names, parted by commas.
    QCOMPARE(text.sliced(prefix.size()).chopped(rest.size()).split(QStringLiteral(", ")).size(), 20);
}

QTEST_MAIN(LayoutKeysTest)
#include "tst_layoutkeys.moc"
