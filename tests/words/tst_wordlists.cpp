// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/NonRegularFiles.h"
#include "words/Dictionary.h"
#include "words/Pattern.h"
#include "words/WordList.h"
#include "words/WordLoading.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace krossvord;
using namespace krossvord::words;

namespace {

// Drives list parsing, the dictionary, patterns and list loading with short inputs and compares
// what comes back. Bytes in memory go through parseWordList, files in a temporary folder through
// loadWords or BackgroundWords, and the words end up in a Dictionary that a Pattern queries. The
// tests share no state: a test that needs files makes its own folder, so they can run alone or in
// another order. The last test uses the word list named at build time and checks the indexed query
// against a plain scan.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A short write counts as failure. Opening with WriteOnly empties an existing file, so a
    // second call replaces a list; the file is closed on return, before a loader looks at it.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Keeps the order of the ids, so comparing the result checks the ranking as well as the words.
std::vector<QString> wordsOf(const Dictionary &dictionary, const std::vector<int> &ids)
{
    std::vector<QString> words;
    for (const int id : ids)
        words.push_back(dictionary.word(id));
    return words;
}

}  // namespace

class WordListsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test takes a slot ending in _data as the source of rows for the slot with the same name
    // before the suffix, and runs that slot once per row.
    void listLinesGiveCapitalsAndBadLinesAreNamed_data();
    void listLinesGiveCapitalsAndBadLinesAreNamed();
    void scoreLinesScoreTheWordsAfterThemAndMinusLinesBan();
    void theDictionaryOrdersByScoreAndLeavesBannedWordsOut();
    void aListReadForOnePatternKeepsItsWordsScoresBansAndBadLines();
    void badLinesAreNamedInOneMessage();
    void aFileOfManyBadLinesKeepsTheNamedOnesAndCountsTheRest();
    void aListOfTooManyWordsIsCutShortAndSaysSo();
    void aMissingOwnListIsNoErrorAndAMissingDictionaryIsSaid();
    void aListThatIsNoFileIsNamedUnreadAndTheOtherListServes_data();
    void aListThatIsNoFileIsNamedUnreadAndTheOtherListServes();
    void listsAreReadOnceInTheBackgroundAndTheirMessagesComeOnce();
    void ownWordsComeFirstAndCountOnceWhenInBothLists();
    void patternsAreParsedFromRussianLettersAndQuestionMarks_data();
    void patternsAreParsedFromRussianLettersAndQuestionMarks();
    void patternQueriesEqualALinearScanOnRandomPatterns();
};

void WordListsTest::listLinesGiveCapitalsAndBadLinesAreNamed_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QList<int>>("badLines");
    QTest::newRow("lower case raised, Й and Ё kept") << QByteArray("ёжик\nчай\n") << QStringList{"ЁЖИК", "ЧАЙ"} << QList<int>{};
    QTest::newRow("blank lines, comments and blanks around words")
        << QByteArray("# мои слова\n\n  кот \t\r\n#кит\n") << QStringList{"КОТ"} << QList<int>{};
    // CC 86 is the combining breve: four code points come in and three letters must come out, or
    // the word would have the wrong length for a grid.
    QTest::newRow("decomposed Й is one letter") << QByteArray("чаи\xCC\x86\n") << QStringList{"ЧАЙ"} << QList<int>{};
    // If the mark were kept, it would be taken for the first character of КОТ and the line would
    // be named as bad.
    QTest::newRow("byte order mark first") << QByteArray("\xEF\xBB\xBFкот") << QStringList{"КОТ"} << QList<int>{};
    // The two spellings become equal once case is raised, so duplicates have to be looked for
    // after that step.
    QTest::newRow("a word given twice is one word") << QByteArray("кот\nКОТ\n") << QStringList{"КОТ"} << QList<int>{};
    QTest::newRow("bad lines skipped")
        << QByteArray("кот\ncat\nдва слова\nя\nчеловеконенавистник\nкит-2\n\xFF\xFE\nкит")
        << QStringList{"КОТ", "КИТ"} << QList<int>{2, 3, 4, 5, 6, 7};
    QTest::newRow("empty file") << QByteArray() << QStringList{} << QList<int>{};
}

void WordListsTest::listLinesGiveCapitalsAndBadLinesAreNamed()
{
    // The name and type must match a column added in the _data slot, or Qt Test aborts the run.
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, words);
    QFETCH(QList<int>, badLines);
    const ParsedWordList list = parseWordList(bytes);
    QCOMPARE(QStringList(list.words.begin(), list.words.end()), words);
    QList<int> numbers;
    for (const BadLine &line : list.badLines.named)
        numbers.append(line.number);
    QCOMPARE(numbers, badLines);
}

void WordListsTest::scoreLinesScoreTheWordsAfterThemAndMinusLinesBan()
{
    // The score line applies to what follows it: ДУБ stands before any and stays unscored, КОТ and
    // КИТ take 80, ЛЕС takes 20. "#= 101" is out of range and "# 50" lacks the equals sign, so ЛУГ
    // and РАК still get 20.
    const ParsedWordList list = parseWordList("дуб\n#= 80\nкот\nкит\n#=20\nлес\n-кот\n- ёж \n-x\n#= 101\nлуг\n# 50\nрак\n");
    QCOMPARE(QStringList(list.words.begin(), list.words.end()), (QStringList{"ДУБ", "КОТ", "КИТ", "ЛЕС", "ЛУГ", "РАК"}));
    // A score out of 0..100 is a comment like any other; the last good score holds.
    QCOMPARE(list.scores, (std::vector<int>{kUnscoredWordScore, 80, 80, 20, 20, 20}));
    // КОТ is in both the words and the bans: parsing just gathers the bans, and leaving the words
    // out is the dictionary's work.
    QCOMPARE(QStringList(list.banned.begin(), list.banned.end()), (QStringList{"КОТ", "ЁЖ"}));
    QCOMPARE(list.badLines.count, 1);
    // A ban that is no Russian word is a bad line too, and its text keeps the minus so that it can
    // be found in the file.
    QCOMPARE(list.badLines.named.front().number, 9);
    QCOMPARE(list.badLines.named.front().text, QStringLiteral("-x"));
}

void WordListsTest::theDictionaryOrdersByScoreAndLeavesBannedWordsOut()
{
    // The parts are the words, their scores by position, the own words and the banned words. ЁЖ is
    // both scored 90 and an own word; the own score must win.
    const Dictionary dictionary(WordLists{{"ДУБ", "КИТ", "КОТ", "ЛЕС", "ЁЖ"}, {20, 50, 80, 80, 90}, {"РАК", "ЁЖ"}, {"КИТ"}});
    std::vector<QString> words;
    std::vector<int> scores;
    // Ids are dense from 0 and follow the ranking, so walking them upwards gives the best words
    // first.
    for (int id = 0; id < dictionary.size(); ++id) {
        words.push_back(dictionary.word(id));
        scores.push_back(dictionary.score(id));
    }
    // ЁЖ precedes РАК although the own list names it second: equal scores are put in order by the
    // dictionary and do not keep the order given.
    QCOMPARE(words, (std::vector<QString>{"ЁЖ", "РАК", "КОТ", "ЛЕС", "ДУБ"}));
    QCOMPARE(scores, (std::vector<int>{kOwnWordScore, kOwnWordScore, 80, 80, 20}));
    QVERIFY(!dictionary.contains(QStringLiteral("КИТ")));
    // Words nothing scores stand in the middle.
    QCOMPARE(Dictionary({"КОТ"}, {}).score(0), kUnscoredWordScore);
    // ЁЖ drops out for its length alone; the others keep their ranking, since matches come in
    // ascending id order.
    QCOMPARE(wordsOf(dictionary, dictionary.match(*Pattern::parse(QStringLiteral("???")))),
             (std::vector<QString>{"РАК", "КОТ", "ЛЕС", "ДУБ"}));
}

void WordListsTest::aListReadForOnePatternKeepsItsWordsScoresBansAndBadLines()
{
    const QByteArray bytes("#= 90\nкот\nлес\nКИТ\n#= 40\nкат\n  ки\xCC\x86т \nkot\n-кит\nтоки\n");
    const Pattern pattern = *Pattern::parse(QStringLiteral("к?т"));
    const ParsedWordList list = parseWordList(bytes, &pattern);
    // КЙТ is spelled with a combining breve in the file, four code points long, so letters have to
    // be composed before the length is compared. The second КОТ adds nothing and leaves the first
    // one's score of 90.
    QCOMPARE(QStringList(list.words.begin(), list.words.end()), (QStringList{"КОТ", "КИТ", "КАТ", "КЙТ"}));
    QCOMPARE(list.scores, (std::vector<int>{90, 90, 40, 40}));
    QCOMPARE(QStringList(list.banned.begin(), list.banned.end()), QStringList{"КИТ"});
    QCOMPARE(list.badLines.count, 1);
    QCOMPARE(list.badLines.named.front().number, 8);
    // The same words as reading the whole list and keeping those that match.
    const ParsedWordList whole = parseWordList(bytes);
    std::vector<QString> matching;
    std::copy_if(whole.words.begin(), whole.words.end(), std::back_inserter(matching),
                 [&pattern](const QString &word) { return pattern.matches(word); });
    QCOMPARE(list.words, matching);
}

void WordListsTest::badLinesAreNamedInOneMessage()
{
    QByteArray bytes("кот\n");
    for (int i = 0; i < kNamedBadLines + 2; ++i)
        bytes += "cat\n";
    const QString message = badLinesMessage(QStringLiteral("/x/list.txt"), parseWordList(bytes).badLines);
    QVERIFY(message.contains(QStringLiteral("«/x/list.txt»")));
    QVERIFY(message.contains(QStringLiteral("строка 2 («cat»)")));
    QVERIFY(message.contains(QStringLiteral("строка %1 («cat»)").arg(kNamedBadLines + 1)));
    QVERIFY(!message.contains(QStringLiteral("строка %1").arg(kNamedBadLines + 2)));
    QVERIFY(message.contains(QStringLiteral("и ещё 2")));
    // No bad lines give an empty message, which callers can test for instead of looking at the
    // count.
    QVERIFY(badLinesMessage(QStringLiteral("/x/list.txt"), {}).isEmpty());
}

void WordListsTest::aFileOfManyBadLinesKeepsTheNamedOnesAndCountsTheRest()
{
    constexpr int kBad = 200000;
    QByteArray bytes("кот\n");
    for (int i = 0; i < kBad; ++i)
        bytes += "bad line " + QByteArray::number(i) + "\n";
    // A good word behind all the bad lines shows that reaching the naming limit does not stop the
    // reading.
    bytes += "кит\n";
    const ParsedWordList list = parseWordList(bytes);
    QCOMPARE(QStringList(list.words.begin(), list.words.end()), (QStringList{"КОТ", "КИТ"}));
    QCOMPARE(list.badLines.count, kBad);
    QCOMPARE(static_cast<int>(list.badLines.named.size()), kNamedBadLines);
    QCOMPARE(list.badLines.named.back().number, kNamedBadLines + 1);
    QCOMPARE(list.badLines.named.back().text, QStringLiteral("bad line %1").arg(kNamedBadLines - 1));
    const QString message = badLinesMessage(QStringLiteral("/x/list.txt"), list.badLines);
    QVERIFY2(message.endsWith(QStringLiteral(" и ещё %1.").arg(kBad - kNamedBadLines)), qPrintable(message));
}

void WordListsTest::aListOfTooManyWordsIsCutShortAndSaysSo()
{
    // Distinct words of four letters: the number in base 32, А to Я without Ё as its digits.
    const auto word = [](int number) {
        QByteArray utf8;
        for (int place = 0; place < 4; ++place, number /= 32) {
            utf8 += char(0xD0);
            // In UTF-8 the capitals А to Я are D0 90 to D0 AF, 32 in a row, with Ё outside at D0
            // 81. The lowest digit comes first: 33 gives digits 1, 1, 0, 0 and so ББАА. Four
            // places make 1,048,576 different words.
            utf8 += char(0x90 + number % 32);
        }
        return utf8;
    };
    QByteArray bytes;
    // Repeats count once.
    for (int i = 0; i <= kMaxListWords; ++i) {
        bytes += word(i) + '\n';
        if (i % 2 == 1)
            bytes += word(i - 1) + '\n';
    }
    bytes += "bad line\n";
    const ParsedWordList list = parseWordList(bytes);
    QVERIFY(list.cutShort);
    QCOMPARE(static_cast<int>(list.words.size()), kMaxListWords);
    QCOMPARE(list.words.back(), QString::fromUtf8(word(kMaxListWords - 1)));
    // The bad line stands after the cut, so it is not read and not named.
    QVERIFY(list.badLines.empty());
    QCOMPARE(cutShortMessage(QStringLiteral("/x/list.txt")),
             QStringLiteral("В списке слов «/x/list.txt» больше 500\u00A0000 слов: взяты первые 500\u00A0000, "
                            "остальные строки не прочитаны."));

    // Drops the one word too many and all after it. Exactly kMaxListWords distinct words remain,
    // and a list that just fills the limit is not cut short.
    bytes.truncate(bytes.lastIndexOf(word(kMaxListWords)));
    QVERIFY(!parseWordList(bytes).cutShort);
}

void WordListsTest::aMissingOwnListIsNoErrorAndAMissingDictionaryIsSaid()
{
    QTemporaryDir folder;
    const WordFiles files{folder.path()};
    QVERIFY(writeFile(files.derivedListPath(), "кот\n"));
    LoadedWords loaded = loadWords(files);
    QVERIFY(loaded.messages.isEmpty());
    QCOMPARE(loaded.dictionary.size(), 1);

    QVERIFY(QFile::remove(files.derivedListPath()));
    QVERIFY(writeFile(files.ownListPath(), "кит\n"));
    loaded = loadWords(files);
    // The missing dictionary costs a message, yet the own list is still loaded and its word can be
    // found.
    QCOMPARE(loaded.messages.size(), 1);
    QVERIFY(loaded.messages.front().contains(files.derivedListPath()));
    QVERIFY(loaded.dictionary.contains(QStringLiteral("КИТ")));

    QVERIFY(QFile::remove(files.ownListPath()));
    // A folder in the list's place differs from a missing list: something is there that cannot be
    // read, so it is reported. The name has to equal the last part of ownListPath(), and the file
    // had to go first because mkdir fails on a taken name.
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("krossvord-own-words.txt")));
    QVERIFY(writeFile(files.derivedListPath(), "кот\n"));
    loaded = loadWords(files);
    QCOMPARE(loaded.messages.size(), 1);
    QVERIFY(loaded.messages.front().contains(files.ownListPath()));
    QCOMPARE(loaded.dictionary.size(), 1);
}

void WordListsTest::aListThatIsNoFileIsNamedUnreadAndTheOtherListServes_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("own");
    // Two rows per kind, so that either list takes its turn as the one that cannot be read.
    for (const QString &kind : test::nonRegularKinds()) {
        QTest::addRow("own list: %s", qPrintable(kind)) << kind << true;
        QTest::addRow("dictionary: %s", qPrintable(kind)) << kind << false;
    }
}

void WordListsTest::aListThatIsNoFileIsNamedUnreadAndTheOtherListServes()
{
    QFETCH(QString, kind);
    QFETCH(bool, own);
    QTemporaryDir folder;
    const WordFiles files{folder.path()};
    const QString planted = own ? files.ownListPath() : files.derivedListPath();
    // The other list holds one good word, which makes it visible below that the failure of one
    // list does not empty the dictionary.
    QVERIFY(writeFile(own ? files.derivedListPath() : files.ownListPath(), "кот\n"));
    QVERIFY(test::plantNonRegular(kind, planted));

    // A pipe would hold a blocking open until something writes into it.
    const LoadedWords loaded = loadWords(files);
    QCOMPARE(loaded.messages.size(), 1);
    // The message has to give both the path and what was found there.
    QVERIFY2(loaded.messages.front().contains(planted) && loaded.messages.front().contains(test::shownKind(kind)),
             qPrintable(loaded.messages.front()));
    QCOMPARE(loaded.dictionary.size(), 1);
    QVERIFY(loaded.dictionary.contains(QStringLiteral("КОТ")));
}

void WordListsTest::listsAreReadOnceInTheBackgroundAndTheirMessagesComeOnce()
{
    QTemporaryDir folder;
    const WordFiles files{folder.path()};
    // Made before the lists exist: reading them at construction would find nothing, so the words
    // below can come only from start().
    BackgroundWords background(files);
    QVERIFY(writeFile(files.derivedListPath(), "кот\n"));
    QVERIFY(writeFile(files.ownListPath(), "кит\ncat\n"));
    // The spy is connected before start(), or a quick load could signal before anyone listens.
    QSignalSpy loaded(&background, &BackgroundWords::loaded);
    background.start();
    QVERIFY(loaded.wait(10000));

    QStringList messages;
    const Dictionary *dictionary = background.dictionary(messages);
    QVERIFY(dictionary);
    QCOMPARE(dictionary->size(), 2);
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages.front().contains(QStringLiteral("строка 2 («cat»)")));

    // A second reading would show up twice: ДУБ would raise the size to 3, and "fox" would bring a
    // new message.
    QVERIFY(writeFile(files.ownListPath(), "кит\nдуб\nfox\n"));
    background.start();
    // Cleared so that the check below sees what the second call adds and not what the first one
    // left.
    messages.clear();
    QCOMPARE(background.dictionary(messages)->size(), 2);
    QVERIFY(messages.isEmpty());
    QCOMPARE(loaded.size(), 1);
}

void WordListsTest::ownWordsComeFirstAndCountOnceWhenInBothLists()
{
    // Four list words and three own ones give five: КОТ is in both and counts once, and "kot" in
    // Latin letters is dropped.
    const Dictionary dictionary({"КОТ", "КИТ", "КАТ", "КЁТ"}, {"КУТ", "КОТ", "kot"});
    QCOMPARE(dictionary.size(), 5);
    const std::vector<int> ids = dictionary.match(*Pattern::parse(QStringLiteral("к?т")));
    // Own words come first, then the rest, both in Russian alphabetical order. Ё has to be placed
    // between Е and Ж: by code point it comes before А, which would put КЁТ ahead of КАТ.
    QCOMPARE(wordsOf(dictionary, ids), (std::vector<QString>{"КОТ", "КУТ", "КАТ", "КЁТ", "КИТ"}));
    // КОТ stands in both lists and counts as an own word.
    QVERIFY(dictionary.isOwn(ids[0]) && dictionary.isOwn(ids[1]) && !dictionary.isOwn(ids[2]));
    QVERIFY(dictionary.contains(QStringLiteral("КЁТ")));
    // Lookup keeps Е and Ё apart, so having КЁТ does not make КЕТ a known word.
    QVERIFY(!dictionary.contains(QStringLiteral("КЕТ")));
    QVERIFY(!dictionary.contains(QStringLiteral("KOT")));
}

void WordListsTest::patternsAreParsedFromRussianLettersAndQuestionMarks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("matching");
    QTest::addColumn<QString>("notMatching");
    // Patterns are written in small letters here and the words in capitals, so parsing must raise
    // the case for them to meet.
    QTest::newRow("letters and any letter") << "к?т" << true << "КИТ" << "КИС";
    QTest::newRow("Е and Ё differ") << "?е" << true << "РЕ" << "РЁ";
    QTest::newRow("Ё") << "?ё" << true << "РЁ" << "РЕ";
    QTest::newRow("length counts") << "??" << true << "УЖ" << "КОТ";
    // Rows with an invalid pattern leave both words blank; the test looks at them just when the
    // pattern is valid.
    QTest::newRow("Latin letter") << "k?t" << false << "" << "";
    QTest::newRow("digit") << "к1т" << false << "" << "";
    QTest::newRow("empty") << "" << false << "" << "";
    QTest::newRow("star") << "к*" << false << "" << "";
}

void WordListsTest::patternsAreParsedFromRussianLettersAndQuestionMarks()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QString, matching);
    QFETCH(QString, notMatching);
    const std::optional<Pattern> pattern = Pattern::parse(text);
    // Checked before the pattern is used, since a refused text yields an empty optional that must
    // not be dereferenced.
    QCOMPARE(pattern.has_value(), valid);
    if (valid) {
        QVERIFY(pattern->matches(matching));
        QVERIFY(!pattern->matches(notMatching));
    }
}

void WordListsTest::patternQueriesEqualALinearScanOnRandomPatterns()
{
    const ParsedWordList list = readWordListFile(QStringLiteral(KROSSVORD_WORD_LIST), false).value();
    // The own words include one of fifteen letters, so that long patterns get tried too.
    const std::vector<QString> own{"КОТ", "ЯЯЯЯ", "АБВГДЕЁЖЗИЙКЛМН"};
    const Dictionary dictionary(list.words, own);
    // The fixed seed repeats the same thousand patterns in each run, so a failure can be
    // reproduced.
    QRandomGenerator random(17);
    for (int round = 0; round < 1000; ++round) {
        // Letters of a random word at random places, so that most patterns match something.
        const QString &model = dictionary.word(static_cast<int>(random.bounded(static_cast<quint32>(dictionary.size()))));
        Pattern pattern(static_cast<int>(model.size()));
        for (int place = 0; place < pattern.length(); ++place) {
            // Of four equally likely picks, 0 fixes the letter, 1 allows a set, and 2 and 3 leave
            // the place open, so about half the places stay free.
            const quint32 pick = random.bounded(4u);
            if (pick == 0)
                pattern.setLetter(place, model[place]);
            else if (pick == 1)
                pattern.restrict(place, letterSetOf(model[place]) | letterSetOf(alphabetLetter(static_cast<int>(random.bounded(33u)))));
        }
        std::vector<int> scanned;
        for (int id = 0; id < dictionary.size(); ++id) {
            if (pattern.matches(dictionary.word(id)))
                scanned.push_back(id);
        }
        // The scan collects ids upwards, so equality demands the same order as well as the same
        // matches.
        QCOMPARE(dictionary.match(pattern), scanned);
    }
}

// Needs no display: the generated main makes a QCoreApplication, whose event loop the wait for the
// background load relies on.
QTEST_GUILESS_MAIN(WordListsTest)
#include "tst_wordlists.moc"
