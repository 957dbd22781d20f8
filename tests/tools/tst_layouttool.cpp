// SPDX-License-Identifier: GPL-3.0-or-later
#include "LayoutChecks.h"
#include "SheetFixtures.h"
#include "StoringRefusal.h"
#include "solve/OpenCommand.h"
#include "support/FakeDialogs.h"
#include "support/FileState.h"
#include "support/NonRegularFiles.h"
#include "support/TempDataFolder.h"
#include "support/ToolProcess.h"

#include "layout/Packing.h"
#include "layout/WordListFile.h"
#include "puzzle/Numbering.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace krossvord;

namespace {

const QByteArray kList = "# Лес и его жители\n"
                         "ЛЕС — Много деревьев\n"
                         "лиса — Рыжая плутовка\n"
                         "СОВА — Ночная птица\n"
                         "ЁЛКА\n"
                         "ЕЛЬ\tХвойное дерево\n"
                         "ВОЛК - Серый хищник\n";

test::ToolRun layoutTool(const test::TempDataFolder &data, const QStringList &arguments)
{
    return test::runTool(QStringLiteral(KROSSVORD_LAYOUT_TOOL), QStringList{QStringLiteral("--folder"), data.path()} + arguments);
}

// Returns a path, so QVERIFY, which leaves with a plain return, cannot be used here; qFatal ends
// the whole test program instead. The file goes when `dir` does, so the directory has to outlive
// the tool's run.
QString listFile(const QTemporaryDir &dir, const QByteArray &bytes)
{
    const QString path = dir.filePath(QStringLiteral("слова.txt"));
    if (!test::writeFile(path, bytes))
        qFatal("cannot write the list");
    return path;
}

std::array<QChar, kCellCount> lettersOnScreen(const FormState &state)
{
    // Empty cells stay null characters. The check for an empty caption is needed, because front()
    // must not be called on an empty string.
    std::array<QChar, kCellCount> letters{};
    for (int cell = 0; cell < kCellCount; ++cell)
        if (!state.Label1[cell].caption.isEmpty())
            letters[cell] = state.Label1[cell].caption.front();
    return letters;
}

}  // namespace

class LayoutToolTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theLaidOutListIsWhatOpenShows();
    void theSameSeedGivesTheSameGrid();
    void refusalsLeaveTheFolderByteForByte_data();
    void refusalsLeaveTheFolderByteForByte();
    void aPipeForTheListIsRefusedAndLeavesTheFolderByteForByte();
    void replaceStoresOverTheStoredPuzzle();
    void aSeedThatIsNoNumberIsRefusedBeforeAnythingIsRead();
    void fillAddsDictionaryWordsInTheSameStoredStep();
};

void LayoutToolTest::theLaidOutListIsWhatOpenShows()
{
    const test::TempDataFolder data;
    QTemporaryDir in;
    const std::vector<layout::ListEntry> entries = layout::readLayoutList(kList).value();

    // A fixed seed keeps the run repeatable; the checks below still work out from the opened grid
    // which words were placed.
    const test::ToolRun result = layoutTool(data, {QStringLiteral("--seed"), QStringLiteral("3"), listFile(in, kList)});
    QCOMPARE(result.exitCode, 0);
    // ЁЛКА comes without a clue, and neither the new library nor the thesaurus has one for it.
    QCOMPARE(result.err, QStringLiteral("Без вопроса остались слова, для которых нет вопросов ни в библиотеке, ни в "
                                        "тезаурусе: ЁЛКА.\n"));

    FormState state;
    test::FakeDialogs dialogs;
    solve::cmdOpenDBClick(state, dialogs, data.folder());
    QCOMPARE(dialogs.messages.size(), 0);
    const std::array<QChar, kCellCount> letters = lettersOnScreen(state);
    // Ties the two results together: the picture printed first must be the grid that was stored
    // and opened again.
    QVERIFY2(result.out.startsWith(layout::gridText(letters)), qPrintable(result.out));

    GridLetters grid;
    for (int cell = 0; cell < kCellCount; ++cell)
        grid[cell] = state.Label1[cell].caption;
    // The position of a word in this vector is its place in the puzzle, and state.txt is indexed
    // by the same place further down.
    const std::vector<PlacedWord> words = wordsOf(grid);
    // Words read from the letters must be as many as the stored records. Two words laid side by
    // side would form extra words in the grid and break this.
    QCOMPARE(data.storedWords().size(), static_cast<qsizetype>(words.size()));
    QStringList leftOut;
    // Walks the list and not the grid, so the words left out are named in list order, as the
    // report is expected to name them.
    for (const layout::ListEntry &entry : entries)
        if (std::none_of(words.begin(), words.end(), [&](const PlacedWord &word) { return word.text == entry.word; }))
            leftOut << entry.word;
    for (std::size_t place = 0; place < words.size(); ++place) {
        const auto entry = std::find_if(entries.begin(), entries.end(),
                                        [&](const layout::ListEntry &e) { return e.word == words[place].text; });
        // A word in the grid that is not on the list is a failure, and the check also guards the
        // use of entry in the next line.
        QVERIFY2(entry != entries.end(), qPrintable(words[place].text));
        // For ЁЛКА the entry's clue is empty, so if it was placed its box must be empty too.
        QCOMPARE(state.txt[place], entry->clue);
    }
    // One piece means that no word stands apart from the others.
    QCOMPARE(test::pieceCount(letters), 1);
    // With all six words placed this reads "6 из 6"; the number of crossings after it is left
    // open.
    const QString placed = QStringLiteral("Слов в сетке: %1 из %2, пересечений: ").arg(words.size()).arg(entries.size());
    QVERIFY2(result.out.contains(placed), qPrintable(result.out));
    QVERIFY(result.out.contains(leftOut.isEmpty() ? QStringLiteral("В сетку вошли все слова списка.")
                                                  : QStringLiteral("Не вошли в сетку: %1.").arg(leftOut.join(QStringLiteral(", ")))));
    QVERIFY(result.out.endsWith(QStringLiteral("Кроссворд записан.\n")));
}

void LayoutToolTest::theSameSeedGivesTheSameGrid()
{
    // Two fresh folders, because a second run into the first one would be refused for the puzzle
    // already stored there.
    const test::TempDataFolder first;
    const test::TempDataFolder second;
    QTemporaryDir in;
    const QString list = listFile(in, kList);
    const test::ToolRun one = layoutTool(first, {QStringLiteral("--seed"), QStringLiteral("11"), list});
    const test::ToolRun two = layoutTool(second, {QStringLiteral("--seed"), QStringLiteral("11"), list});
    QCOMPARE(one.exitCode, 0);
    // The outputs can be compared whole only because the report does not name the folder, which
    // differs between the runs.
    QCOMPARE(two.out, one.out);
    // The records are compared as well, so the same printed grid with a different stored order
    // would fail.
    QCOMPARE(second.storedWords(), first.storedWords());
}

void LayoutToolTest::refusalsLeaveTheFolderByteForByte_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<bool>("folderHoldsAPuzzle");
    QTest::addColumn<QString>("message");
    QTest::newRow("a bad line") << QByteArray(kList).append("КОТ И ПЁС\n") << false
                                << QStringLiteral("строка 8: «КОТ И ПЁС» — не одно русское слово из 2–15 букв");
    QTest::newRow("a word given twice") << QByteArray(kList).append("лес — Снова\n") << false
                                        << QStringLiteral("строка 8: слово ЛЕС уже есть в строке 2");
    // ЗОНТ is a good word; the umbrella sign is what has no place in Windows-1251.
    QTest::newRow("a clue not in Windows-1251") << QByteArray(kList).append("ЗОНТ — ☂\n") << false
                                                << QStringLiteral("строка 8: вопрос нельзя записать в файл вопросов");
    // The bytes C0 and C1 never occur in valid UTF-8.
    QTest::newRow("not UTF-8") << QByteArray(kList).append("\xC0\xC1\n") << false
                               << QStringLiteral("строка 8: текст не в кодировке UTF-8");
    // Two MiB of # would be one long comment line, so it is the size that has to be refused, not
    // the content.
    QTest::newRow("larger than a list") << QByteArray(2 * 1024 * 1024, '#') << false << QStringLiteral("больше 1 МиБ");
    // The list itself is good here, which leaves the stored puzzle as the reason for the refusal.
    QTest::newRow("a stored puzzle, no --replace") << kList << true << QStringLiteral("уже записан кроссворд");
}

void LayoutToolTest::refusalsLeaveTheFolderByteForByte()
{
    QFETCH(QByteArray, list);
    QFETCH(bool, folderHoldsAPuzzle);
    QFETCH(QString, message);
    const QString fault = test::refusalFault(folderHoldsAPuzzle, message, [&list](const test::TempDataFolder &data) {
        // The list lies in a directory of its own, so writing it does not disturb the snapshot of
        // the data folder. The directory lives until layoutTool has returned.
        QTemporaryDir in;
        return layoutTool(data, {listFile(in, list)});
    });
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// Nobody writes to the pipe: a tool that opened it to wait would hit the run's time limit.
void LayoutToolTest::aPipeForTheListIsRefusedAndLeavesTheFolderByteForByte()
{
    const test::TempDataFolder data;
    const test::FolderFiles before = data.files();
    QTemporaryDir in;
    const QString list = in.filePath(QStringLiteral("слова.txt"));
    QVERIFY(test::plantNonRegular(QStringLiteral("pipe"), list));

    const QString fault = test::storingRefusalFault(
        layoutTool(data, {list}), QStringLiteral("Вместо списка слов %1 находится именованный канал.").arg(test::nativePath(list)));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QVERIFY(data.files() == before);
}

void LayoutToolTest::replaceStoresOverTheStoredPuzzle()
{
    const test::TempDataFolder data;
    test::storeThroughSave(data.folder(), test::fullGridRecords(), test::fullGridClues());
    QTemporaryDir in;
    // The same list and stored puzzle without --replace make the last refused row above.
    const test::ToolRun result = layoutTool(data, {QStringLiteral("--replace"), listFile(in, kList)});
    QCOMPARE(result.exitCode, 0);
    QVERIFY(data.storedWords().size() >= 5);
}

void LayoutToolTest::aSeedThatIsNoNumberIsRefusedBeforeAnythingIsRead()
{
    const test::TempDataFolder data;
    const test::FolderFiles before = data.files();
    // The named list does not exist. Exit 2 with the message about --seed shows that the arguments
    // are judged before the file is looked for.
    const test::ToolRun result = layoutTool(data, {QStringLiteral("--seed"), QStringLiteral("семь"), QStringLiteral("нет-такого.txt")});
    QCOMPARE(result.exitCode, 2);
    QVERIFY(result.err.startsWith(QStringLiteral("После ключа --seed нужно целое неотрицательное число")));
    QVERIFY(data.files() == before);
}

// The folder's own dictionary: words crossing the list's, two of them too short or too little known.
void LayoutToolTest::fillAddsDictionaryWordsInTheSameStoredStep()
{
    const test::TempDataFolder data;
    // ОВ has two letters, and ЛЕВКАС stands under "#= 10" while the rest stand under "#= 80".
    // Neither may reach the grid, which the loop below checks.
    QVERIFY(test::writeFile(QDir(data.path()).filePath(QStringLiteral("krossvord-words.txt")),
                            "#= 80\nВЕСНА\nСОК\nКОЛЕСО\nЛИСТ\nСОСНА\nВОЛНА\nКЛЁН\nОСА\nОВЁС\nЛОСЬ\nСЕНО\nЛЕНА\n"
                            "ВЕК\nВОЛОС\nЛАВКА\nСЛОВО\nКЛАСС\nВЁСЛА\nЕЛЕ\nОВ\n#= 10\nЛЕВКАС\n"));
    QTemporaryDir in;
    const test::ToolRun result = layoutTool(data, {QStringLiteral("--fill"), QStringLiteral("--seed"), QStringLiteral("3"), listFile(in, kList)});
    QCOMPARE(result.exitCode, 0);

    FormState state;
    test::FakeDialogs dialogs;
    solve::cmdOpenDBClick(state, dialogs, data.folder());
    QCOMPARE(dialogs.messages.size(), 0);
    GridLetters grid;
    for (int cell = 0; cell < kCellCount; ++cell)
        grid[cell] = state.Label1[cell].caption;
    const std::vector<PlacedWord> words = wordsOf(grid);
    const std::vector<layout::ListEntry> entries = layout::readLayoutList(kList).value();
    int added = 0;
    for (std::size_t place = 0; place < words.size(); ++place) {
        const auto entry = std::find_if(entries.begin(), entries.end(),
                                        [&](const layout::ListEntry &e) { return e.word == words[place].text; });
        // A word of the list keeps its own clue even when --fill is given; any other word in the
        // grid must have come from the dictionary and is counted.
        if (entry != entries.end()) {
            QCOMPARE(state.txt[place], entry->clue);
            continue;
        }
        ++added;
        QVERIFY2(words[place].text.size() >= 3 && words[place].text != QStringLiteral("ЛЕВКАС"), qPrintable(words[place].text));
    }
    // Without an added word the length and ЛЕВКАС checks in the loop would never have run.
    QVERIFY(added > 0);
    QCOMPARE(test::pieceCount(lettersOnScreen(state)), 1);
    // The count comes from the opened grid, so the number the tool reports must agree with what it
    // stored.
    QVERIFY2(result.out.contains(QStringLiteral("Добавлено слов: %1\nКроссворд записан.\n").arg(added)), qPrintable(result.out));
    QVERIFY2(result.out.startsWith(layout::gridText(lettersOnScreen(state))), qPrintable(result.out));
}

QTEST_MAIN(LayoutToolTest)
#include "tst_layouttool.moc"
