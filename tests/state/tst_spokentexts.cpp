// SPDX-License-Identifier: GPL-3.0-or-later
#include "compose/NumberMarkers.h"
#include "puzzle/Numbering.h"
#include "state/FormState.h"
#include "state/KeyCommands.h"
#include "state/SpokenTexts.h"

#include <QTest>

#include <optional>

using namespace krossvord;

namespace {

// Eight letters in four words: КОТ and ТИР across, КИТ down the first column and ТОР down the
// third. The middle column is О, a gap, И, so it holds no word down.
const QString kCatsAndWhales = QStringLiteral("КОТ/И.О/ТИР");

// The grid of a picture, rows split by '/', '.' an empty cell, from the top-left corner; its
// capitals numbered and marked as Save leaves them, a small letter typed since (no marker).
// The clues of numbers 1 to 4: "Домашнее животное", none, "Морской великан", "Бог грома".
FormState composed(const QString &picture)
{
    FormState state;
    // Holds the capitals alone, the grid as it was at the last Save. The captions below take both
    // kinds of letter, so the two differ by what was typed since.
    GridLetters saved;
    const QStringList rows = picture.split(u'/');
    for (int row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < rows[row].size(); ++column) {
            const QChar letter = rows[row][column];
            if (letter == u'.')
                continue;
            const int cell = cellIndex(row, column);
            // Small letters are raised here because case only tells the picture's reader when a
            // letter was typed; the spoken texts are compared in capitals.
            state.Label1[cell].caption = letter.toUpper();
            if (letter.isUpper())
                saved[cell] = letter;
        }
    }
    compose::RightNum(state);
    compose::NumberMarkers(state);
    // The words come from the saved letters, not from the captions. A word typed in small letters
    // therefore gets no marker, and a lengthened one keeps the marker of its saved part.
    const std::vector<PlacedWord> words = wordsOf(saved);
    // The place in the list, counted from 0, is one less than the number. For "КОТ/И.О/ТИР" the
    // across words come first: КОТ 1, ТИР 2, КИТ 3, ТОР 4. The loop also stops at kMarkerCount, so
    // a picture with more words than markers leaves the rest unnumbered.
    for (std::size_t place = 0; place < words.size() && place < kMarkerCount; ++place)
        compose::SetNum(state, static_cast<qint16>(place), static_cast<qint16>(*numberCell(words[place])));
    // A clue's index is its number less one. Index 1 is skipped on purpose: it gives ТИР, number
    // 2, no clue for the rows that expect "без вопроса".
    state.txt[0] = QStringLiteral("Домашнее животное");
    state.txt[2] = QStringLiteral("Морской великан");
    state.txt[3] = QStringLiteral("Бог грома");
    return state;
}

// Guess mode over the composed picture: its empty cells hidden, the solver's letters (a picture
// of the same kind, '.' where the solver wrote nothing) in the shown ones.
FormState guessing(const QString &picture, const QString &solver)
{
    FormState state = composed(picture);
    state.chb = 1;
    const QStringList rows = solver.split(u'/');
    for (int cell = 0; cell < kCellCount; ++cell) {
        CellState &label = state.Label1[cell];
        // Must come before the caption is replaced below: here it still holds the composer's
        // letter, which alone tells a shown cell from a hidden one.
        label.visible = !label.caption.isEmpty();
        const int row = cellRow(cell);
        const int column = cellColumn(cell);
        // The bounds are tested before the letter is read, so the solver's picture may have fewer
        // or shorter rows than the composer's. In "КОТ/И/Т" the third row gives a letter for its
        // first cell and leaves the rest unwritten; a null or empty picture writes nothing.
        const bool written = row < rows.size() && column < rows[row].size() && rows[row][column] != u'.';
        label.caption = written ? QString(rows[row][column]) : QString();
    }
    return state;
}

// Rows and columns count from 1 here and in the test rows, while cellIndex counts from 0. An empty
// letter stands for a cell with nothing in it.
QString place(int row, int column, const QString &letter = {})
{
    return spokenCellPlace(cellIndex(row - 1, column - 1), letter);
}

// The spoken form of the four words in kCatsAndWhales up to the letters; a test row appends the
// letters or gaps it expects.
const QString kCat = QStringLiteral("1 по горизонтали, 3 буквы: Домашнее животное; заполнено: ");
const QString kRange = QStringLiteral("2 по горизонтали, 3 буквы, без вопроса; заполнено: ");
const QString kWhale = QStringLiteral("3 по вертикали, 3 буквы: Морской великан; заполнено: ");
const QString kThor = QStringLiteral("4 по вертикали, 3 буквы: Бог грома; заполнено: ");
// A gap is spoken once per cell, so this fits the three-letter words only.
const QString kUnfilled = QStringLiteral("пусто, пусто, пусто");

}  // namespace

// The test table stores its values by meta type, and the key rows have a column of this type.
Q_DECLARE_METATYPE(std::optional<KeyCommand>)

// What the screen reader is told of the grid: the cursor's cell with its words, the clue lists,
// the count of filled cells; never an answer in guess mode.
class SpokenTextsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aCountTakesTheNounsRussianForm_data();
    void aCountTakesTheNounsRussianForm();
    void theCursorCellSpeaksItsWordAndGivesTheCrossingOne_data();
    void theCursorCellSpeaksItsWordAndGivesTheCrossingOne();
    void theClueListReadsEveryWordOfOneDirectionInNumberOrder_data();
    void theClueListReadsEveryWordOfOneDirectionInNumberOrder();
    void theClueListNamesALongClueByItsStart();
    void theFillCountCountsTheShownCellsWithoutNamingALetter_data();
    void theFillCountCountsTheShownCellsWithoutNamingALetter();
    void theReadersKeysAreF2F3AndF4Alone_data();
    void theReadersKeysAreF2F3AndF4Alone();
};

void SpokenTextsTest::aCountTakesTheNounsRussianForm_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");
    QTest::newRow("0") << 0 << "0 букв";
    QTest::newRow("1") << 1 << "1 буква";
    QTest::newRow("2") << 2 << "2 буквы";
    QTest::newRow("4") << 4 << "4 буквы";
    QTest::newRow("5") << 5 << "5 букв";
    // From 11 to 14 the third form is used although the last digit alone, 1 to 4, would ask for
    // the first or second.
    QTest::newRow("11") << 11 << "11 букв";
    QTest::newRow("12") << 12 << "12 букв";
    QTest::newRow("14") << 14 << "14 букв";
    QTest::newRow("15") << 15 << "15 букв";
    QTest::newRow("21") << 21 << "21 буква";
    QTest::newRow("22") << 22 << "22 буквы";
    // The exception goes by the last two digits, not by the whole number: 111 and 112 end in 11
    // and 12 and take "букв", while 201 ends in 01 and takes "буква".
    QTest::newRow("111") << 111 << "111 букв";
    QTest::newRow("112") << 112 << "112 букв";
    QTest::newRow("201") << 201 << "201 буква";
    QTest::newRow("224") << 224 << "224 буквы";
}

void SpokenTextsTest::aCountTakesTheNounsRussianForm()
{
    QFETCH(int, count);
    QFETCH(QString, expected);
    // The forms go in the order of the counts 1, 2 and 5.
    QCOMPARE(countWithNoun(count, QStringLiteral("буква"), QStringLiteral("буквы"), QStringLiteral("букв")), expected);
}

void SpokenTextsTest::theCursorCellSpeaksItsWordAndGivesTheCrossingOne_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("solver");  // guess mode when given
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("down");
    QTest::addColumn<bool>("tellDirection");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    // A null string, unlike the "" of the guess rows. The test chooses the mode with isNull(), so
    // "" still means guess mode, with nothing written.
    const QString none;
    // The name holds the word along the typing direction and the description the one that crosses
    // it. Cell 1,1 begins both КОТ and КИТ, so this row and the next swap the two.
    QTest::newRow("where two words start, typing across")
        << kCatsAndWhales << none << 1 << 1 << false << false << place(1, 1, "К") + "; " + kCat + "К, О, Т"
        << kWhale + "К, И, Т";
    QTest::newRow("the same cell typing down")
        << kCatsAndWhales << none << 1 << 1 << true << false << place(1, 1, "К") + "; " + kWhale + "К, И, Т"
        << kCat + "К, О, Т";
    // The Т at 1,3 ends КОТ and begins ТОР: the same letter is spoken as part of number 1 across
    // and of number 4 down.
    QTest::newRow("a down word alone on its first cell has that cell's number")
        << kCatsAndWhales << none << 1 << 3 << true << false << place(1, 3, "Т") + "; " + kThor + "Т, О, Р"
        << kCat + "К, О, Т";
    QTest::newRow("inside a word that crosses none")
        << kCatsAndWhales << none << 1 << 2 << false << false << place(1, 2, "О") + "; " + kCat + "К, О, Т" << "";
    // Nothing stands above or below this О, so the across word moves into the name and the
    // description stays empty rather than repeating it.
    QTest::newRow("in no word along the typing direction: the other direction's")
        << kCatsAndWhales << none << 1 << 2 << true << false << place(1, 2, "О") + "; " + kCat + "К, О, Т" << "";
    QTest::newRow("a word without a clue")
        << kCatsAndWhales << none << 3 << 2 << false << false << place(3, 2, "И") + "; " + kRange + "Т, И, Р" << "";
    // Row 2 is И, a gap, О, so the О belongs to the down word alone and there is no crossing word
    // to describe.
    QTest::newRow("the direction first when it is to be told")
        << kCatsAndWhales << none << 2 << 3 << true << true
        << "Направление: по вертикали. " + place(2, 3, "О") + "; " + kThor + "Т, О, Р" << "";
    QTest::newRow("composer mode: an empty cell is in no word")
        << kCatsAndWhales << none << 2 << 2 << false << false << place(2, 2) << "";
    // The small "дом" was never among the saved letters, so it has neither number nor clue, yet
    // its length and letters are spoken. The blank fourth row keeps it apart from ТИР.
    QTest::newRow("composer mode: a word typed since the last Save has no number yet")
        << "КОТ/И.О/ТИР/..../дом" << none << 5 << 3 << false << false
        << place(5, 3, "М") + "; по горизонтали без номера, 3 буквы, без вопроса; заполнено: Д, О, М" << "";
    // The marker was placed for the saved КОТ, and the word on screen has grown to seven letters
    // from the same first cell. It keeps number 1 and its clue, while length and letters follow
    // the screen.
    QTest::newRow("composer mode: one more letter lengthens the word") << "КОТенок" << none << 1 << 7 << false
                                                                       << false
        << place(1, 7, "К") + "; 1 по горизонтали, 7 букв: Домашнее животное; заполнено: К, О, Т, Е, Н, О, К" << "";
    // The solver left the middle cell blank, so the place is spoken without a letter and the word
    // has a gap where the answer has О.
    QTest::newRow("guess mode: the solver's letters and the gaps, no answer")
        << kCatsAndWhales << "К.Т" << 1 << 2 << false << false << place(1, 2) + "; " + kCat + "К, пусто, Т" << "";
    QTest::newRow("guess mode: nothing written yet")
        << kCatsAndWhales << "" << 3 << 1 << true << false << place(3, 1) + "; " + kWhale + kUnfilled
        << kRange + kUnfilled;
    QTest::newRow("guess mode: the solver's letter in the cell itself")
        << kCatsAndWhales << "КОТ/И/Т" << 3 << 1 << false << false << place(3, 1, "Т") + "; " + kRange + "Т, пусто, пусто"
        << kWhale + "К, И, Т";
    // With nothing written, shown and hidden cells both have empty captions. Only visibility can
    // end the first word at three cells instead of running on into the next.
    QTest::newRow("guess mode: a hidden cell parts two words")
        << "КОТ.ЛЕС" << "" << 1 << 3 << false << false << place(1, 3) + "; " + kCat + kUnfilled << "";
}

void SpokenTextsTest::theCursorCellSpeaksItsWordAndGivesTheCrossingOne()
{
    QFETCH(QString, picture);
    QFETCH(QString, solver);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(bool, down);
    QFETCH(bool, tellDirection);
    QFETCH(QString, name);
    QFETCH(QString, description);

    FormState state = solver.isNull() ? composed(picture) : guessing(picture, solver);
    // The direction comes from the state, but the cell is handed over as an argument, so the
    // cursor's own position need not be set here.
    state.cursor.direction = down ? Direction::Down : Direction::Across;
    const CellSpeech speech = cursorCellSpeech(state, cellIndex(row - 1, column - 1), tellDirection);
    QCOMPARE(speech.name, name);
    QCOMPARE(speech.description, description);
}

void SpokenTextsTest::theClueListReadsEveryWordOfOneDirectionInNumberOrder_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("guess");
    QTest::addColumn<bool>("down");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");

    QTest::newRow("across") << kCatsAndWhales << false << false << "Вопросы по горизонтали"
                            << "1, 3 буквы: Домашнее животное\n2, 3 буквы, без вопроса";
    // Guess mode gives numbers, lengths and clues as in composer mode; no line carries a letter of
    // the answer.
    QTest::newRow("down, in guess mode") << kCatsAndWhales << true << true << "Вопросы по вертикали"
                                         << "3, 3 буквы: Морской великан\n4, 3 буквы: Бог грома";
    // Words without a number come after the numbered ones.
    QTest::newRow("a word without a number among them")
        << "КОТ/И.О/ТИР/..../дом" << false << false << "Вопросы по горизонтали"
        << "1, 3 буквы: Домашнее животное\n2, 3 буквы, без вопроса\nБез номера, 3 буквы, без вопроса";
    // A direction without words gets a sentence of its own, so the message is not empty.
    QTest::newRow("no word that way") << "КОТ" << false << true << "Вопросы по вертикали" << "Слов по вертикали нет";

    // Words on every other row and column, 8 across and 8 down in each of 3 runs: 24 across.
    QStringList rows;
    for (int row = 0; row < kGridSide; ++row)
        rows.append(row % 2 == 0 ? QStringLiteral("ДОМ.ДОМ.ДОМ.ДОМ") : QStringLiteral("О.О.О.О.О.О.О.О"));
    QStringList named;
    // The list names 20 words and counts the others. The 8 even rows of the 15 hold 4 words each,
    // 32 in all, which leaves 12 for the last line.
    for (int i = 0; i < 20; ++i)
        named.append(QStringLiteral("Без номера, 3 буквы, без вопроса"));
    // Small letters keep the whole grid out of the saved letters, so no word gets a number and the
    // named lines are all alike.
    QTest::newRow("more words than a message names")
        << rows.join(u'/').toLower() << false << false << "Вопросы по горизонтали"
        << named.join(u'\n') + QStringLiteral("\nи ещё 12");
}

void SpokenTextsTest::theClueListReadsEveryWordOfOneDirectionInNumberOrder()
{
    QFETCH(QString, picture);
    QFETCH(bool, guess);
    QFETCH(bool, down);
    QFETCH(QString, title);
    QFETCH(QString, text);

    const FormState state = guess ? guessing(picture, QString()) : composed(picture);
    const SpokenMessage message = spokenClueList(state, down ? Direction::Down : Direction::Across);
    QCOMPARE(message.title, title);
    QCOMPARE(message.text, text);
}

void SpokenTextsTest::theClueListNamesALongClueByItsStart()
{
    FormState state = composed(kCatsAndWhales);
    // The longest clue a box takes; the message keeps its first 40 characters and an ellipsis, and
    // the next word still starts on a line of its own.
    state.txt[0] = QString(kLongestClue, u'я');
    const SpokenMessage message = spokenClueList(state, Direction::Across);
    QCOMPARE(message.text, QStringLiteral("1, 3 буквы: ") + QString(40, u'я') + QStringLiteral("…\n2, 3 буквы, без вопроса"));
}

void SpokenTextsTest::theFillCountCountsTheShownCellsWithoutNamingALetter_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("solver");
    QTest::addColumn<QString>("text");

    const QString none;
    // In composer mode the total is the whole grid of 15 by 15 cells: 225 less the 8 letters
    // leaves 217.
    QTest::newRow("composer mode: every cell is shown") << kCatsAndWhales << none
                                                        << "Заполнено: 8 клеток из 225; пусто: 217";
    QTest::newRow("guess mode, nothing written") << kCatsAndWhales << "" << "Заполнено: 0 клеток из 8; пусто: 8";
    QTest::newRow("one cell") << kCatsAndWhales << "К" << "Заполнено: 1 клетка из 8; пусто: 7";
    // The wrong А is counted like the two right letters, so the count does not tell the solver
    // that something is wrong.
    QTest::newRow("three cells, one wrong") << kCatsAndWhales << "КАТ" << "Заполнено: 3 клетки из 8; пусто: 5";
    QTest::newRow("every cell") << kCatsAndWhales << "КОТ/И.О/ТИР" << "Заполнено: 8 клеток из 8; пусто: 0";
    // The solver wrote 15 letters in the first row and 6 in the second. The sum, 21, takes the
    // singular noun, and 30 less 21 leaves 9.
    QTest::newRow("twenty-one of a long row") << "АБВГДЕЖЗИКЛМНОП/АБВГДЕЖЗИКЛМНОП" << "АБВГДЕЖЗИКЛМНОП/АБВГДЕ"
                                              << "Заполнено: 21 клетка из 30; пусто: 9";
}

void SpokenTextsTest::theFillCountCountsTheShownCellsWithoutNamingALetter()
{
    QFETCH(QString, picture);
    QFETCH(QString, solver);
    QFETCH(QString, text);

    const FormState state = solver.isNull() ? composed(picture) : guessing(picture, solver);
    const SpokenMessage message = spokenFillCount(state);
    QCOMPARE(message.title, QStringLiteral("Заполнение"));
    QCOMPARE(message.text, text);
}

void SpokenTextsTest::theReadersKeysAreF2F3AndF4Alone_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<std::optional<KeyCommand>>("expected");

    const std::optional<KeyCommand> none;
    QTest::newRow("F2") << int(Qt::Key_F2) << Qt::KeyboardModifiers() << std::optional(KeyCommand::RepeatCell);
    QTest::newRow("F3") << int(Qt::Key_F3) << Qt::KeyboardModifiers() << std::optional(KeyCommand::ClueList);
    QTest::newRow("F4") << int(Qt::Key_F4) << Qt::KeyboardModifiers() << std::optional(KeyCommand::FillCount);
    // With a modifier held, the reader's keys give no command, so the combination is left for
    // others to handle.
    QTest::newRow("Alt+F4 closes windows") << int(Qt::Key_F4) << Qt::KeyboardModifiers(Qt::AltModifier) << none;
    QTest::newRow("Shift+F2") << int(Qt::Key_F2) << Qt::KeyboardModifiers(Qt::ShiftModifier) << none;
    QTest::newRow("Ctrl+F3") << int(Qt::Key_F3) << Qt::KeyboardModifiers(Qt::ControlModifier) << none;
    QTest::newRow("F5") << int(Qt::Key_F5) << Qt::KeyboardModifiers() << none;
}

void SpokenTextsTest::theReadersKeysAreF2F3AndF4Alone()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(std::optional<KeyCommand>, expected);
    // The key's text is left empty, so the answer can rest on the key and the modifiers alone.
    const std::optional<KeyPress> press = gridKeyCommand({key, modifiers, QString()});
    // Reduces the press to its command; no press becomes an empty optional, which equals the
    // "none" of the table.
    QCOMPARE(press ? std::optional(press->command) : std::nullopt, expected);
}

QTEST_APPLESS_MAIN(SpokenTextsTest)
#include "tst_spokentexts.moc"
