// SPDX-License-Identifier: GPL-3.0-or-later
// krossvord-clues: --add brings the clues of an ipuz file or a word list into the folder's
// library; a word gets its clues best first, `clue<TAB>source`, the library's before the
// thesaurus'; exit 1 when there are none or the file is not read, 2 for a word that is none.

#include "support/FileState.h"
#include "support/ToolProcess.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace krossvord;

namespace {

// Runs the clues tool as a separate process and checks its exit code, output and error text. Each
// test or data row passes its own temporary folder with --folder, so no library carries over from
// one to the next. In the first test the order of runs matters: the ipuz and the list are added
// first, and the two questions after them read the library those runs filled. The other tests run
// the tool once on a fresh folder.
const QString kTool = QStringLiteral(KROSSVORD_CLUES_TOOL);

test::ToolRun clues(const QTemporaryDir &folder, QStringList arguments)
{
    return test::runTool(kTool, QStringList{"--folder", folder.path()} + arguments);
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the rows for its
// namesake. Q_OBJECT in a .cpp needs the .moc include at the end of the file.
class CluesToolTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cluesAddedFromIpuzAndAListComeBeforeTheThesaurus();
    void aWordWithoutCluesExitsOne();
    void aFileThatIsNotReadAddsNothing_data();
    void aFileThatIsNotReadAddsNothing();
    void aTextThatIsNoWordExitsTwo();
};

void CluesToolTest::cluesAddedFromIpuzAndAListComeBeforeTheThesaurus()
{
    QTemporaryDir folder;
    const QString library = QDir::toNativeSeparators(folder.filePath(QStringLiteral("krossvord-clues.db")));
    const test::ToolRun fromIpuz = clues(folder, {"--add", QStringLiteral(KROSSVORD_SMALL_IPUZ)});
    QCOMPARE(fromIpuz.exitCode, 0);
    QCOMPARE(fromIpuz.out, QStringLiteral("В библиотеку вопросов %1 добавлено вопросов: 3.\n").arg(library));
    QCOMPARE(fromIpuz.err, QString());

    const QString list = folder.filePath(QStringLiteral("список.txt"));
    // Three forms of line: a dash, a tab after a lower-case word, and a bare word. КОТ brings no
    // clue, so three lines make the count of 2 below.
    QVERIFY(test::writeFile(list, QStringLiteral("ДОМ — Жилище составителя\nлес\tГде растут грибы\nКОТ\n").toUtf8()));
    const test::ToolRun fromList = clues(folder, {"--add", list});
    QCOMPARE(fromList.exitCode, 0);
    QCOMPARE(fromList.out, QStringLiteral("В библиотеку вопросов %1 добавлено вопросов: 2.\n").arg(library));

    const test::ToolRun kot = clues(folder, {"кот"});
    QCOMPARE(kot.exitCode, 0);
    // Lower-case кот finds the clue stored from the ipuz, and the bare КОТ line of the list has
    // put no empty clue beside it.
    QCOMPARE(kot.out, QStringLiteral("Домашнее животное\tбиблиотека\n"));
    const test::ToolRun house = clues(folder, {"ДОМ"});
    QCOMPARE(house.exitCode, 0);
    const QStringList lines = house.out.split(u'\n', Qt::SkipEmptyParts);
    // Also keeps lines[0] in range, since a failed QVERIFY2 leaves the test at once.
    QVERIFY2(lines.size() > 3, qPrintable(house.out));
    QCOMPARE(lines[0], QStringLiteral("Жилище составителя\tбиблиотека"));
    QVERIFY2(lines.contains(QStringLiteral("Здание\tтезаурус")), qPrintable(house.out));
    for (const QString &line : lines.mid(1)) {
        QVERIFY2(line.endsWith(QStringLiteral("\tтезаурус")), qPrintable(line));
        QVERIFY2(!line.startsWith(QStringLiteral("Дом")), qPrintable(line));
    }
}

void CluesToolTest::aWordWithoutCluesExitsOne()
{
    QTemporaryDir folder;
    // Two Russian letters are enough to pass as a word, so the answer is exit 1 and not 2.
    const test::ToolRun run = clues(folder, {"ЪЪ"});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err, QStringLiteral("Для слова «ЪЪ» вопросов нет.\n"));
}

void CluesToolTest::aFileThatIsNotReadAddsNothing_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("told");
    QTest::newRow("a list with a bad line") << QByteArray("ДОМ — Жилище\nне слово — вопрос\n")
                                            << "В списке слов ошибки, исправьте строки:\nстрока 2";
    QTest::newRow("a list without clues") << QByteArray("ДОМ\nЛЕС\n") << "нет ни одного слова с вопросом";
    // Each row is written to вход.txt, so the mention of ipuz has to come from the content and not
    // from the extension.
    QTest::newRow("a broken ipuz") << QByteArray("{\"version\": ") << "ipuz";
}

void CluesToolTest::aFileThatIsNotReadAddsNothing()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, told);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("вход.txt"));
    QVERIFY(test::writeFile(file, content));
    const test::ToolRun run = clues(folder, {"--add", file});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QString());
    QVERIFY2(run.err.contains(told), qPrintable(run.err));
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("krossvord-clues.db"))));
}

void CluesToolTest::aTextThatIsNoWordExitsTwo()
{
    QTemporaryDir folder;
    const test::ToolRun run = clues(folder, {"к?т"});
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.err, QStringLiteral("«к?т» — не слово из 2–15 русских букв.\n"));
}

QTEST_GUILESS_MAIN(CluesToolTest)
#include "tst_cluestool.moc"
