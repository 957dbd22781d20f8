// SPDX-License-Identifier: GPL-3.0-or-later
#include "clues/ClueLibrary.h"
#include "compose/ScreenLayout.h"
#include "compose/WordScanner.h"
#include "state/EditHistory.h"
#include "state/PuzzleEdits.h"
#include "support/FakeDialogs.h"
#include "support/FileState.h"

#include "LayoutChecks.h"

#include "layout/Packing.h"

#include <QTemporaryDir>
#include <QTest>

using namespace krossvord;

namespace {

// Tests that filling a composed screen with more words, or laying out a word list on a blank one,
// keeps words, clue boxes, undo history and messages in step. composedScreen packs words into a
// grid and puts into each word's box a clue that quotes the word, so a test can tell whether a
// clue followed its word to another box. The tests pass the state to the compose functions with an
// EditHistory and FakeDialogs of their own. They read the grid back through compose::wordsOnGrid,
// where a word's index is also the index of its box in state.txt.
const std::vector<QString> kOnScreen{QStringLiteral("КОРОНА"), QStringLiteral("РАК"), QStringLiteral("НОТА")};

// РАК is in kOnScreen too, so a fill that placed it a second time would show up as one kept word
// too many. Some words, such as ОКНО, have a clue in CluedFolder and others, such as РОСА, have
// none, so a fill can meet both cases.
const std::vector<QString> kDictionary{
    QStringLiteral("КОТ"),  QStringLiteral("ТОК"),   QStringLiteral("РОТ"),   QStringLiteral("НОС"),
    QStringLiteral("СОН"),  QStringLiteral("АРКА"),  QStringLiteral("ОКНО"),  QStringLiteral("ТРОН"),
    QStringLiteral("КРОТ"), QStringLiteral("НАРОД"), QStringLiteral("ТОРТ"),  QStringLiteral("КОРА"),
    QStringLiteral("РАК"),  QStringLiteral("АНКЕТА"), QStringLiteral("КАРТА"), QStringLiteral("РОСА"),
};

// Many short words of common letters: they cross almost anything.
std::vector<QString> commonLetterWords(int count)
{
    // The fixed start value makes the sequence the same on each call. The 30 words asked for first
    // are therefore also the first 30 of a call for 400, and the dictionary built from the longer
    // list contains the words already on the screen.
    const QString letters = QStringLiteral("АОЕКЛМНРСТ");
    quint32 state = 12345;
    std::vector<QString> words;
    while (static_cast<int>(words.size()) < count) {
        QString text;
        // Lengths cycle through 3, 4 and 5 letters with the number of words accepted so far: the
        // first word has 3, the second 4, the third 5, the fourth 3 again.
        const int length = 3 + static_cast<int>(words.size()) % 3;
        for (int i = 0; i < length; ++i) {
            // The unsigned arithmetic wraps at 32 bits by design of this generator.
            state = state * 1103515245u + 12345u;
            // The low bits of such a generator repeat after short periods, so the letter is picked
            // from the upper 16.
            text += letters[(state >> 16) % letters.size()];
        }
        // A duplicate is dropped without growing the list, so the next round tries again at the
        // same length.
        if (std::find(words.begin(), words.end(), text) == words.end())
            words.push_back(text);
    }
    return words;
}

// A screen holding the words, each with a clue in the box of its number.
FormState composedScreen(const std::vector<QString> &onScreen = kOnScreen)
{
    // Starts from a default state, writes the packed letters as captions and then lets wordsOnGrid
    // number the result. The clues can be set only after that, because a word's box depends on its
    // place in the numbering and not on its place in onScreen.
    FormState state;
    const layout::Packed packed = layout::pack(onScreen, 1);
    for (int cell = 0; cell < kCellCount; ++cell)
        if (!packed.letters[cell].isNull())
            state.Label1[cell].caption = packed.letters[cell];
    const std::vector<PlacedWord> words = compose::wordsOnGrid(state);
    // Box indexes come straight from the word list, so the packed grid must not hold more than
    // kClueCount words.
    for (std::size_t place = 0; place < words.size(); ++place)
        state.txt[place] = QStringLiteral("Вопрос к слову %1").arg(words[place].text);
    return state;
}

// A folder whose thesaurus knows some of the dictionary's words and whose library holds one
// clue of the composer's, for КРОТ.
struct CluedFolder {
    // The order of these three members matters: folder is initialised from the path of dir, and
    // sources from folder. They are destroyed in reverse, so the temporary directory is removed
    // last.
    QTemporaryDir dir;
    storage::DataFolder folder{dir.path()};
    compose::ClueSources sources{folder, folder};

    CluedFolder()
    {
        // The first line names the encoding, which has to agree with toUtf8 below. Each entry is a
        // word with the number of its meanings, followed by that many lines of synonyms.
        const QByteArray thesaurus = QStringLiteral("UTF-8\nкот|1\n(синоним)|котофей|мурлыка\nкрот|1\n(синоним)|землекоп\n"
                                                    "окно|1\n(синоним)|оконце|проём\nтрон|1\n(синоним)|престол\n"
                                                    "арка|1\n(синоним)|свод\nнота|1\n(синоним)|знак\n")
                                         .toUtf8();
        clues::ClueLibrary library(folder.clueLibraryPath());
        // open and addClues return something that tests true on failure, while writeFile returns
        // true on success. The short circuit keeps the order: thesaurus, library, clue. qFatal
        // ends the whole run, since a constructor has no way to fail a single test.
        if (!test::writeFile(folder.thesaurusPath(), thesaurus) || library.open()
            || library.addClues({{QStringLiteral("КРОТ"), QStringLiteral("Слепой копатель")}}, 1))
            qFatal("the clued folder was not made");
    }
};

// The clue a fill or a layout gives a word of CluedFolder, none for a word it knows nothing of.
QString expectedClue(const QString &word)
{
    // КОТ is no «Котофей»: that shares its root.
    static const QHash<QString, QString> best{{"КОТ", "Мурлыка"}, {"КРОТ", "Слепой копатель"}, {"ОКНО", "Оконце"},
                                              {"ТРОН", "Престол"}, {"АРКА", "Свод"}, {"НОТА", "Знак"}};
    // A missing word gives an empty string, which is also what its box should hold. КРОТ has a
    // synonym in the thesaurus as well, so its entry here shows that the library's clue goes
    // before «Землекоп».
    return best.value(word);
}

}  // namespace

// Qt Test runs each private slot as a test and calls a slot ending in _data first to supply the
// rows for the test of the same name. The tests share nothing but constants, so their order does
// not matter.
class ScreenLayoutTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aFillKeepsTheWordsWithTheirCluesAndLeavesTheNewBoxesEmpty();
    void aFillIsOneStepThatUndoTakesBack();
    void aFillDoesNothingInGuessModeAndSaysSoOnAnEmptyGrid();
    void aBoxTextThatANewWordDisplacesIsNamed_data();
    void aBoxTextThatANewWordDisplacesIsNamed();
    void undoAndRedoOfAFillKeepWhatWasTypedIntoABoxSince_data();
    void undoAndRedoOfAFillKeepWhatWasTypedIntoABoxSince();
    void aFillPushesNoCluedWordPastTheBoxes();
    void aFillCluesTheWordsItAddsAndNamesThoseWithoutAClue();
    void aLayoutCluesTheLinesWithoutAClueAndKeepsTheListsOwn();
};

void ScreenLayoutTest::aFillKeepsTheWordsWithTheirCluesAndLeavesTheNewBoxesEmpty()
{
    FormState state = composedScreen();
    const FormState before = state;
    EditHistory history;
    test::FakeDialogs dialogs;

    // No clue sources are passed here, which is why the boxes of added words are expected to stay
    // empty.
    compose::fillScreenFrom(state, history, dialogs, test::equallyScored(kDictionary));
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages.front().text,
             QStringLiteral("Добавлено слов: %1").arg(compose::wordsOnGrid(state).size() - kOnScreen.size()));
    // Only cells that already had a letter are compared; the blank ones are where the fill may
    // write.
    for (int cell = 0; cell < kCellCount; ++cell)
        if (!before.Label1[cell].caption.isEmpty())
            QCOMPARE(state.Label1[cell].caption, before.Label1[cell].caption);

    const std::vector<PlacedWord> words = compose::wordsOnGrid(state);
    QVERIFY(words.size() > kOnScreen.size());
    std::size_t kept = 0;
    for (std::size_t place = 0; place < words.size(); ++place) {
        // Words are told apart by text, because an added word can change the numbering and move an
        // old word to another box.
        const bool old = std::find(kOnScreen.begin(), kOnScreen.end(), words[place].text) != kOnScreen.end();
        // This also catches letters that meet by accident: a run formed by two neighbouring words
        // would be in neither list.
        QVERIFY2(old || std::find(kDictionary.begin(), kDictionary.end(), words[place].text) != kDictionary.end(),
                 qPrintable(words[place].text));
        QCOMPARE(state.txt[place], old ? QStringLiteral("Вопрос к слову %1").arg(words[place].text) : QString());
        kept += old ? 1 : 0;
    }
    // A lost word would make this 2 and a repeated one 4, even though each check in the loop would
    // have passed.
    QCOMPARE(kept, kOnScreen.size());
}

void ScreenLayoutTest::aFillIsOneStepThatUndoTakesBack()
{
    FormState state = composedScreen();
    const FormState before = state;
    EditHistory history;
    test::FakeDialogs dialogs;
    compose::fillScreenFrom(state, history, dialogs, test::equallyScored(kDictionary));
    QVERIFY(compose::wordsOnGrid(state).size() > kOnScreen.size());
    QVERIFY(state.editedSinceStored);  // Print then offers to save the filled screen first

    // The fill has already marked the screen as edited. Noting it as stored here makes the last
    // check show that undo marks it again by itself.
    noteScreenStored(state);
    history.undo();
    QCOMPARE(compose::wordsOnGrid(state), compose::wordsOnGrid(before));
    QCOMPARE(state.txt, before.txt);
    // One undo has used up the history, however many words the fill added.
    QVERIFY(!history.canUndo());
    QVERIFY(state.editedSinceStored);
}

void ScreenLayoutTest::aFillDoesNothingInGuessModeAndSaysSoOnAnEmptyGrid()
{
    EditHistory history;
    test::FakeDialogs dialogs;
    FormState guessing = composedScreen();
    // A nonzero chb stands for guess mode, in which the fill must leave the grid alone and also
    // stay silent.
    guessing.chb = 1;
    compose::fillScreenFrom(guessing, history, dialogs, test::equallyScored(kDictionary));
    QCOMPARE(compose::wordsOnGrid(guessing).size(), kOnScreen.size());
    QCOMPARE(dialogs.messages.size(), 0);

    FormState empty;
    // The same history and dialogs serve both halves, so the checks below cover both: neither call
    // may leave an undo step, and the single message must come from this one.
    compose::fillScreenFrom(empty, history, dialogs, test::equallyScored(kDictionary));
    QVERIFY(compose::wordsOnGrid(empty).empty());
    QVERIFY(!history.canUndo());
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages.front().text, QStringLiteral("Слова не добавлены: в сетке нет букв, которые они могли бы пересечь."));
}

void ScreenLayoutTest::aBoxTextThatANewWordDisplacesIsNamed_data()
{
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("named");
    QTest::newRow("a short note, whole") << QStringLiteral("Заметка на полях") << QStringLiteral("«Заметка на полях»");
    // The start is exactly 40 characters long, counting the space at its end. The message is
    // expected to cut the note there without trimming, so the quoted text reads «…поле …» with
    // that space kept.
    const QString start = QStringLiteral("Заметка, которая тянется через всё поле ");
    QTest::newRow("a clue-box-long note, by its start")
        << start + QString(32767 - start.size(), u'ы') << QStringLiteral("«%1…»").arg(start);
}

void ScreenLayoutTest::aBoxTextThatANewWordDisplacesIsNamed()
{
    QFETCH(QString, note);
    QFETCH(QString, named);
    FormState state = composedScreen();
    // With three words on the screen this is box 3, the first that belongs to no word. Any added
    // word raises the count to at least four and so claims this box.
    state.txt[kOnScreen.size()] = note;
    const FormState before = state;
    EditHistory history;
    test::FakeDialogs dialogs;
    compose::fillScreenFrom(state, history, dialogs, test::equallyScored(kDictionary));
    QVERIFY(compose::wordsOnGrid(state).size() > kOnScreen.size());
    QCOMPARE(dialogs.messages.size(), 1);
    const QString message = dialogs.messages.front().text;
    QVERIFY2(message.startsWith(QStringLiteral("Добавлено слов: ")), qPrintable(message.left(300)));
    // The size limit proves that a long note is not quoted whole. For the second row named has 43
    // characters, so the message must stay under 243, although the note has 32767.
    QVERIFY2(message.contains(named) && message.size() < named.size() + 200, qPrintable(message.left(300)));
    QVERIFY(std::find(state.txt.begin(), state.txt.end(), note) == state.txt.end());

    history.undo();
    // The message may shorten the note, but undo has to bring it back in full.
    QCOMPARE(state.txt, before.txt);
}

void ScreenLayoutTest::undoAndRedoOfAFillKeepWhatWasTypedIntoABoxSince_data()
{
    // The rows combine whether the fill altered the chosen box with when the user typed into it.
    // Typed text must win over both undo and redo in that box, while the other boxes follow the
    // history.
    QTest::addColumn<bool>("boxTheFillChanged");
    QTest::addColumn<bool>("typedAfterTheFill");
    QTest::addColumn<bool>("typedAfterTheUndo");
    QTest::newRow("a box the fill changed, left alone") << true << false << false;
    QTest::newRow("a box the fill changed, typed into after the fill") << true << true << false;
    QTest::newRow("a box the fill left as it was, typed into after the fill") << false << true << false;
    QTest::newRow("a box the fill changed, typed into after the undo") << true << false << true;
}

void ScreenLayoutTest::undoAndRedoOfAFillKeepWhatWasTypedIntoABoxSince()
{
    QFETCH(bool, boxTheFillChanged);
    QFETCH(bool, typedAfterTheFill);
    QFETCH(bool, typedAfterTheUndo);
    FormState state = composedScreen();
    const FormState before = state;
    EditHistory history;
    test::FakeDialogs dialogs;
    compose::fillScreenFrom(state, history, dialogs, test::equallyScored(kDictionary));
    const FormState filled = state;
    int box = 0;
    // Stops at the first box whose state matches the row: changed by the fill, or untouched by it.
    // The check after the loop fails the test if there is no such box, before box is used as an
    // index.
    while (box < kClueCount && (filled.txt[box] != before.txt[box]) != boxTheFillChanged)
        ++box;
    QVERIFY(box < kClueCount);
    const QString typed = QStringLiteral("Вопрос, написанный потом");

    // editClue is not given the history, so typing adds no step of its own and the undo below
    // still takes back the fill.
    if (typedAfterTheFill)
        editClue(state, box, typed);
    history.undo();
    QCOMPARE(compose::wordsOnGrid(state), compose::wordsOnGrid(before));
    // Undo returns the boxes to their text from before the fill, except the one typed into since.
    std::array<QString, kClueCount> expected = before.txt;
    if (typedAfterTheFill)
        expected[box] = typed;
    QCOMPARE(state.txt, expected);

    // In this row undo has already restored the old text. Typing over it must neither cancel the
    // redo nor be overwritten by it.
    if (typedAfterTheUndo)
        editClue(state, box, typed);
    history.redo();
    QCOMPARE(compose::wordsOnGrid(state), compose::wordsOnGrid(filled));
    expected = filled.txt;
    if (typedAfterTheFill || typedAfterTheUndo)
        expected[box] = typed;
    QCOMPARE(state.txt, expected);
}

void ScreenLayoutTest::aFillPushesNoCluedWordPastTheBoxes()
{
    FormState state = composedScreen(commonLetterWords(30));
    const std::vector<PlacedWord> before = compose::wordsOnGrid(state);
    // The lower limit ensures a crowded grid, with many clues to lose. The upper one leaves at
    // least one box free, so the fill has something to add.
    QVERIFY(before.size() >= 25 && before.size() < std::size_t{kClueCount});
    EditHistory history;
    test::FakeDialogs dialogs;
    compose::fillScreenFrom(state, history, dialogs, test::equallyScored(commonLetterWords(400)));

    const std::vector<PlacedWord> after = compose::wordsOnGrid(state);
    // The dictionary offers far more words than there are boxes, so the fill has to stop exactly
    // when the last box is taken.
    QCOMPARE(after.size(), std::size_t{kClueCount});
    for (const PlacedWord &word : before) {
        // If the word is gone, find returns the end and place equals after.size(), which was just
        // checked to be kClueCount. The next line then fails before txt is read out of range.
        const std::size_t place = static_cast<std::size_t>(std::find(after.begin(), after.end(), word) - after.begin());
        QVERIFY2(place < std::size_t{kClueCount}, qPrintable(word.text));
        QCOMPARE(state.txt[place], QStringLiteral("Вопрос к слову %1").arg(word.text));
    }
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages.front().text, QStringLiteral("Добавлено слов: %1").arg(kClueCount - before.size()));
}

void ScreenLayoutTest::aFillCluesTheWordsItAddsAndNamesThoseWithoutAClue()
{
    CluedFolder clued;
    FormState state = composedScreen();
    // A word of the screen whose box is empty keeps it empty: the fill clues only its own words.
    const std::vector<PlacedWord> before = compose::wordsOnGrid(state);
    // The place of НОТА depends on how the words were packed, so it is looked up instead of
    // assumed.
    const auto nota = std::find_if(before.begin(), before.end(), [](const PlacedWord &word) { return word.text == "НОТА"; });
    QVERIFY(nota != before.end());
    state.txt[static_cast<std::size_t>(nota - before.begin())].clear();
    EditHistory history;
    test::FakeDialogs dialogs;

    compose::fillScreenFrom(state, history, dialogs, test::equallyScored(kDictionary), {}, &clued.sources);

    const std::vector<PlacedWord> after = compose::wordsOnGrid(state);
    // Asks for at least two added words.
    QVERIFY(after.size() > before.size() + 1);
    QStringList unclued;
    for (std::size_t place = 0; place < after.size() && place < std::size_t{kClueCount}; ++place) {
        const QString &word = after[place].text;
        // Compares whole PlacedWord values with the words present before the fill, not just their
        // text.
        const bool added = std::find(before.begin(), before.end(), after[place]) == before.end();
        QString expected;
        if (added)
            expected = expectedClue(word);
        else if (word != QStringLiteral("НОТА"))
            expected = QStringLiteral("Вопрос к слову %1").arg(word);
        // Collected in numbering order, which is also the order the message must list them in.
        // НОТА has an empty box too but is not named, as the fill did not add it.
        if (added && expected.isEmpty())
            unclued << word;
        QCOMPARE(state.txt[place], expected);
    }
    // The second sentence is expected only when some added word has no clue; otherwise the count
    // stands alone.
    QString told = QStringLiteral("Добавлено слов: %1").arg(after.size() - before.size());
    if (!unclued.isEmpty())
        told += QStringLiteral("\nБез вопроса остались слова, для которых нет вопросов ни в библиотеке, ни в тезаурусе: %1.")
                    .arg(unclued.join(QStringLiteral(", ")));
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages[0].text, told);
}

void ScreenLayoutTest::aLayoutCluesTheLinesWithoutAClueAndKeepsTheListsOwn()
{
    CluedFolder clued;
    const QString list = clued.dir.filePath(QStringLiteral("список.txt"));
    // Covers three kinds of line: КОТ and КРОТ have no clue but the sources know one, ОКНО brings
    // its own after the dash, and ТОРТ and КАРТА have none anywhere.
    QVERIFY(test::writeFile(list, QStringLiteral("КОТ\nКРОТ\nОКНО — Глаз дома\nТОРТ\nКАРТА\n").toUtf8()));
    FormState state;
    EditHistory history;
    test::FakeDialogs dialogs;

    compose::layOutListOnScreen(state, history, dialogs, list, &clued.sources);

    const std::vector<PlacedWord> words = compose::wordsOnGrid(state);
    QCOMPARE(words.size(), 5u);
    for (std::size_t place = 0; place < words.size(); ++place) {
        const QString &word = words[place].text;
        // The thesaurus would give ОКНО the clue «Оконце», so finding «Глаз дома» shows that the
        // list's own clue wins.
        QCOMPARE(state.txt[place], word == QStringLiteral("ОКНО") ? QStringLiteral("Глаз дома") : expectedClue(word));
    }
    QCOMPARE(dialogs.messages.size(), 1);
    const QString &told = dialogs.messages[0].text;
    // Unlike a fill, the layout does not report a number of words first. The order of the two
    // unclued words depends on the layout, so each is looked for separately.
    QVERIFY2(told.startsWith(QStringLiteral("Без вопроса остались слова")) && told.contains(QStringLiteral("ТОРТ"))
                 && told.contains(QStringLiteral("КАРТА")) && !told.contains(QStringLiteral("КОТ,")),
             qPrintable(told));
}

QTEST_MAIN(ScreenLayoutTest)
#include "tst_screenlayout.moc"
