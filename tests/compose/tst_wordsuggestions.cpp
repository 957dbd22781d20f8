// SPDX-License-Identifier: GPL-3.0-or-later
#include "compose/WordSuggestions.h"
#include "state/EditHistory.h"
#include "state/FormState.h"
#include "state/KeyCommands.h"
#include "support/GridPicture.h"

#include <QTest>

using namespace krossvord;
using namespace krossvord::compose;

namespace {

// Tests the list of words offered for the cell under the cursor, from asking for it to writing a
// chosen word. composerState builds a screen, suggestionSlot turns its cursor into a slot or
// nothing, and suggestionList finds the dictionary words that fit there. The heading, the lines,
// the typed filter and takeSuggestion then work from that list, addressing its entries by index.
// The dictionary is small enough for the expected lists to be written out in full; ЛОТ, in the
// second group, is the user's own word.
const words::Dictionary kDictionary({"КОТ", "КИТ", "ТОК"}, {"ЛОТ"});

// Cells are counted along the rows of a grid 15 wide, so cursor 15 is the first cell of the second
// row and 16 the one to its right. An empty list of rows gives a blank grid.
FormState composerState(const QStringList &rows, int cursor, Direction direction)
{
    FormState state;
    state.blnComposer = true;
    test::setGrid(state, rows);
    state.cursor.cell = cursor;
    state.cursor.direction = direction;
    return state;
}

// Keeps the order of found.fitting, so a line's position here is the entry number takeSuggestion
// expects.
QStringList linesOf(const SuggestionList &list)
{
    QStringList lines;
    for (std::size_t entry = 0; entry < list.found.fitting.size(); ++entry)
        lines << suggestionLine(list, static_cast<int>(entry));
    return lines;
}

}  // namespace

class WordSuggestionsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void onlyComposerModeWithTheCursorOnAShownCellAsksForWords();
    void linesMarkOwnWordsAndTellApartTheStartsOfOneWord_data();
    void linesMarkOwnWordsAndTellApartTheStartsOfOneWord();
    void eachLineTellsTheWordsLength();
    void typedLettersNarrowTheWholeListStartsFirst_data();
    void typedLettersNarrowTheWholeListStartsFirst();
    void typedYeFindsYoUnlessTheyAreKeptApart();
    void takingAWordWritesItsNewLettersAsOneStep();
    void aWordWithYoCrossesAPlacedYeAndTheCellKeepsIt();
};

void WordSuggestionsTest::onlyComposerModeWithTheCursorOnAShownCellAsksForWords()
{
    FormState state = composerState({}, 16, Direction::Down);
    const std::optional<SuggestionSlot> slot = suggestionSlot(state);
    QVERIFY(slot && slot->cell == 16 && slot->direction == Direction::Down);

    // Each condition is broken alone and mended before the next, so a missing slot can have just
    // one cause.
    state.Label1[16].visible = false;
    QVERIFY(!suggestionSlot(state));
    state.Label1[16].visible = true;
    state.chb = 1;
    QVERIFY(!suggestionSlot(state));
    state.chb = 0;
    state.cursor.cell.reset();
    QVERIFY(!suggestionSlot(state));

    // The key table may return no command at all, so the optional is tested before it is read.
    const auto suggests = [](const GridKey &key) {
        const std::optional<KeyPress> press = gridKeyCommand(key);
        return press && press->command == KeyCommand::Suggest;
    };
    QVERIFY(suggests({Qt::Key_Space, Qt::ControlModifier, QStringLiteral(" ")}));
    QVERIFY(!suggests({Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")}));
    // Having Ctrl among the modifiers is not enough: with Alt held as well, the key no longer asks
    // for words.
    QVERIFY(!suggests({Qt::Key_Space, Qt::ControlModifier | Qt::AltModifier, QString()}));
}

void WordSuggestionsTest::linesMarkOwnWordsAndTellApartTheStartsOfOneWord_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<bool>("down");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("lines");
    // The word must end in the Т of the third cell, which rules out ТОК. The user's own word comes
    // first and the others follow alphabetically. With one start per word, the line gives no
    // position.
    QTest::newRow("one start each") << QStringList{"..Т"} << 0 << false << "Подходит слов: 3"
                                    << QStringList{"ЛОТ, 3 буквы (свой)", "КИТ, 3 буквы", "КОТ, 3 буквы"};
    // The cursor is in the second row, so a three-letter word can start in the first row or in the
    // second. Four words at two starts make 8 lines, and the rows, counted from 1, tell the two
    // apart.
    QTest::newRow("a word at two starts, down")
        << QStringList{} << 15 << true << "Подходит слов: 8"
        << QStringList{"ЛОТ, 3 буквы, строки 1–3 (свой)", "ЛОТ, 3 буквы, строки 2–4 (свой)", "КИТ, 3 буквы, строки 1–3",
                       "КИТ, 3 буквы, строки 2–4", "КОТ, 3 буквы, строки 1–3", "КОТ, 3 буквы, строки 2–4",
                       "ТОК, 3 буквы, строки 1–3", "ТОК, 3 буквы, строки 2–4"};
    // The Т stands right before the cursor, so a word through the cursor has to take it in. Only
    // ТОК can, starting on the Т itself; in the other words Т comes last and would end before the
    // cursor.
    QTest::newRow("a letter just before the cursor begins the word")
        << QStringList{"..Т"} << 3 << false << "Подходит слов: 1" << QStringList{"ТОК, 3 буквы"};
    // No word in the dictionary contains Ъ.
    QTest::newRow("nothing fits") << QStringList{"Ъ"} << 0 << false << "Подходящих слов нет" << QStringList{};
}

void WordSuggestionsTest::linesMarkOwnWordsAndTellApartTheStartsOfOneWord()
{
    QFETCH(QStringList, rows);
    QFETCH(int, cursor);
    QFETCH(bool, down);
    QFETCH(QString, heading);
    QFETCH(QStringList, lines);
    const FormState state = composerState(rows, cursor, down ? Direction::Down : Direction::Across);
    // The slot is dereferenced unchecked, which holds because each row puts the cursor on a
    // visible cell in composer mode.
    const SuggestionList list = suggestionList(kDictionary, state, *suggestionSlot(state));
    QCOMPARE(suggestionHeading(list, static_cast<int>(list.found.fitting.size()), {}), heading);
    QCOMPARE(linesOf(list), lines);
}

void WordSuggestionsTest::eachLineTellsTheWordsLength()
{
    const words::Dictionary dictionary({"УЖ", "КОТЁЛ", "ПРЕДПРИЯТИЕ"}, {});
    const FormState state = composerState({}, 0, Direction::Across);
    // The three lengths cover the Russian plural forms: 2 takes «буквы», 5 takes «букв», and 11
    // takes «букв» too although it ends in 1. The order is alphabetical, not by length.
    QCOMPARE(linesOf(suggestionList(dictionary, state, *suggestionSlot(state))),
             (QStringList{"КОТЁЛ, 5 букв", "ПРЕДПРИЯТИЕ, 11 букв", "УЖ, 2 буквы"}));
}

void WordSuggestionsTest::typedLettersNarrowTheWholeListStartsFirst_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QString>("heading");
    // The cursor used with these rows gives each word two starts, so each appears twice and the
    // total is 8.
    QTest::newRow("nothing typed") << "" << QStringList{"ЛОТ", "ЛОТ", "КИТ", "КИТ", "КОТ", "КОТ", "ТОК", "ТОК"}
                                   << "Подходит слов: 8";
    // Every word holds a Т, so nothing drops out, but ТОК moves from last to first because it
    // begins with it. Within each group the old order stays. The heading shows the typed letter in
    // upper case.
    QTest::newRow("a start first, then the words that hold it")
        << "т" << QStringList{"ТОК", "ТОК", "ЛОТ", "ЛОТ", "КИТ", "КИТ", "КОТ", "КОТ"} << "Подходит слов: 8, показано: 8 (с «Т»)";
    // No word begins with О, so the order does not change; the two КИТ entries go, which leaves 6
    // of 8.
    QTest::newRow("held inside only") << "О" << QStringList{"ЛОТ", "ЛОТ", "КОТ", "КОТ", "ТОК", "ТОК"}
                                      << "Подходит слов: 8, показано: 6 (с «О»)";
    QTest::newRow("two letters") << "от" << QStringList{"ЛОТ", "ЛОТ", "КОТ", "КОТ"} << "Подходит слов: 8, показано: 4 (с «ОТ»)";
    // The heading still gives the full count, so an over-narrow filter is not mistaken for a slot
    // that nothing fits.
    QTest::newRow("none holds it") << "ж" << QStringList{} << "Подходит слов: 8, показано: 0 (с «Ж»)";
}

void WordSuggestionsTest::typedLettersNarrowTheWholeListStartsFirst()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, words);
    QFETCH(QString, heading);
    const FormState state = composerState({}, 15, Direction::Down);
    const SuggestionList list = suggestionList(kDictionary, state, *suggestionSlot(state));
    // The result holds indexes into found.fitting, not words, so a line picked from the narrowed
    // list still leads to its entry in the full one.
    const std::vector<int> entries = entriesHolding(list, typed);
    QStringList held;
    for (const int entry : entries)
        held << kDictionary.word(list.found.fitting[static_cast<std::size_t>(entry)].wordId);
    QCOMPARE(held, words);
    QCOMPARE(suggestionHeading(list, static_cast<int>(entries.size()), typed), heading);
}

void WordSuggestionsTest::typedYeFindsYoUnlessTheyAreKeptApart()
{
    const words::Dictionary dictionary({"ЁЛКА", "ЕЛЬ"}, {});
    const FormState state = composerState({}, 0, Direction::Across);
    const SuggestionList same = suggestionList(dictionary, state, *suggestionSlot(state));
    // Finds both ЕЛЬ and ЁЛКА. With Apart below, ЁЛКА no longer matches and one entry is left. The
    // choice is made when the list is built; entriesHolding takes no such argument.
    QCOMPARE(entriesHolding(same, QStringLiteral("ел")).size(), std::size_t{2});
    const SuggestionList apart = suggestionList(dictionary, state, *suggestionSlot(state), words::YoMatching::Apart);
    QCOMPARE(entriesHolding(apart, QStringLiteral("ел")).size(), std::size_t{1});
}

void WordSuggestionsTest::takingAWordWritesItsNewLettersAsOneStep()
{
    // The О in the second row must be the word's middle letter, so ЛОТ fits and adds just Л and Т.
    FormState state = composerState({".", "О"}, 0, Direction::Down);
    EditHistory history;
    const SuggestionList list = suggestionList(kDictionary, state, *suggestionSlot(state));
    QCOMPARE(suggestionLine(list, 0), QStringLiteral("ЛОТ, 3 буквы (свой)"));
    takeSuggestion(state, history, list, 0);
    QCOMPARE(test::gridPicture(state).mid(0, 4), (QStringList{"Л..............", "О..............",
                                                              "Т..............", "..............."}));
    QCOMPARE(state.cursor.cell, std::optional(0));

    history.undo();
    // Undo removes the two new letters and leaves the О, which was there before the word.
    QCOMPARE(test::gridPicture(state).mid(0, 3), (QStringList{"...............", "О..............", "..............."}));
    QVERIFY(!history.canUndo());
    history.redo();
    QCOMPARE(test::gridPicture(state)[2], QStringLiteral("Т.............."));

    // A line past the list writes nothing.
    takeSuggestion(state, history, list, 99);
    // Had the call with 99 recorded a step, this undo would take back that one and leave ЛОТ
    // standing.
    history.undo();
    QCOMPARE(test::gridPicture(state)[0], QStringLiteral("..............."));
}

void WordSuggestionsTest::aWordWithYoCrossesAPlacedYeAndTheCellKeepsIt()
{
    const words::Dictionary dictionary({"ЁЛКА"}, {});
    FormState state = composerState({"Е"}, 0, Direction::Down);
    EditHistory history;
    const SuggestionList list = suggestionList(dictionary, state, *suggestionSlot(state));
    QCOMPARE(linesOf(list), QStringList{"ЁЛКА, 4 буквы"});
    takeSuggestion(state, history, list, 0);
    // Е and Ё count as the same letter here, so ЁЛКА fits, but the filled cell is not rewritten
    // and the column reads ЕЛКА.
    QCOMPARE(test::gridPicture(state).mid(0, 4), (QStringList{"Е..............", "Л..............",
                                                              "К..............", "А.............."}));

    // A fresh screen is needed, as state already holds the word. With the letters kept apart, Ё
    // cannot cross the placed Е.
    const SuggestionList apart = suggestionList(dictionary, composerState({"Е"}, 0, Direction::Down),
                                                *suggestionSlot(state), words::YoMatching::Apart);
    QVERIFY(apart.found.fitting.empty());
}

QTEST_GUILESS_MAIN(WordSuggestionsTest)
#include "tst_wordsuggestions.moc"
