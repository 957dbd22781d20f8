// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/NonRegularFiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Runs the built words tool as a separate process on a temporary folder and checks its exit code,
// its printed words and its error text. A test fills the folder, with prepareFolder or by hand,
// passes it with --folder, and reads the outcome from the ToolRun that runTool returns.
// Expectations about particular words and scores rest on the built word list, which is copied in
// unchanged, so they can fail after that list is rebuilt with other scores.
struct ToolRun {
    // Stays -1 when the tool did not start, ran out of time or crashed, so such a run cannot pass
    // for exit code 0, 1 or 2.
    int exitCode = -1;
    QStringList lines;
    QString err;
};

ToolRun runTool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(KROSSVORD_WORDS_TOOL), arguments);
    // Waiting is limited to a minute, so a hanging tool fails its test instead of blocking the
    // suite; the QProcess destructor kills a process that still runs. The exit code means
    // something just after a normal exit, hence the second condition.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    // Skipping empty parts drops the piece after the last line break, so the number of lines is
    // the number of words and no output gives an empty list.
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts),
            QString::fromUtf8(process.readAllStandardError())};
}

// A folder with the built list and an own list of the test's.
bool prepareFolder(const QTemporaryDir &folder, const QByteArray &ownList)
{
    QFile own(folder.filePath(QStringLiteral("krossvord-own-words.txt")));
    // QFile::copy does not overwrite, so the folder must not hold a dictionary yet. A failed copy
    // ends the chain before the own list is opened.
    return QFile::copy(QStringLiteral(KROSSVORD_WORD_LIST), folder.filePath(QStringLiteral("krossvord-words.txt")))
        && own.open(QIODevice::WriteOnly) && own.write(ownList) == ownList.size();
}

}  // namespace

class WordsToolTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void matchingWordsArePrintedOwnFirstThenByScore_data();
    void matchingWordsArePrintedOwnFirstThenByScore();
    void scoresArePrintedAfterATabFromTheHighestDown();
    void ownWordsComeFirstAndTheLimitCuts();
    void aPipeForTheOwnListIsNamedAndTheDictionaryStillAnswers();
    void noMatchIsExitOneAndABadCommandLineExitTwo_data();
    void noMatchIsExitOneAndABadCommandLineExitTwo();
};

void WordsToolTest::matchingWordsArePrintedOwnFirstThenByScore_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    // КОЛ fails on the last letter and КИТЫ on the length, one for each way to miss the pattern.
    QTest::newRow("к?т") << QStringList{"к?т"} << QStringList{"КИТ", "КОТ"} << QStringList{"КОЛ", "КИТЫ"};
    QTest::newRow("?ж") << QStringList{"?ж"} << QStringList{"ЁЖ", "УЖ"} << QStringList{};
    // By default Е and Ё in a pattern stand for each other, in both directions; the two rows with
    // --yo-apart show the switch that separates them.
    QTest::newRow("Е takes Ё") << QStringList{"ел?а"} << QStringList{"ЁЛКА"} << QStringList{};
    QTest::newRow("Ё takes Е") << QStringList{"?ё?"} << QStringList{"ЛЁД", "МЁД", "ЛЕС"} << QStringList{};
    QTest::newRow("Е is not Ё when kept apart") << QStringList{"--yo-apart", "?е?"} << QStringList{"ЛЕС"} << QStringList{"ЛЁД", "МЁД"};
    QTest::newRow("Ё is not Е when kept apart") << QStringList{"--yo-apart", "?ё?"} << QStringList{"ЛЁД", "МЁД"} << QStringList{"ЛЕС"};
    QTest::newRow("capitals in the pattern") << QStringList{"К?Т"} << QStringList{"КИТ", "КОТ"} << QStringList{};
    // Holds as long as the built list gives КОТ at least 90 and КИТ less.
    QTest::newRow("a minimum score") << QStringList{"--min-score", "90", "к?т"} << QStringList{"КОТ"} << QStringList{"КИТ"};
}

void WordsToolTest::matchingWordsArePrintedOwnFirstThenByScore()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    QTemporaryDir folder;
    QVERIFY(prepareFolder(folder, {}));
    const ToolRun run = runTool(QStringList{QStringLiteral("--folder"), folder.path()} + arguments);
    QCOMPARE(run.exitCode, 0);
    // The own list exists but is empty, and that is nothing to report.
    QCOMPARE(run.err, QString());
    for (const QString &word : present)
        QVERIFY2(run.lines.contains(word), qPrintable(word));
    for (const QString &word : absent)
        QVERIFY2(!run.lines.contains(word), qPrintable(word));
}

void WordsToolTest::scoresArePrintedAfterATabFromTheHighestDown()
{
    QTemporaryDir folder;
    // The own list both adds and bans: КУТ joins as an own word, and the minus line takes КИТ out
    // of the built dictionary.
    QVERIFY(prepareFolder(folder, "кут\n-кит\n"));
    const ToolRun run = runTool({QStringLiteral("--folder"), folder.path(), QStringLiteral("--scores"), QStringLiteral("к?т")});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.lines.size() >= 3);
    // An own word is printed with 100, the top score, and so heads the list.
    QCOMPARE(run.lines.front(), QStringLiteral("КУТ\t100"));
    // Starts at the highest score, so the first line passes, and later lines may repeat the score
    // before them but not exceed it.
    int last = 100;
    for (const QString &line : run.lines) {
        const QStringList fields = line.split(u'\t');
        QCOMPARE(fields.size(), 2);
        bool ok = false;
        const int score = fields[1].toInt(&ok);
        // A failed toInt returns 0, which would pass the comparison, so ok has to be checked with
        // it.
        QVERIFY2(ok && score <= last, qPrintable(line));
        last = score;
    }
    // КОТ, an everyday word, comes before the rarer КАТ; the banned КИТ not at all.
    const auto lineOf = [&run](const QString &word) {
        return run.lines.indexOf(QRegularExpression(QRegularExpression::anchoredPattern(word + QStringLiteral("\t\\d+"))));
    };
    // The first condition is needed because a missing КОТ gives -1, which is less than any
    // position. A missing КАТ makes the second one fail.
    QVERIFY(lineOf(QStringLiteral("КОТ")) >= 0 && lineOf(QStringLiteral("КОТ")) < lineOf(QStringLiteral("КАТ")));
    QCOMPARE(lineOf(QStringLiteral("КИТ")), -1);
}

void WordsToolTest::ownWordsComeFirstAndTheLimitCuts()
{
    QTemporaryDir folder;
    QVERIFY(prepareFolder(folder, "# мои\nкут\nкот\nbad line\n"));
    ToolRun run = runTool({QStringLiteral("--folder"), folder.path(), QStringLiteral("к?т")});
    QCOMPARE(run.exitCode, 0);
    // КУТ comes first in the own file, yet КОТ is printed first: own words are sorted among
    // themselves. КОТ is also in the dictionary, and the count below makes sure it is not printed
    // again.
    QCOMPARE(run.lines.mid(0, 2), (QStringList{"КОТ", "КУТ"}));
    QCOMPARE(run.lines.count(QStringLiteral("КОТ")), 1);
    QVERIFY(run.err.contains(QStringLiteral("строка 4 («bad line»)")));

    run = runTool({QStringLiteral("--folder"), folder.path(), QStringLiteral("--limit"), QStringLiteral("3"), QStringLiteral("к?т")});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.lines.size(), 3);
}

// Nobody writes to the pipe: a tool that opened it to wait would hit the run's time limit.
void WordsToolTest::aPipeForTheOwnListIsNamedAndTheDictionaryStillAnswers()
{
    QTemporaryDir folder;
    const QString own = folder.filePath(QStringLiteral("krossvord-own-words.txt"));
    // Done by hand, since prepareFolder would put a regular file where the pipe has to go.
    QVERIFY(QFile::copy(QStringLiteral(KROSSVORD_WORD_LIST), folder.filePath(QStringLiteral("krossvord-words.txt"))));
    QVERIFY(krossvord::test::plantNonRegular(QStringLiteral("pipe"), own));

    const ToolRun run = runTool({QStringLiteral("--folder"), folder.path(), QStringLiteral("к?т")});
    QCOMPARE(run.exitCode, 0);
    // The whole error text is compared, so a second message or a missing line break would fail
    // too.
    QCOMPARE(run.err, QStringLiteral("Вместо списка слов «%1» находится именованный канал; он не используется.\n").arg(own));
    QVERIFY(run.lines.contains(QStringLiteral("КОТ")));
}

void WordsToolTest::noMatchIsExitOneAndABadCommandLineExitTwo_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("no word matches") << QStringList{"ъъъ"} << 1;
    // A valid pattern that no word is long enough for: that is no match, exit code 1, and not a
    // wrong command line.
    QTest::newRow("longer than the grid") << QStringList{"????????????????"} << 1;
    QTest::newRow("Latin letter") << QStringList{"k?t"} << 2;
    QTest::newRow("star") << QStringList{"к*"} << 2;
    QTest::newRow("no pattern") << QStringList{} << 2;
    QTest::newRow("two patterns") << QStringList{"к?т", "?ж"} << 2;
    QTest::newRow("limit not a number") << QStringList{"--limit", "много", "к?т"} << 2;
    // Zero is refused and does not mean "no limit".
    QTest::newRow("limit zero") << QStringList{"--limit", "0", "к?т"} << 2;
    QTest::newRow("minimum score over 100") << QStringList{"--min-score", "101", "к?т"} << 2;
    QTest::newRow("minimum score not a number") << QStringList{"--min-score", "высокая", "к?т"} << 2;
    // 100 is still a valid minimum, unlike 101 above. It leaves nothing here because the own list
    // is empty and no к?т word of the built list scores that high.
    QTest::newRow("no word scores so high") << QStringList{"--min-score", "100", "к?т"} << 1;
}

void WordsToolTest::noMatchIsExitOneAndABadCommandLineExitTwo()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QTemporaryDir folder;
    QVERIFY(prepareFolder(folder, {}));
    const ToolRun run = runTool(QStringList{QStringLiteral("--folder"), folder.path()} + arguments);
    QCOMPARE(run.exitCode, exitCode);
    // Standard output stays empty for both exit codes, so a reader of the output cannot take an
    // explanation for a word.
    QVERIFY(run.lines.isEmpty());
    // The message is Russian: it holds Cyrillic letters.
    QVERIFY2(run.err.contains(QRegularExpression(QStringLiteral("[а-яА-Я]"))), qPrintable(run.err));
}

QTEST_GUILESS_MAIN(WordsToolTest)
#include "tst_wordstool.moc"
