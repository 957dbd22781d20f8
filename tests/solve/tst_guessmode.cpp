// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowSnapshot.h"
#include "settings/ComposerPassword.h"
#include "solve/GuessMode.h"
#include "support/FakeDialogs.h"
#include "support/GridPicture.h"
#include "support/TempDataFolder.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/stat.h>

using namespace krossvord;
using namespace krossvord::test;

namespace {

// Hashed at run time: no stored fixture holds it beside its hash.
const QString kTestPassword = QStringLiteral("Тест 2024");

// The stored puzzle: КОТ across and КИТ down from the top-left cell.
const QStringList kStoredGrid = {QStringLiteral("КОТ"), QStringLiteral("И"), QStringLiteral("Т")};
// The '#' cells are those that hold a letter in kStoredGrid; change the two together. The rows
// below these three are added by completedPicture().
const QStringList kStoredShape = {QStringLiteral("###............"), QStringLiteral("#.............."),
                                  QStringLiteral("#..............")};

QStringList answers(const FormState &state)
{
    // gridPicture() draws captions, so the stored answers are copied into the captions of a
    // scratch state. The result can then be compared with the picture of a real grid.
    FormState grid;
    for (int i = 0; i < kCellCount; ++i)
        grid.Label1[i].caption = state.strAnswers[i];
    return gridPicture(grid);
}

QStringList allEmpty()
{
    return completedPicture({}, u'.');
}

// A window in composer mode with its own temporary data folder, password and fake dialogs. The
// puzzle is both stored in the folder and set on the grid, as if it had been opened already, so
// tests can tell kept letters from reloaded ones by changing the grid first.
class Window {
public:
    Window()
    {
        // The last value is the direction, 1 for across and 2 for down. Both words start on cell 0
        // and share its К.
        puzzle.insert({{QStringLiteral("КОТ"), 0, 0, 1}, {QStringLiteral("КИТ"), 0, 0, 2}});
        puzzle.writeClueFile("\xcc\xf3\xf0\xeb\xfb\xea\xe0\r\n\r\n");  // "Мурлыка"
        settings::ComposerPassword password(puzzle.folder().settingsPath());
        // An error value converts to true. The run is aborted here because the later password
        // checks would mean nothing without a stored hash.
        if (const MaybeError error = password.change(kTestPassword))
            qFatal("fixture password: %s", qPrintable(error->text));
        state.blnComposer = true;
        // The clue texts are not set here, so a clue that turns up later must have come from the
        // clue file.
        setGrid(state, kStoredGrid);
    }

    // Goes through the same call as a change of the check box, which acts when the value differs
    // from the present one.
    void setChb(qint16 value) { solve::setChbValue(state, value, dialogs, puzzle.folder()); }

    // A wrong password (or Cancel) on leaving guess mode; the fake answers like the dialog would.
    void leaveWith(const QString &answer)
    {
        // One answer is queued, so one prompt is expected. A null string stands for Cancel.
        dialogs.passwordAnswers = {answer};
        setChb(0);
    }

    TempDataFolder puzzle;
    FakeDialogs dialogs;
    FormState state;
};

void verifyGuessMode(const FormState &state, const QStringList &shape)
{
    // A comparison that fails in this helper returns from the helper, not from the calling test.
    // The test is marked as failed but runs on, so later messages may be mere consequences.
    QCOMPARE(state.chb, qint16(1));
    QVERIFY(!state.blnComposer);
    QVERIFY(!state.cmdStartVisible);
    QCOMPARE(gridPicture(state), allEmpty());
    // The shape may be given by its first rows; completedPicture() fills up the rest with hidden
    // cells.
    QCOMPARE(shownCells(state), completedPicture(shape, u'.'));
}

}  // namespace

// Guess mode, the composer password that ends it, Check and Clean-up.
class GuessModeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void enteringSnapshotsTheAnswersHidesEmptyCellsAndEmptiesTheRest();
    void enteringOnAnEmptyGridHidesEveryCellAndChecksRight();
    void refusedPasswordReturnsToGuessModeEmptyingTheEntries_data();
    void refusedPasswordReturnsToGuessModeEmptyingTheEntries();
    void rightPasswordShowsEveryCellAndReloadsThePuzzle();
    void enteringAgainAfterTheRightPasswordTakesANewSnapshot();
    void missingOrDamagedPasswordSettingKeepsGuessMode_data();
    void missingOrDamagedPasswordSettingKeepsGuessMode();
    void settingTheSameValueRunsNoClick();
    void checkReportsTheFirstDifferenceOnly_data();
    void checkReportsTheFirstDifferenceOnly();
    void solvingInGuessModeIsChecked();
    void cleanUpHidesEmptyCellsInEitherMode();
};

void GuessModeTest::enteringSnapshotsTheAnswersHidesEmptyCellsAndEmptiesTheRest()
{
    Window window;
    window.state.txt[0] = QStringLiteral("Мурлыка");
    // A copy by value, taken before the letters are emptied.
    const FormState before = window.state;

    window.setChb(1);

    verifyGuessMode(window.state, kStoredShape);
    // The answers must be taken before the cells are emptied; in the other order the snapshot
    // would be blank.
    QCOMPARE(answers(window.state), gridPicture(before));
    QCOMPARE(window.state.lblNum[0].left, before.lblNum[0].left);
    QCOMPARE(window.state.txt, before.txt);
    QVERIFY(window.dialogs.messages.isEmpty());
    QVERIFY(window.dialogs.prompts.isEmpty());
}

void GuessModeTest::enteringOnAnEmptyGridHidesEveryCellAndChecksRight()
{
    Window window;
    setGrid(window.state, {});
    window.setChb(1);
    verifyGuessMode(window.state, {});
    // The snapshot of an empty grid is empty too, and so are the entries, so the check finds no
    // difference.
    solve::cmdTestClick(window.state, window.dialogs);
    QCOMPARE(window.dialogs.messages.size(), 1);
    QCOMPARE(window.dialogs.messages[0].text, QStringLiteral("Кроссворд отгадан правильно"));
}

void GuessModeTest::refusedPasswordReturnsToGuessModeEmptyingTheEntries_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("wrong password") << QStringLiteral("Тест 2025");
    // The comparison must heed case and, in the next row, must not trim the input.
    QTest::newRow("other case") << kTestPassword.toUpper();
    QTest::newRow("trailing blank") << kTestPassword + QStringLiteral(" ");
    QTest::newRow("Cancel or a closed dialog") << QString();
    QTest::newRow("the pre-filled text unchanged") << QStringLiteral("Пароль");
}

void GuessModeTest::refusedPasswordReturnsToGuessModeEmptyingTheEntries()
{
    QFETCH(QString, answer);
    Window window;
    window.setChb(1);
    setGrid(window.state, {QStringLiteral("КОШ"), QStringLiteral("И")});  // the solver's entries

    window.leaveWith(answer);

    verifyGuessMode(window.state, kStoredShape);
    // Falling back into guess mode must not take a new snapshot, or the solver's КОШ would become
    // the answer and Check would accept it.
    QCOMPARE(answers(window.state), completedPicture(kStoredGrid, u'.'));
    // One refusal ends the attempt; the user is not asked a second time.
    QCOMPARE(window.dialogs.prompts.size(), 1);
    QCOMPARE(window.dialogs.prompts[0].title, QStringLiteral("Защита"));
    QCOMPARE(window.dialogs.prompts[0].prompt, QStringLiteral("Введите пароль составителя"));
    QCOMPARE(window.dialogs.prompts[0].prefilled, QStringLiteral("Пароль"));
    QCOMPARE(window.dialogs.messages.size(), 1);
    QCOMPARE(window.dialogs.messages[0].text, QStringLiteral("Пароль неправильный"));
    QCOMPARE(window.dialogs.messages[0].title, QStringLiteral("Ошибка ввода"));
}

void GuessModeTest::rightPasswordShowsEveryCellAndReloadsThePuzzle()
{
    Window window;
    window.state.Label1[100].caption = QStringLiteral("Я");  // no stored word covers it
    // Hides the empty cells before guess mode starts, so that leaving has to show cells which were
    // hidden already on entry.
    solve::cmdStartClick(window.state);
    window.setChb(1);
    window.leaveWith(QStringLiteral("неверно"));
    setGrid(window.state, {QStringLiteral("ДОМ")});

    window.leaveWith(kTestPassword);

    QCOMPARE(window.state.chb, qint16(0));
    QVERIFY(window.state.blnComposer);
    QVERIFY(window.state.cmdStartVisible);
    QCOMPARE(shownCells(window.state), completedPicture({}, u'#'));
    // The solver's ДОМ is overwritten from the database. The Я is gone as well: entering emptied
    // its cell and no stored word fills it again.
    QCOMPARE(gridPicture(window.state), completedPicture(kStoredGrid, u'.'));
    QVERIFY(window.state.lblNum[0].visible && window.state.lblNum[1].visible);
    // The window never had this clue set, so it shows that the clue file was read.
    QCOMPARE(window.state.txt[0], QStringLiteral("Мурлыка"));
    // Cell 100 is row 6, column 10, since 6 * 15 + 10 = 100. Leaving reloads the grid but does not
    // touch the answers.
    QCOMPARE(answers(window.state)[6][10], u'Я');  // the answers of the first entry stay
    QCOMPARE(window.dialogs.messages.size(), 1);  // only the first, wrong, attempt
}

void GuessModeTest::enteringAgainAfterTheRightPasswordTakesANewSnapshot()
{
    Window window;
    window.setChb(1);
    window.leaveWith(kTestPassword);
    window.state.Label1[224].caption = QStringLiteral("Ю");

    window.setChb(1);

    // The picture is completed to the full grid first, because cell 224, the last one, is row 14,
    // column 14 and needs that row to exist.
    QStringList shape = completedPicture(kStoredShape, u'.');
    shape[14][14] = u'#';
    verifyGuessMode(window.state, shape);
    QStringList expected = completedPicture(kStoredGrid, u'.');
    expected[14][14] = u'Ю';
    // Entering from composer mode replaces the old answers, unlike the return after a refused
    // password.
    QCOMPARE(answers(window.state), expected);
}

void GuessModeTest::missingOrDamagedPasswordSettingKeepsGuessMode_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("no settings file") << QStringLiteral("missing");
    QTest::newRow("a folder in place of the settings file") << QStringLiteral("folder");
    QTest::newRow("a named pipe in place of the settings file") << QStringLiteral("pipe");
    QTest::newRow("a damaged hash") << QStringLiteral("damaged");
}

void GuessModeTest::missingOrDamagedPasswordSettingKeepsGuessMode()
{
    QFETCH(QString, damage);
    Window window;
    const QString path = window.puzzle.folder().settingsPath();
    // The fixture's constructor has written this file, so failing to remove it means that the test
    // looks at the wrong path.
    QVERIFY(QFile::remove(path));
    if (damage == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(path));
    // Read without waiting: a pipe with no writer froze the window here.
    if (damage == QLatin1String("pipe"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    if (damage == QLatin1String("damaged")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The section and key are in place but the value ends too early to be a usable hash, so
        // the file reads well and the fault lies in the value.
        file.write("[composer]\npasswordHash=\"$argon2id$v=19$m=65536,t=2,p=1$broken\"\n");
    }
    // Entering needs no password setting; the damage shows on leaving.
    window.setChb(1);
    setGrid(window.state, {QStringLiteral("КОТ")});

    // The right password is queued, so staying in guess mode cannot be put down to a wrong answer.
    window.leaveWith(kTestPassword);

    verifyGuessMode(window.state, kStoredShape);
    // The setting is read before the question is put, so the user is not asked for a password that
    // could not be checked.
    QVERIFY(window.dialogs.prompts.isEmpty());
    QCOMPARE(window.dialogs.messages.size(), 1);
    QCOMPARE(window.dialogs.messages[0].title, QStringLiteral("Ошибка"));
    QVERIFY2(window.dialogs.messages[0].text.contains(QStringLiteral("krossvord-password")),
             qPrintable(window.dialogs.messages[0].text));
    if (damage == QLatin1String("folder") || damage == QLatin1String("pipe"))
        QVERIFY2(window.dialogs.messages[0].text.contains(QDir::toNativeSeparators(path)),
                 qPrintable(window.dialogs.messages[0].text));
}

void GuessModeTest::settingTheSameValueRunsNoClick()
{
    Window window;
    // A new window already has the value 0. A click here would ask for the password.
    window.setChb(0);
    QVERIFY(window.dialogs.prompts.isEmpty());
    QCOMPARE(gridPicture(window.state), completedPicture(kStoredGrid, u'.'));
    window.setChb(1);
    window.state.Label1[0].caption = QStringLiteral("К");
    // Entering a second time would empty the cell again; the К that stays shows that nothing ran.
    window.setChb(1);
    QCOMPARE(window.state.Label1[0].caption, QStringLiteral("К"));
}

void GuessModeTest::checkReportsTheFirstDifferenceOnly_data()
{
    QTest::addColumn<QStringList>("grid");
    QTest::addColumn<QStringList>("solution");
    QTest::addColumn<bool>("right");
    QTest::newRow("never entered, empty grid") << QStringList{} << QStringList{} << true;
    QTest::newRow("never entered, one letter") << QStringList{{}, {}, QStringLiteral("..А")} << QStringList{} << false;
    QTest::newRow("every cell equal") << kStoredGrid << kStoredGrid << true;
    QTest::newRow("an empty cell where the answer has a letter")
        << QStringList{QStringLiteral("КО"), QStringLiteral("И"), QStringLiteral("Т")} << kStoredGrid << false;
    // The odd letter stands on the last cell, row 14, column 14, so a comparison that stops short
    // of the grid's end fails this row.
    QTest::newRow("a letter where the answer is empty")
        << QStringList{QStringLiteral("КОТ"), QStringLiteral("И"), QStringLiteral("Т"), {}, {}, {}, {}, {}, {}, {}, {},
                       {}, {}, {}, QStringLiteral("..............Я")}
        << kStoredGrid << false;
    QTest::newRow("many differences") << QStringList{QStringLiteral("АБВГД"), QStringLiteral("ЕЖЗ")} << kStoredGrid
                                      << false;
}

void GuessModeTest::checkReportsTheFirstDifferenceOnly()
{
    QFETCH(QStringList, grid);
    QFETCH(QStringList, solution);
    QFETCH(bool, right);
    // No data folder and no guess mode are needed: Check compares the captions with strAnswers and
    // nothing else is set up.
    FormState state;
    FormState answerGrid;
    setGrid(answerGrid, solution);
    for (int i = 0; i < kCellCount; ++i)
        state.strAnswers[i] = answerGrid.Label1[i].caption;
    setGrid(state, grid);
    FakeDialogs dialogs;

    solve::cmdTestClick(state, dialogs);

    // One message however many cells differ; the row "many differences" would otherwise give
    // several.
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages[0].text,
             right ? QStringLiteral("Кроссворд отгадан правильно") : QStringLiteral("Кроссворд отгадан неправильно"));
    QCOMPARE(dialogs.messages[0].title, right ? QStringLiteral("Поздравления!!!") : QStringLiteral("Ошибка"));
}

void GuessModeTest::solvingInGuessModeIsChecked()
{
    Window window;
    window.setChb(1);
    // One wrong letter, К for Т at the end of the down word, is enough for a refusal. The same
    // window is then completed and checked again.
    setGrid(window.state, {QStringLiteral("КОТ"), QStringLiteral("И"), QStringLiteral("К")});
    solve::cmdTestClick(window.state, window.dialogs);
    setGrid(window.state, kStoredGrid);
    solve::cmdTestClick(window.state, window.dialogs);
    QCOMPARE(window.dialogs.messages.size(), 2);
    QCOMPARE(window.dialogs.messages[0].text, QStringLiteral("Кроссворд отгадан неправильно"));
    QCOMPARE(window.dialogs.messages[1].text, QStringLiteral("Кроссворд отгадан правильно"));
}

void GuessModeTest::cleanUpHidesEmptyCellsInEitherMode()
{
    Window window;
    window.state.Label1[200].visible = false;
    window.state.Label1[200].caption = QStringLiteral("Я");  // hidden, with a letter: stays hidden
    solve::cmdStartClick(window.state);
    QStringList shape = completedPicture(kStoredShape, u'.');
    QCOMPARE(shownCells(window.state), shape);
    // Cell 200 is row 13, column 5. Clean-up hides cells but shows none again and erases no
    // letter, so the Я is still there although its cell is hidden.
    QCOMPARE(gridPicture(window.state)[13][5], u'Я');

    window.setChb(1);
    setGrid(window.state, {QStringLiteral("К"), QStringLiteral("И")});  // the solver's entries so far
    solve::cmdStartClick(window.state);
    // Clean-up goes by the solver's entries, not by the answers: of the five cells that belong to
    // the puzzle, the three without an entry are hidden too.
    QCOMPARE(shownCells(window.state), completedPicture({QStringLiteral("#"), QStringLiteral("#")}, u'.'));
}

// Runs with a core application, so no display is needed; dialogs are faked and the window is plain
// state. The moc file is included because the Q_OBJECT class stands in this source file.
QTEST_GUILESS_MAIN(GuessModeTest)
#include "tst_guessmode.moc"
