// SPDX-License-Identifier: GPL-3.0-or-later
#include "LayoutChecks.h"

#include "layout/ListLayout.h"
#include "layout/WordListFile.h"

#include <QSet>
#include <QTest>

using namespace krossvord;

namespace {

// Work alone decides these layouts: the time guard is far away.
const layout::Budget kTestBudget{400'000, std::chrono::milliseconds(60'000)};
// Names only the work; the least score and the shortest word keep their defaults. Tests that need
// other limits change a copy.
const layout::FillRules kTestFill{.work = 400'000};

// A list of many short words of common letters, more than the grid can take, each with a clue.
QByteArray longList()
{
    const QString letters = QStringLiteral("АОЕКЛМНРСТ");
    // A fixed start makes the list the same on each run, so a failing layout can be repeated.
    quint32 state = 12345;
    QSet<QString> words;
    QByteArray list;
    // Counts the different words kept, not the attempts, so the list ends with exactly 150
    // entries.
    while (words.size() < 150) {
        QString text;
        // Lengths go 2, 3, 4, 5 and round again. The length hangs on the number of words kept, so
        // a rejected duplicate is tried again at the same length. The 150 words come out as 38 of
        // two letters, 38 of three, 37 of four and 37 of five.
        const int length = 2 + words.size() % 4;
        for (int i = 0; i < length; ++i) {
            // A linear congruential step that wraps at 32 bits, which unsigned arithmetic defines.
            // The letter is taken from the upper half because the low bits of such a generator
            // repeat after short cycles.
            state = state * 1103515245u + 12345u;
            text += letters[(state >> 16) % letters.size()];
        }
        // The reader refuses a list that gives a word twice, so a repeat must not get into the
        // text.
        if (words.contains(text))
            continue;
        words.insert(text);
        // The word is already in the set here, so the first clue has number 1. The numbers keep
        // the clues apart, which lets a clue in the wrong box show up.
        list += (text + QStringLiteral(" — Вопрос %1\n").arg(words.size())).toUtf8();
    }
    return list;
}

// Sixty of the nouns the dictionary scores highest (95 and up, 3 letters or more): forty taken
// evenly from their alphabetical order, then twenty more.
const QStringList kCommonNouns{
    QStringLiteral("АРБУЗ"),   QStringLiteral("ВЕТЕР"),   QStringLiteral("ВОДА"),    QStringLiteral("ВРАЧ"),
    QStringLiteral("ГОД"),     QStringLiteral("ГОРОД"),   QStringLiteral("ДЕНЬ"),    QStringLiteral("ДИВАН"),
    QStringLiteral("ДОРОГА"),  QStringLiteral("ДЫНЯ"),    QStringLiteral("ЗВЕЗДА"),  QStringLiteral("ИГРА"),
    QStringLiteral("КОВЁР"),   QStringLiteral("КОРАБЛЬ"), QStringLiteral("КОФЕ"),    QStringLiteral("ЛАМПА"),
    QStringLiteral("ЛЁД"),     QStringLiteral("ЛУНА"),    QStringLiteral("МАШИНА"),  QStringLiteral("МОРЕ"),
    QStringLiteral("МУХА"),    QStringLiteral("МЯЧ"),     QStringLiteral("НОГА"),    QStringLiteral("НОЧЬ"),
    QStringLiteral("ОКНО"),    QStringLiteral("ПАПА"),    QStringLiteral("ПЛАТЬЕ"),  QStringLiteral("ПОЛЕ"),
    QStringLiteral("ПЧЕЛА"),   QStringLiteral("РУКА"),    QStringLiteral("САМОЛЁТ"), QStringLiteral("СВИНЬЯ"),
    QStringLiteral("СЛИВА"),   QStringLiteral("СОЛНЦЕ"),  QStringLiteral("СТОЛОВАЯ"), QStringLiteral("СЫН"),
    QStringLiteral("УЛИЦА"),   QStringLiteral("ХЛЕБ"),    QStringLiteral("ЧАЙ"),     QStringLiteral("ШАПКА"),
    QStringLiteral("ВЕСНА"),   QStringLiteral("ВЕЧЕР"),   QStringLiteral("ВОРОБЕЙ"), QStringLiteral("ВРЕМЯ"),
    QStringLiteral("ГОРА"),    QStringLiteral("ГРУША"),   QStringLiteral("ДЕРЕВО"),  QStringLiteral("ДОЖДЬ"),
    QStringLiteral("ДРУГ"),    QStringLiteral("ЖУК"),     QStringLiteral("ЗУБ"),     QStringLiteral("КАША"),
    QStringLiteral("КОНЬ"),    QStringLiteral("КОСТЁР"),  QStringLiteral("КУКЛА"),   QStringLiteral("ЛЕС"),
    QStringLiteral("ЛОДКА"),   QStringLiteral("ЛЮБОВЬ"),  QStringLiteral("МОЛОКО"),  QStringLiteral("МОРОЖЕНОЕ"),
};

// Builds entries directly, without the text reader. Each clue contains its own word, so two
// swapped clues cannot look alike.
std::vector<layout::ListEntry> entriesOf(const QStringList &words)
{
    std::vector<layout::ListEntry> entries;
    // The last field is the position in the list counted from 1; the size is read before the entry
    // is added, so the first entry gets 1.
    for (const QString &word : words)
        entries.push_back({word, QStringLiteral("Вопрос к слову %1").arg(word), static_cast<int>(entries.size() + 1)});
    return entries;
}

// Takes list entries, unlike krossvord::wordsOf, which scans a grid and is called by its full name
// below. The order is kept, so a placement's word number fits both the words and the entries.
std::vector<QString> wordsOf(const std::vector<layout::ListEntry> &entries)
{
    std::vector<QString> words;
    for (const layout::ListEntry &entry : entries)
        words.push_back(entry.word);
    return words;
}

}  // namespace

// Qt Test runs each slot as a test, and a slot with the _data suffix first fills the rows for the
// test of the same name. The layouts use fixed seeds and a work budget, so a failing row can be
// run again with the same input.
class ListLayoutTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyLayoutKeepsTheRules_data();
    void everyLayoutKeepsTheRules();
    void aFaultyListIsNotLaidOut_data();
    void aFaultyListIsNotLaidOut();
    void theSearchStopsAtItsBudgetWithTheBestLayoutFound();
    void aLayoutPlacesNoMoreWordsThanClueBoxesAndStoresEveryClue();
    void aFillAddsWordsCrossingTheGridAndKeepsItsLetters();
    void aFillOfAnEmptyGridAddsNothing();
    void aFillAddsNoShortWordAndStopsAtTheClueBoxes_data();
    void aFillAddsNoShortWordAndStopsAtTheClueBoxes();
    void aFillTakesTheBestScoresAndNoneBelowTheLeast();
    void aLayoutIsOnePieceWhenItsWordsCanConnect_data();
    void aLayoutIsOnePieceWhenItsWordsCanConnect();
    void aFillSaysWhatItDid_data();
    void aFillSaysWhatItDid();
    void aLongerListPlacesNoFewerWords_data();
    void aLongerListPlacesNoFewerWords();
};

// leastPlaced is a lower bound, while pieces must match exactly. Lines with no dash, such as МАМА,
// are words without a clue.
void ListLayoutTest::everyLayoutKeepsTheRules_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<int>("leastPlaced");
    QTest::addColumn<int>("pieces");
    QTest::newRow("a single word") << QByteArray("КОТ — Домашний зверь") << 1 << 1;
    // КОТ and ЛЕЩ share no letter, so placing both must give two pieces.
    QTest::newRow("two words that cannot cross") << QByteArray("КОТ — Зверь\nЛЕЩ — Рыба") << 2 << 2;
    // The long word has 15 letters, and the other four must join it in one piece.
    QTest::newRow("a word of fifteen letters")
        << QByteArray("ПРЕДПРИНИМАТЕЛЬ — Деловой человек\nТЕЛО — Организм\nМАМА\nРИС — Крупа\nПАР — Горячий газ") << 5 << 1;
    // Also mixes a word in small letters with capitals, and words with a clue with words without
    // one.
    QTest::newRow("Й and Ё") << QByteArray("йогурт — Кисломолочный продукт\nЁЖ — Колючий зверь\nТЁТЯ\nЁЛКА — Дерево\n"
                                           "ЛЕЙКА\nЁЖИК")
                             << 6 << 1;
    QTest::newRow("words of one letter only") << QByteArray("АА\nААА\nАААА") << 1 << 1;
    // 150 words compete for kClueCount boxes, so here the least is also the most that can be
    // placed.
    QTest::newRow("a list larger than fits") << longList() << kClueCount << 1;
}

// Lays the list out, checks the result against the rules, then packs the bare words with the same
// seed and expects the same grid.
void ListLayoutTest::everyLayoutKeepsTheRules()
{
    QFETCH(QByteArray, list);
    QFETCH(int, leastPlaced);
    QFETCH(int, pieces);
    const Result<std::vector<layout::ListEntry>> read = layout::readLayoutList(list);
    // The message may be built even when the check passes, so the error is asked for only when
    // reading failed.
    QVERIFY2(read.ok(), qPrintable(read.ok() ? QString() : read.error().text));
    const std::vector<layout::ListEntry> &entries = read.value();

    const layout::ListLayout layout = layout::layOutList(entries, 7, kTestBudget);
    const QString grid = layout::gridText(layout.letters);
    // The grid is added to the message, since a fault in words alone is hard to place.
    QVERIFY2(test::listLayoutFault(entries, layout).isEmpty(), qPrintable(test::listLayoutFault(entries, layout) + u'\n' + grid));
    QVERIFY2(static_cast<int>(layout.words.size()) >= leastPlaced, qPrintable(grid + QString::number(layout.words.size())));
    QVERIFY2(test::pieceCount(layout.letters) == pieces, qPrintable(grid));

    const layout::Packed packed = layout::pack(wordsOf(entries), 7, kTestBudget);
    QVERIFY2(test::packingFault(wordsOf(entries), packed).isEmpty(), qPrintable(test::packingFault(wordsOf(entries), packed)));
    // The list layout must be the packing of its words with numbers and clues added, so both ways
    // have to give one grid for seed 7.
    QCOMPARE(layout::gridText(packed.letters), grid);
    // A second run with the same seed must repeat the grid. That holds only while the work limit
    // ends the search and not the clock.
    QCOMPARE(layout::gridText(layout::layOutList(entries, 7, kTestBudget).letters), grid);
}

void ListLayoutTest::aFaultyListIsNotLaidOut_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QString>("named");
    // The repeat is written in small letters, so this row also proves that case is ignored when
    // words are compared. The message must name both lines, 3 and 1.
    QTest::newRow("a word given twice") << QByteArray("КОТ — Зверь\nЛЕС\nкот — Другой") << QStringLiteral("строка 3: слово КОТ уже есть в строке 1");
    QTest::newRow("a bad line") << QByteArray("КОТ\nКОТ И ПЁС") << QStringLiteral("строка 2: «КОТ И ПЁС»");
}

void ListLayoutTest::aFaultyListIsNotLaidOut()
{
    QFETCH(QByteArray, list);
    QFETCH(QString, named);
    const Result<std::vector<layout::ListEntry>> read = layout::readLayoutList(list);
    QVERIFY(!read.ok());
    // Looks for the expected part only, so the message may say more around it.
    QVERIFY2(read.error().text.contains(named), qPrintable(read.error().text));
    // A list at fault gives no entries: nothing is laid out.
    const layout::ListLayout layout = layout::layOutList({}, 7, kTestBudget);
    // An empty list is valid input: the result has no words and no letters rather than a failure.
    QVERIFY(layout.words.empty());
    QCOMPARE(test::pieceCount(layout.letters), 0);
}

// Runs the same list and seed with two work limits. Both searches are cut short, and the larger
// limit must have led to more words.
void ListLayoutTest::theSearchStopsAtItsBudgetWithTheBestLayoutFound()
{
    const std::vector<layout::ListEntry> entries = layout::readLayoutList(longList()).value();
    // One unit of work is enough for one word and no more. The layout must still be complete in
    // its account: the other 149 words have to be named as left out, which listLayoutFault checks.
    const layout::ListLayout cut = layout::layOutList(entries, 7, {1, std::chrono::milliseconds(60'000)});
    QVERIFY(cut.budgetSpent);
    QCOMPARE(cut.words.size(), std::size_t{1});
    QVERIFY(test::listLayoutFault(entries, cut).isEmpty());

    // 20,000 units let the search get further but still not finish, so budgetSpent must be set
    // here too.
    const layout::ListLayout longer = layout::layOutList(entries, 7, {20'000, std::chrono::milliseconds(60'000)});
    QVERIFY(longer.budgetSpent);
    QVERIFY(longer.words.size() > cut.words.size());
    QVERIFY(test::listLayoutFault(entries, longer).isEmpty());
}

// Uses a list far larger than the clue boxes, so the limit on words is what stops the layout.
void ListLayoutTest::aLayoutPlacesNoMoreWordsThanClueBoxesAndStoresEveryClue()
{
    const std::vector<layout::ListEntry> entries = layout::readLayoutList(longList()).value();
    const layout::ListLayout layout = layout::layOutList(entries, 7, kTestBudget);
    QCOMPARE(layout.words.size(), std::size_t{kClueCount});
    // Each entry of the long list has a clue, so with as many words as boxes no box may stay
    // empty.
    QCOMPARE(std::count_if(layout.clues.begin(), layout.clues.end(), [](const QString &clue) { return !clue.isEmpty(); }),
             kClueCount);
    QVERIFY(test::listLayoutFault(entries, layout).isEmpty());
}

// Packs three words, fills the grid around them, and then checks old and new words together as if
// they came from one packing.
void ListLayoutTest::aFillAddsWordsCrossingTheGridAndKeepsItsLetters()
{
    const std::vector<QString> start{QStringLiteral("КОРОНА"), QStringLiteral("РАК"), QStringLiteral("НОТА")};
    const layout::Packed before = layout::pack(start, 1, kTestBudget);
    // The checks below rest on all three words being placed; a start with one missing would shift
    // the blame to the fill.
    QCOMPARE(before.placements.size(), start.size());
    std::vector<QString> candidates = wordsOf(layout::readLayoutList(longList()).value());
    candidates.push_back(QStringLiteral("РАК"));  // on the grid already

    const layout::Packed filled = layout::fill(before.letters, test::equallyScored(candidates), 5, kTestFill);
    QVERIFY(!filled.placements.empty());
    // Only cells that held a letter are compared. Empty ones may have been filled.
    for (int cell = 0; cell < kCellCount; ++cell)
        if (!before.letters[cell].isNull())
            QCOMPARE(filled.letters[cell], before.letters[cell]);

    // The grid's own words and the added ones together keep every rule.
    std::vector<QString> words = start;
    // The fill numbers its placements by the candidate list alone. Putting the start words in
    // front makes one list, and each candidate's number must grow by the 3 start words: candidate
    // 0 becomes word 3.
    words.insert(words.end(), candidates.begin(), candidates.end());
    // The copy brings the filled letters and the crossing count. packingFault compares that count
    // with the whole grid, so the fill has to include the crossings that were there before.
    layout::Packed whole = filled;
    for (layout::Placement &placement : whole.placements)
        placement.word += static_cast<int>(start.size());
    // The fill returns the added words only, so the placements of the start words are put back;
    // without them their runs would count as unplaced.
    whole.placements.insert(whole.placements.begin(), before.placements.begin(), before.placements.end());
    QVERIFY2(test::packingFault(words, whole).isEmpty(), qPrintable(test::packingFault(words, whole) + layout::gridText(filled.letters)));
    // An added word has to cross what is there, so the grid must still be a single piece.
    QCOMPARE(test::pieceCount(filled.letters), 1);
    QCOMPARE(layout::gridText(layout::fill(before.letters, test::equallyScored(candidates), 5, kTestFill).letters),
             layout::gridText(filled.letters));
}

// КОТ and ТОК could cross each other, but a fill only builds on letters already on the grid, and
// here there are none.
void ListLayoutTest::aFillOfAnEmptyGridAddsNothing()
{
    const layout::Packed filled = layout::fill({}, test::equallyScored({QStringLiteral("КОТ"), QStringLiteral("ТОК")}), 5, kTestFill);
    QVERIFY(filled.placements.empty());
    QCOMPARE(test::pieceCount(filled.letters), 0);
}

// The first two rows differ only in the shortest length allowed. The third starts from a grid that
// already has a word for each clue box.
void ListLayoutTest::aFillAddsNoShortWordAndStopsAtTheClueBoxes_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<int>("shortestWord");
    QTest::newRow("three letters at least") << QByteArray("КОРОНА\nРАК\nНОТА") << 3;
    QTest::newRow("two letters allowed") << QByteArray("КОРОНА\nРАК\nНОТА") << 2;
    QTest::newRow("a grid of more words than boxes") << longList() << 3;
}

void ListLayoutTest::aFillAddsNoShortWordAndStopsAtTheClueBoxes()
{
    QFETCH(QByteArray, list);
    QFETCH(int, shortestWord);
    const layout::ListLayout before = layout::layOutList(layout::readLayoutList(list).value(), 1, kTestBudget);
    // The long list's own words, two to five letters of ten common ones, fit almost anywhere.
    const std::vector<QString> candidates = wordsOf(layout::readLayoutList(longList()).value());

    layout::FillRules rules = kTestFill;
    rules.shortestWord = shortestWord;
    const layout::Packed filled = layout::fill(before.letters, test::equallyScored(candidates), 5, rules);
    // Counts the runs on the finished grid, the start words included, because the clue boxes are
    // shared by old and new words.
    const std::size_t words = krossvord::wordsOf(lettersOf(filled.letters)).size();
    // With the boxes used up before the fill, the right result is no placement, and there is no
    // shortest word to measure.
    if (before.words.size() >= std::size_t{kClueCount}) {
        QVERIFY(filled.placements.empty());
        return;
    }
    QCOMPARE(words, std::size_t{kClueCount});
    // Starts at the longest length a word can have, so the first placement can only lower it.
    qsizetype shortest = kLongestWord;
    for (const layout::Placement &placement : filled.placements)
        shortest = std::min(shortest, candidates[static_cast<std::size_t>(placement.word)].size());
    // Asks for equality, not just a minimum: with a limit of 2, some two-letter word must really
    // have been added, and with 3, none may be.
    QCOMPARE(shortest, qsizetype{shortestWord});
}

// Compares the mean score of the placed words with the mean over the candidates the rules admit. A
// fill that ignored scores would be expected to land near that mean.
void ListLayoutTest::aFillTakesTheBestScoresAndNoneBelowTheLeast()
{
    const layout::Packed before = layout::pack({QStringLiteral("КОРОНА"), QStringLiteral("РАК"), QStringLiteral("НОТА")}, 1, kTestBudget);
    const std::vector<QString> words = wordsOf(layout::readLayoutList(longList()).value());
    // Scores spread over 0–99 without regard to the words; the order given is not by score.
    std::vector<layout::FillWord> candidates;
    double meanOfThoseTaken = 0;
    int taken = 0;
    // Multiplying by 37 modulo 100 runs through all of 0 to 99 before repeating, as 37 and 100
    // share no factor. The words get 0, 37, 74, 11 and so on, and word 100 starts again at 0.
    for (std::size_t i = 0; i < words.size(); ++i) {
        candidates.push_back({words[i], static_cast<int>(i * 37 % 100)});
        // Counts only what the fill may use by score and length. Words it must refuse would pull
        // the mean down and make the check below too easy.
        if (candidates.back().score >= kTestFill.leastScore && words[i].size() >= kTestFill.shortestWord) {
            meanOfThoseTaken += candidates.back().score;
            ++taken;
        }
    }
    meanOfThoseTaken /= taken;

    const layout::Packed filled = layout::fill(before.letters, candidates, 5, kTestFill);
    // With only a few words placed, the mean would say little about how the fill chooses.
    QVERIFY(filled.placements.size() >= 10);
    double mean = 0;
    for (const layout::Placement &placement : filled.placements) {
        const int score = candidates[static_cast<std::size_t>(placement.word)].score;
        QVERIFY2(score >= kTestFill.leastScore, qPrintable(candidates[static_cast<std::size_t>(placement.word)].text));
        mean += score;
    }
    mean /= static_cast<double>(filled.placements.size());
    // The margin of 15 asks for a clear preference: if the admitted candidates averaged 70, the
    // placed words would need at least 85.
    QVERIFY2(mean >= meanOfThoseTaken + 15, qPrintable(QStringLiteral("%1 against %2").arg(mean).arg(meanOfThoseTaken)));
}

void ListLayoutTest::aLayoutIsOnePieceWhenItsWordsCanConnect_data()
{
    // Two lists of 20 words and one of 15 whose letters are rarer, so fewer crossings are on
    // offer. Each is run with ten seeds, which makes 30 rows.
    const QList<QPair<const char *, QByteArray>> lists{
        {"animals", "ЁЖ\nЖИРАФ\nТИГР\nЛЕВ\nВОЛК\nЛИСА\nЗАЯЦ\nМЕДВЕДЬ\nКОРОВА\nЛОШАДЬ\nОВЦА\nКОЗА\nСВИНЬЯ\nСЛОН\n"
                    "ОБЕЗЬЯНА\nЗЕБРА\nКРОКОДИЛ\nБЕЛКА\nМЫШЬ\nКРОЛИК"},
        {"home", "ДОМ\nМАМА\nПАПА\nШКОЛА\nКНИГА\nСТОЛ\nОКНО\nДВЕРЬ\nГОРОД\nУЛИЦА\nМАШИНА\nСОБАКА\nКОШКА\n"
                 "ДЕРЕВО\nСОЛНЦЕ\nВОДА\nХЛЕБ\nМОЛОКО\nРЕКА\nДОРОГА"},
        {"rare letters", "ЩУКА\nЁЖИК\nЮЛА\nЭХО\nФЕН\nЦЕПЬ\nЧАЙ\nШЁЛК\nЪЕЗД\nЙОГ\nЖУК\nХОР\nЯМА\nГЕЙЗЕР\nЭФИР"},
    };
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<quint64>("seed");
    for (const auto &[name, list] : lists)
        for (quint64 seed = 1; seed <= 10; ++seed)
            QTest::addRow("%s, seed %llu", name, static_cast<unsigned long long>(seed)) << list << seed;
}

// Words that share letters, directly or through others, can stand in one piece: the layout leaves
// a word out rather than set it apart.
void ListLayoutTest::aLayoutIsOnePieceWhenItsWordsCanConnect()
{
    QFETCH(QByteArray, list);
    QFETCH(quint64, seed);
    const std::vector<layout::ListEntry> entries = layout::readLayoutList(list).value();
    // The default work, as the window and the tool lay out; the time guard far away.
    const layout::ListLayout layout = layout::layOutList(entries, seed, {layout::Budget{}.work, std::chrono::minutes(1)});
    QVERIFY2(test::pieceCount(layout.letters) == 1, qPrintable(layout::gridText(layout.letters)));
    QVERIFY(test::listLayoutFault(entries, layout).isEmpty());
    // A single word would also be one piece, so at least half of the list must be placed: 10 of 20
    // words, or 8 of 15.
    QVERIFY2(layout.words.size() * 2 >= entries.size(), qPrintable(layout::gridText(layout.letters)));
}

// Expects the exact sentence for a fill that added words and for three different reasons why none
// were added. A %1 stands for a number known only after the run.
void ListLayoutTest::aFillSaysWhatItDid_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QStringList>("candidates");
    QTest::addColumn<QString>("said");
    // The test lowers the score of the last candidate to 39, so in the rows using this list НОС is
    // out and the other three stay at 50.
    const QStringList fitting{QStringLiteral("КОТ"), QStringLiteral("ТОК"), QStringLiteral("РОТ"), QStringLiteral("НОС")};
    QTest::newRow("words added") << QByteArray("КОРОНА\nРАК\nНОТА") << fitting << QStringLiteral("Добавлено слов: %1");
    // The empty list stands for a grid without letters; the test does not pass it to the reader.
    QTest::newRow("an empty grid") << QByteArray() << fitting
                                   << QStringLiteral("Слова не добавлены: в сетке нет букв, которые они могли бы пересечь.");
    QTest::newRow("a grid of more words than boxes")
        << longList() << fitting << QStringLiteral("Слова не добавлены: слов в сетке уже %1, а полей для вопросов всего 35.");
    // Each candidate fails in its own way: ЩУЧЬЕ shares no letter with the grid, ЁЖ is also
    // shorter than 3 letters, and ТОК gets a score of 39 against the least of 40.
    QTest::newRow("no word that crosses")
        << QByteArray("КОРОНА\nРАК\nНОТА") << QStringList{QStringLiteral("ЩУЧЬЕ"), QStringLiteral("ЁЖ"), QStringLiteral("ТОК")}
        << QStringLiteral("Слова не добавлены: ни одно слово словаря из 3 букв и больше с оценкой не ниже 40 не пересекает сетку "
                          "по правилам.");
}

void ListLayoutTest::aFillSaysWhatItDid()
{
    QFETCH(QByteArray, list);
    QFETCH(QStringList, candidates);
    QFETCH(QString, said);
    const GridChars before =
        list.isEmpty() ? GridChars{} : layout::layOutList(layout::readLayoutList(list).value(), 1, kTestBudget).letters;
    layout::FillRules rules = kTestFill;
    rules.leastScore = 40;
    std::vector<layout::FillWord> scored = test::equallyScored({candidates.begin(), candidates.end()});
    scored.back().score = 39;  // ТОК would fit, but scores too little
    const layout::Packed filled = layout::fill(before, scored, 5, rules);
    const QString report = layout::fillReport(before, filled, rules);
    // Sentences without the marker are left alone, as QString::arg warns when there is nothing to
    // replace. The number is that of the added words, or, when nothing was added, that of the
    // words the grid already had.
    if (said.contains(QStringLiteral("%1")))
        said = said.arg(filled.placements.empty() ? krossvord::wordsOf(lettersOf(before)).size() : filled.placements.size());
    QCOMPARE(report, said);
}

// The comparison is made for ten seeds, since a single lucky search would prove little.
void ListLayoutTest::aLongerListPlacesNoFewerWords_data()
{
    QTest::addColumn<quint64>("seed");
    for (quint64 seed = 1; seed <= 10; ++seed)
        QTest::addRow("seed %llu", static_cast<unsigned long long>(seed)) << seed;
}

// Sixty words leave the search more to choose from than their first forty: the layout never
// places fewer, and both fill most of the clue boxes.
void ListLayoutTest::aLongerListPlacesNoFewerWords()
{
    QFETCH(quint64, seed);
    // The default work, as the window and the tool lay out; the time guard far away.
    const layout::Budget budget{layout::Budget{}.work, std::chrono::minutes(1)};
    // The forty words are the first forty of the sixty, so whatever fits for the short list is
    // open to the long one as well.
    const layout::ListLayout forty = layout::layOutList(entriesOf(kCommonNouns.first(40)), seed, budget);
    const layout::ListLayout sixty = layout::layOutList(entriesOf(kCommonNouns), seed, budget);
    const QString counts = QStringLiteral("40 words place %1, 60 place %2").arg(forty.words.size()).arg(sixty.words.size());
    QVERIFY2(sixty.words.size() >= forty.words.size(), qPrintable(counts));
    // Without this floor, two equally poor layouts would pass the comparison above.
    QVERIFY2(forty.words.size() >= 32 && sixty.words.size() >= 32, qPrintable(counts));
    QVERIFY(test::listLayoutFault(entriesOf(kCommonNouns), sixty).isEmpty());
}

// The test class with Q_OBJECT is defined in this source file, so the code moc generates for it
// has to be included here, after the class.
QTEST_MAIN(ListLayoutTest)
#include "tst_listlayout.moc"
