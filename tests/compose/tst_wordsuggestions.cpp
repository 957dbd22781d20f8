#include "compose/WordSuggestions.h"
#include "state/EditHistory.h"
#include "state/FormState.h"
#include "state/KeyCommands.h"
#include "support/GridPicture.h"

#include <QTest>

using namespace krossvord;
using namespace krossvord::compose;

namespace {

const words::Dictionary kDictionary({"КОТ", "КИТ", "ТОК"}, {"ЛОТ"});

FormState composerState(const QStringList &rows, int cursor, Direction direction)
{
    FormState state;
    state.blnComposer = true;
    test::setGrid(state, rows);
    state.cursor.cell = cursor;
    state.cursor.direction = direction;
    return state;
}

}  // namespace

class WordSuggestionsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void onlyComposerModeWithTheCursorOnAShownCellAsksForWords();
    void linesMarkOwnWordsAndTellApartTheStartsOfOneWord_data();
    void linesMarkOwnWordsAndTellApartTheStartsOfOneWord();
    void takingAWordWritesItsNewLettersAsOneStep();
    void aWordWithYoCrossesAPlacedYeAndTheCellKeepsIt();
};

void WordSuggestionsTest::onlyComposerModeWithTheCursorOnAShownCellAsksForWords()
{
    FormState state = composerState({}, 16, Direction::Down);
    const std::optional<SuggestionSlot> slot = suggestionSlot(state);
    QVERIFY(slot && slot->cell == 16 && slot->direction == Direction::Down);

    state.Label1[16].visible = false;
    QVERIFY(!suggestionSlot(state));
    state.Label1[16].visible = true;
    state.chb = 1;
    QVERIFY(!suggestionSlot(state));
    state.chb = 0;
    state.cursor.cell.reset();
    QVERIFY(!suggestionSlot(state));

    const auto suggests = [](const GridKey &key) {
        const std::optional<KeyPress> press = gridKeyCommand(key);
        return press && press->command == KeyCommand::Suggest;
    };
    QVERIFY(suggests({Qt::Key_Space, Qt::ControlModifier, QStringLiteral(" ")}));
    QVERIFY(!suggests({Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")}));
    QVERIFY(!suggests({Qt::Key_Space, Qt::ControlModifier | Qt::AltModifier, QString()}));
}

void WordSuggestionsTest::linesMarkOwnWordsAndTellApartTheStartsOfOneWord_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<bool>("down");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("one start each") << QStringList{"..Т"} << 0 << false << "Подходит слов: 3"
                                    << QStringList{"ЛОТ (свой)", "КИТ", "КОТ"};
    QTest::newRow("a word at two starts, down")
        << QStringList{} << 15 << true << "Подходит слов: 8"
        << QStringList{"ЛОТ, строки 1–3 (свой)", "ЛОТ, строки 2–4 (свой)", "КИТ, строки 1–3", "КИТ, строки 2–4",
                       "КОТ, строки 1–3", "КОТ, строки 2–4", "ТОК, строки 1–3", "ТОК, строки 2–4"};
    QTest::newRow("a letter just before the cursor begins the word")
        << QStringList{"..Т"} << 3 << false << "Подходит слов: 1" << QStringList{"ТОК"};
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
    const SuggestionList list = suggestionList(kDictionary, state, *suggestionSlot(state));
    QCOMPARE(list.heading, heading);
    QCOMPARE(QStringList(list.lines.begin(), list.lines.end()), lines);
}

void WordSuggestionsTest::takingAWordWritesItsNewLettersAsOneStep()
{
    FormState state = composerState({".", "О"}, 0, Direction::Down);
    EditHistory history;
    const SuggestionList list = suggestionList(kDictionary, state, *suggestionSlot(state));
    QCOMPARE(list.lines.front(), QStringLiteral("ЛОТ (свой)"));
    takeSuggestion(state, history, list, 0);
    QCOMPARE(test::gridPicture(state).mid(0, 4), (QStringList{"Л..............", "О..............",
                                                              "Т..............", "..............."}));
    QCOMPARE(state.cursor.cell, std::optional(0));

    history.undo();
    QCOMPARE(test::gridPicture(state).mid(0, 3), (QStringList{"...............", "О..............", "..............."}));
    QVERIFY(!history.canUndo());
    history.redo();
    QCOMPARE(test::gridPicture(state)[2], QStringLiteral("Т.............."));

    // A line past the list writes nothing.
    takeSuggestion(state, history, list, 99);
    history.undo();
    QCOMPARE(test::gridPicture(state)[0], QStringLiteral("..............."));
}

void WordSuggestionsTest::aWordWithYoCrossesAPlacedYeAndTheCellKeepsIt()
{
    const words::Dictionary dictionary({"ЁЛКА"}, {});
    FormState state = composerState({"Е"}, 0, Direction::Down);
    EditHistory history;
    const SuggestionList list = suggestionList(dictionary, state, *suggestionSlot(state));
    QCOMPARE(QStringList(list.lines.begin(), list.lines.end()), QStringList{"ЁЛКА"});
    takeSuggestion(state, history, list, 0);
    QCOMPARE(test::gridPicture(state).mid(0, 4), (QStringList{"Е..............", "Л..............",
                                                              "К..............", "А.............."}));

    const SuggestionList apart = suggestionList(dictionary, composerState({"Е"}, 0, Direction::Down),
                                                *suggestionSlot(state), words::YoMatching::Apart);
    QVERIFY(apart.lines.empty());
}

QTEST_GUILESS_MAIN(WordSuggestionsTest)
#include "tst_wordsuggestions.moc"
