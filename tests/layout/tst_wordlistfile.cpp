// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/WordListFile.h"
#include "support/NonRegularFiles.h"

#include <QTemporaryDir>
#include <QTest>

using namespace krossvord;
using layout::ListEntry;

namespace {

// Runs the layout list reader over byte strings held in memory, and over paths where something
// other than a regular file stands. A successful read is flattened by entriesText into lines such
// as "4 КОТ|Зверь", so one text comparison covers line numbers, words, clues and their order. A
// refused read is judged by its message. The functions ending in _data fill the tables, and Qt
// Test runs the function of the same name once for each row.
QString entriesText(const std::vector<ListEntry> &entries)
{
    QStringList lines;
    for (const ListEntry &entry : entries)
        lines << QStringLiteral("%1 %2|%3").arg(entry.line).arg(entry.word, entry.clue);
    return lines.join(u'\n');
}

}  // namespace

// Qt Test finds the tests through the private slots and pairs a table with its test by the _data
// suffix, so the two names have to be changed together.
class WordListFileTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void eachSeparatorSplitsTheWordFromItsClue_data();
    void eachSeparatorSplitsTheWordFromItsClue();
    void commentsBlankLinesAndTheByteOrderMarkAreSkippedAndLinesKeepTheirNumbers();
    void everyFaultyLineIsNamedInOneMessageAndNothingIsRead_data();
    void everyFaultyLineIsNamedInOneMessageAndNothingIsRead();
    void aListOfManyFaultsNamesTheFirstTwentyAndCountsTheRest();
    void aListThatIsNoFileIsRefusedByWhatStandsThere_data();
    void aListThatIsNoFileIsRefusedByWhatStandsThere();
};

void WordListFileTest::eachSeparatorSplitsTheWordFromItsClue_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("clue");
    QTest::newRow("em dash") << QByteArray("КОТ — Домашний зверь") << QStringLiteral("КОТ") << QStringLiteral("Домашний зверь");
    QTest::newRow("em dash, no spaces") << QByteArray("кот—Зверь") << QStringLiteral("КОТ") << QStringLiteral("Зверь");
    QTest::newRow("en dash") << QByteArray("КОТ – Зверь") << QStringLiteral("КОТ") << QStringLiteral("Зверь");
    // The first separator splits the line and a later one stays in the clue. The spaces matter:
    // ПОЛ-ЛИТРА in the table of faults is not split at its hyphen and is refused as a whole.
    QTest::newRow("hyphen between spaces") << QByteArray("КОТ - Зверь - друг") << QStringLiteral("КОТ")
                                           << QStringLiteral("Зверь - друг");
    // The tab comes first here, so the em dash after it belongs to the clue.
    QTest::newRow("tab") << QByteArray("КОТ\tЗверь — друг") << QStringLiteral("КОТ") << QStringLiteral("Зверь — друг");
    // Without a separator the whole line is the word, trimmed at both ends, and the clue is empty.
    QTest::newRow("no clue") << QByteArray("  Кот  ") << QStringLiteral("КОТ") << QString();
    QTest::newRow("empty clue") << QByteArray("КОТ —   ") << QStringLiteral("КОТ") << QString();
    QTest::newRow("lower case raised, Ё kept") << QByteArray("ёжик — Колючий") << QStringLiteral("ЁЖИК")
                                               << QStringLiteral("Колючий");
    // The bytes CC 86 are the combining breve U+0306. The pair и + breve has to become the single
    // letter Й before the word is checked letter by letter.
    QTest::newRow("decomposed Й composed") << QByteArray("и\xCC\x86од — Элемент") << QStringLiteral("ЙОД")
                                           << QStringLiteral("Элемент");
    QTest::newRow("CR LF line end") << QByteArray("КОТ — Зверь\r\n") << QStringLiteral("КОТ") << QStringLiteral("Зверь");
    QTest::newRow("fifteen letters") << QByteArray("предприниматель") << QStringLiteral("ПРЕДПРИНИМАТЕЛЬ") << QString();
    // The limit counts characters, not bytes: ж takes two bytes in UTF-8, so this clue is about
    // twice as long in the raw line.
    QTest::newRow("the longest clue") << QByteArray("КОТ — ") + QString(kLongestClue, u'ж').toUtf8()
                                      << QStringLiteral("КОТ") << QString(kLongestClue, u'ж');
}

void WordListFileTest::eachSeparatorSplitsTheWordFromItsClue()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, word);
    QFETCH(QString, clue);
    const Result<std::vector<layout::ListEntry>> read = layout::readLayoutList(line);
    // The message may be evaluated even when the check passes, so error() is asked for only after
    // a failed read. A failure returns here, before value() is reached.
    QVERIFY2(read.ok(), qPrintable(read.ok() ? QString() : read.error().text));
    // Each row is a single line, so the expected line number is 1. An absent clue and an empty one
    // look the same in this text.
    QCOMPARE(entriesText(read.value()), QStringLiteral("1 %1|%2").arg(word, clue));
}

void WordListFileTest::commentsBlankLinesAndTheByteOrderMarkAreSkippedAndLinesKeepTheirNumbers()
{
    // If the byte order mark were kept, the first line would not begin with # and would be taken
    // for a word. The fifth line is indented and holds an em dash, yet it still counts as a
    // comment.
    const Result<std::vector<layout::ListEntry>> read = layout::readLayoutList(
        "\xEF\xBB\xBF# Животные\n\n   \nКОТ — Зверь\n  # ЛЕВ — не в списке\r\nсобака\n");
    QVERIFY2(read.ok(), qPrintable(read.ok() ? QString() : read.error().text));
    QCOMPARE(entriesText(read.value()), QStringLiteral("4 КОТ|Зверь\n6 СОБАКА|"));
}

void WordListFileTest::everyFaultyLineIsNamedInOneMessageAndNothingIsRead_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QString>("message");
    QTest::newRow("every kind of fault")
        << QByteArray("КОТ — Зверь\nКО Т — Два слова\nЯ — Буква\nкот — Снова\nLION — Лев\nЛЕВ — Зонт ☂\n"
                      "ДОСТОПРИМЕЧАТЕЛЬНОСТЬ\nПОЛ-ЛИТРА\nМОРЕ \xFF\n")
        << QStringLiteral("В списке слов ошибки, исправьте строки:\n"
                          "строка 2: «КО Т» — не одно русское слово из 2–15 букв\n"
                          "строка 3: «Я» — не одно русское слово из 2–15 букв\n"
                          "строка 4: слово КОТ уже есть в строке 1\n"
                          "строка 5: «LION» — не одно русское слово из 2–15 букв\n"
                          "строка 6: вопрос нельзя записать в файл вопросов, в нём есть знак, которого нет в "
                          "кодировке Windows-1251\n"
                          "строка 7: «ДОСТОПРИМЕЧАТЕЛЬНОСТЬ» — не одно русское слово из 2–15 букв\n"
                          "строка 8: «ПОЛ-ЛИТРА» — не одно русское слово из 2–15 букв\n"
                          "строка 9: текст не в кодировке UTF-8");
    QTest::newRow("a clue holding a line break") << QByteArray("КОТ — Зверь\rдруг\n")
                                                 << QStringLiteral("В списке слов ошибки, исправьте строки:\nстрока 1: "
                                                                   "вопрос нельзя записать в файл вопросов, в нём есть "
                                                                   "знак, которого нет в кодировке Windows-1251");
    // The message spells out 32768 and 32767, so this row also fixes kLongestClue at 32767.
    // Changing the constant means changing this text.
    QTest::newRow("a clue one character longer than the longest")
        << QByteArray("КОТ — Зверь\nЛЕВ — ") + QString(kLongestClue + 1, u'ж').toUtf8()
        << QStringLiteral("В списке слов ошибки, исправьте строки:\nстрока 2: в вопросе 32768 знаков, а в поле для "
                          "вопроса помещается не больше 32767");
    // The part before the dash is empty once trimmed, and it is quoted as an empty pair of marks.
    QTest::newRow("a separator without a word") << QByteArray(" — Зверь")
                                                << QStringLiteral("В списке слов ошибки, исправьте строки:\nстрока 1: "
                                                                  "«» — не одно русское слово из 2–15 букв");
    // A list without a single entry is a failure too, with a message of its own that names no
    // lines.
    QTest::newRow("nothing but comments") << QByteArray("# КОТ\n\n")
                                          << QStringLiteral("В списке нет ни одного слова: каждая строка пуста или "
                                                            "начинается с #.");
    QTest::newRow("empty file") << QByteArray()
                                << QStringLiteral("В списке нет ни одного слова: каждая строка пуста или начинается с #.");
}

void WordListFileTest::everyFaultyLineIsNamedInOneMessageAndNothingIsRead()
{
    QFETCH(QByteArray, list);
    QFETCH(QString, message);
    const Result<std::vector<layout::ListEntry>> read = layout::readLayoutList(list);
    QVERIFY(!read.ok());
    // The whole text is compared, so the wording, the ascending line numbers and the absence of a
    // final line break are all held.
    QCOMPARE(read.error().text, message);
}

void WordListFileTest::aListOfManyFaultsNamesTheFirstTwentyAndCountsTheRest()
{
    const Result<std::vector<layout::ListEntry>> read = layout::readLayoutList(QByteArray("Я\n").repeated(25));
    QVERIFY(!read.ok());
    const QString &problem = read.error().text;
    QVERIFY(problem.contains(QStringLiteral("строка 20: «Я»")));
    QVERIFY(!problem.contains(QStringLiteral("строка 21")));
    QVERIFY(problem.endsWith(QStringLiteral("\nи ещё 5")));
}

// The macro needs just the class declaration, so the last two slots can be defined after it.
QTEST_MAIN(WordListFileTest)
void WordListFileTest::aListThatIsNoFileIsRefusedByWhatStandsThere_data()
{
    QTest::addColumn<QString>("kind");
    // The rows come from the helper's list, so a kind added there is tested here with no further
    // change.
    for (const QString &kind : test::nonRegularKinds())
        QTest::newRow(qPrintable(kind)) << kind;
}

void WordListFileTest::aListThatIsNoFileIsRefusedByWhatStandsThere()
{
    QFETCH(QString, kind);
    // The folder and what was planted in it are removed when this object goes out of scope, also
    // when a check returns early.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("слова.txt"));
    QVERIFY(test::plantNonRegular(kind, path));

    // A pipe would hold a blocking open until something writes into it.
    const Result<std::vector<layout::ListEntry>> read = layout::readLayoutListFile(path);
    QVERIFY(!read.ok());
    const QString &problem = read.error().text;
    // The message has to name both the path, with its Cyrillic file name intact, and the kind of
    // thing found there. The full message is printed if either is absent.
    QVERIFY2(problem.contains(path) && problem.contains(test::shownKind(kind)), qPrintable(problem));
}

#include "tst_wordlistfile.moc"
