// SPDX-License-Identifier: GPL-3.0-or-later
#include "SheetFixtures.h"
#include "StoringRefusal.h"
#include "sheet/IpuzWriter.h"
#include "sheet/WebPage.h"
#include "solve/OpenCommand.h"
#include "storage/ClueFile.h"
#include "support/FakeDialogs.h"
#include "support/FileState.h"
#include "support/NonRegularFiles.h"
#include "support/TempDataFolder.h"
#include "support/ToolProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace krossvord;

namespace {

using test::ToolRun;

// Runs the export and import tools on temporary data folders and checks them against each other,
// against the sheet writers called directly, and against the open command. A puzzle is put into a
// folder with storeThroughSave or by an import, and what came of it is read back as stored
// records, as a form or as an exported file. The refusal tests compare the data folder or the
// output directory with its state before the run. Files given to the tools lie outside the data
// folder, so making them does not count as a change to it.
ToolRun exportTool(const test::TempDataFolder &data, const QStringList &arguments)
{
    return test::runTool(QStringLiteral(KROSSVORD_EXPORT_TOOL), QStringList{QStringLiteral("--folder"), data.path()} + arguments);
}

ToolRun importTool(const test::TempDataFolder &data, const QStringList &arguments)
{
    return test::runTool(QStringLiteral(KROSSVORD_IMPORT_TOOL), QStringList{QStringLiteral("--folder"), data.path()} + arguments);
}

// A file that cannot be opened gives the same empty array as an empty file. Comparing the result
// with known non-empty bytes therefore also proves that the file is there.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opening with WriteOnly empties a file that already exists, so a test can write a second input
// over the first. The file is closed on return, before a tool reads it.
bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

// Slots ending in _data fill the rows for the slot of the same name, which then runs once for each
// row.
class SheetToolsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void exportWritesEachFormatAndLeavesTheFolderAsItWas_data();
    void exportWritesEachFormatAndLeavesTheFolderAsItWas();
    void exportOfAFolderWithoutAPuzzleIsRefused();
    void importOfAHandWritten13By13IsWhatOpenShows();
    void ownExportImportedAndExportedAgainIsTheSameFile_data();
    void ownExportImportedAndExportedAgainIsTheSameFile();
    void refusedImportsLeaveTheFolderByteForByte_data();
    void refusedImportsLeaveTheFolderByteForByte();
    void replaceStoresOverTheStoredPuzzle();
    void importIntoANewFolderLaysDownTheEmptyWordTableFirst_data();
    void importIntoANewFolderLaysDownTheEmptyWordTableFirst();
    void aRefusedImportIntoANewFolderMakesNothing();
    void pngExportWritesOnePictureAPageAndNamesEveryFile();
    void importRefusesAnInputThatIsNoFileWithoutWaiting_data();
    void importRefusesAnInputThatIsNoFileWithoutWaiting();
    void exportRefusesAnOutputThatIsNoFileAndLeavesIt_data();
    void exportRefusesAnOutputThatIsNoFileAndLeavesIt();
    void exportWritesThroughALinkToAFile();
    void exportOfCluesThatBelongToOtherWordsWritesNothing();
    void exportRefusesAClueFileThatOpenRefusesWithOpensMessage();
};

void SheetToolsTest::exportWritesEachFormatAndLeavesTheFolderAsItWas_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("options");
    QTest::newRow("blank PDF") << QStringLiteral("лист.pdf") << QStringList{};
    // The extension is in capitals, so the format has to be recognised without regard to case.
    QTest::newRow("answers PNG") << QStringLiteral("ответы.PNG") << QStringList{QStringLiteral("--answers")};
    QTest::newRow("ipuz") << QStringLiteral("кроссворд.ipuz") << QStringList{};
    QTest::newRow("answers page") << QStringLiteral("ответы.html") << QStringList{QStringLiteral("--answers")};
}

void SheetToolsTest::exportWritesEachFormatAndLeavesTheFolderAsItWas()
{
    QFETCH(QString, file);
    QFETCH(QStringList, options);
    const test::TempDataFolder data;
    test::storeThroughSave(data.folder(), test::smallPuzzleRecords(), test::smallPuzzleClues());
    // Taken after the puzzle is stored, so the comparison after the run covers the export alone.
    const test::FolderFiles before = data.files();
    QTemporaryDir out;
    const QString path = out.filePath(file);

    // QFETCH made `options` a local copy, so the path can be appended to it; the file name goes
    // last, after the switches.
    const ToolRun result = exportTool(data, options << path);
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.err, QString());
    QVERIFY(data.files() == before);

    const QByteArray bytes = readAll(path);
    // These comparisons mind the case, so the PNG branch is reached through the capitals in that
    // row's name. The PDF is checked by its opening bytes, the page and the ipuz byte for byte.
    if (file.endsWith(QStringLiteral(".pdf")))
        QVERIFY(bytes.startsWith("%PDF-"));
    else if (file.endsWith(QStringLiteral(".PNG")))
        QCOMPARE(QImage::fromData(bytes, "PNG").size(), QSize(2480, 3508));
    else if (file.endsWith(QStringLiteral(".html")))
        QCOMPARE(bytes, sheet::webPageOf(test::smallPuzzle(), sheet::SheetKind::Answers));
    else
        QCOMPARE(bytes, sheet::ipuzOf(test::smallPuzzle()));
}

void SheetToolsTest::exportOfAFolderWithoutAPuzzleIsRefused()
{
    const test::TempDataFolder data;
    QTemporaryDir out;
    // The command is in order and the folder has nothing to export: exit 1, and no output file
    // left behind.
    const ToolRun empty = exportTool(data, {out.filePath(QStringLiteral("лист.pdf"))});
    QCOMPARE(empty.exitCode, 1);
    QVERIFY2(empty.err.contains(QStringLiteral("нет записанного кроссворда. Файл не создан.")), qPrintable(empty.err));
    QVERIFY(QDir(out.path()).isEmpty());

    // The folder still has no puzzle, so exit 2 shows that the extension is judged before the
    // folder's content.
    const ToolRun wrongKind = exportTool(data, {out.filePath(QStringLiteral("лист.docx"))});
    QCOMPARE(wrongKind.exitCode, 2);
    QVERIFY(wrongKind.err.startsWith(QStringLiteral("Укажите один файл с расширением .pdf, .png, .html или .ipuz")));
}

void SheetToolsTest::importOfAHandWritten13By13IsWhatOpenShows()
{
    const test::TempDataFolder data;
    QTemporaryDir in;
    const QString path = in.filePath(QStringLiteral("thirteen.ipuz"));
    QVERIFY(writeAll(path, test::fixture(QStringLiteral("thirteen.ipuz"))));

    const ToolRun result = importTool(data, {path});
    QCOMPARE(result.exitCode, 0);
    // A clue with no word in the grid is dropped with a notice; the import still succeeds with
    // exit 0.
    QCOMPARE(result.err, QStringLiteral("Не записаны вопросы: 6 по вертикали (в сетке нет такого слова).\n"));
    QCOMPARE(result.out, QStringLiteral("Кроссворд записан: слов 6, вопросов 6.\n"));
    // A record is the word, its row, its column and its direction, counted from 0, with 1 for
    // across and 2 for down. ТЁЩА 0 5 2 starts at the last letter of ЙОГУРТ and ends in row 3,
    // column 5, on the last letter of ЛАПА. ЮГ 11 12 2 ends in row 12, the last of the 13.
    QCOMPARE(data.storedWords(), (QStringList{QStringLiteral("ЙОГУРТ 0 0 1"), QStringLiteral("ЛАПА 3 2 1"),
                                              QStringLiteral("ЁЖ 12 0 1"), QStringLiteral("ЙОД 0 0 2"),
                                              QStringLiteral("ТЁЩА 0 5 2"), QStringLiteral("ЮГ 11 12 2")}));

    FormState state;
    test::FakeDialogs dialogs;
    solve::cmdOpenDBClick(state, dialogs, data.folder());
    QCOMPARE(dialogs.messages.size(), 0);
    // The clue boxes follow the order of the records above: index 1 is ЛАПА and index 4 is ТЁЩА.
    QCOMPARE(state.txt[1], QStringLiteral("Нога зверя"));
    QCOMPARE(state.txt[4], QStringLiteral("Мать жены"));
    // Row 12, column 1 is the second letter of ЁЖ, so the bottom row has come through as well.
    QCOMPARE(state.Label1[cellIndex(12, 1)].caption, QStringLiteral("Ж"));
    // Index 5 is the sixth and last word, ЮГ.
    QVERIFY(state.lblNum[5].visible);
}

void SheetToolsTest::ownExportImportedAndExportedAgainIsTheSameFile_data()
{
    QTest::addColumn<bool>("full");
    QTest::newRow("small") << false;
    QTest::newRow("100 words, 35 clues") << true;
}

void SheetToolsTest::ownExportImportedAndExportedAgainIsTheSameFile()
{
    QFETCH(bool, full);
    const test::TempDataFolder first;
    // The rows differ in the puzzle stored here and in the notice expected from the import.
    test::storeThroughSave(first.folder(), full ? test::fullGridRecords() : test::smallPuzzleRecords(),
                           full ? test::fullGridClues() : test::smallPuzzleClues());
    QTemporaryDir out;
    const QString exported = out.filePath(QStringLiteral("first.ipuz"));
    QCOMPARE(exportTool(first, {exported}).exitCode, 0);

    // A second folder without a puzzle, so the import needs no --replace and cannot pass on
    // leftovers of the first.
    const test::TempDataFolder second;
    const ToolRun imported = importTool(second, {exported});
    QCOMPARE(imported.exitCode, 0);
    // With 100 words and 64 numbers the last 36 are stored without one. That is a notice and not a
    // refusal, so the exit code is 0.
    QCOMPARE(imported.err, full ? QStringLiteral("Записано слов: 100. Номеров всего 64, поэтому слова, начиная с "
                                                 "65-го, записаны без номера.\n")
                                : QString());
    // The order of the records is compared too, since clues are matched to words by place.
    QCOMPARE(second.storedWords(), first.storedWords());
    const QString again = out.filePath(QStringLiteral("second.ipuz"));
    QCOMPARE(exportTool(second, {again}).exitCode, 0);
    // Byte for byte: the second export must bring back all that the first one wrote, clues and
    // their order included.
    QCOMPARE(readAll(again), readAll(exported));
}

void SheetToolsTest::refusedImportsLeaveTheFolderByteForByte_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("folderHoldsAPuzzle");
    QTest::addColumn<QString>("message");
    // Most rows spoil one thing in this good puzzle. replace() edits in place, so each row works
    // on a copy. The searched text must match the fixture exactly, spaces included; if it did not,
    // the puzzle would stay good, be imported, and fail the row.
    const QByteArray good = test::fixture(QStringLiteral("small_puzzle.ipuz"));
    QTest::newRow("not ipuz") << QByteArray("%PDF-1.4") << false << QStringLiteral("не является кроссвордом ipuz");
    QTest::newRow("not a crossword") << QByteArray(good).replace("crossword#1", "sudoku#1") << false
                                     << QStringLiteral("Файл ipuz не является кроссвордом");
    // The declared size alone changes and the cells stay 3 × 3, so the refusal has to come from
    // the size.
    QTest::newRow("16 × 16") << QByteArray(good).replace("\"width\": 3, \"height\": 3", "\"width\": 16, \"height\": 16")
                             << false << QStringLiteral("Сетка кроссворда 16 × 16 больше");
    // The Cyrillic Р that ends ТИР, row 3 and column 3, becomes the Latin letter that looks the
    // same.
    QTest::newRow("a Latin letter") << QByteArray(good).replace("\"Р\"", "\"P\"") << false
                                    << QStringLiteral("строка 3, столбец 3) стоит «P»");
    // Бог грома is the clue of ТОР, which is number 2 down: number 1 is taken by the corner cell
    // where КОТ and КИТ start.
    QTest::newRow("a clue not in Windows-1251")
        << QByteArray(good).replace("Бог грома", "Бог грома ☂") << false
        << QStringLiteral("Вопрос 2 по вертикали нельзя записать в файл вопросов");
    // The message counts characters: 32768 letters я, which take 65536 bytes in UTF-8.
    QTest::newRow("a clue longer than its box")
        << QByteArray(good).replace("Бог грома", QString(32768, u'я').toUtf8()) << false
        << QStringLiteral("Вопрос 2 по вертикали не помещается в поле для вопроса: число знаков в нём 32768");
    // Two rows become blocks and the third becomes null cells, so not one letter is left and the
    // grid is still 3 × 3.
    QTest::newRow("no word") << QByteArray(good).replace("[\"К\", \"О\", \"Т\"]", "[\"#\", \"#\", \"#\"]")
                                                .replace("[\"И\", \"#\", \"О\"]", "[\"#\", \"#\", \"#\"]")
                                                .replace("[\"Т\", \"И\", \"Р\"]", "[null, null, null]")
                             << false << QStringLiteral("нет ни одного слова");
    // The file is untouched here; the puzzle already in the folder is the reason for the refusal.
    QTest::newRow("a stored puzzle, no --replace") << good << true << QStringLiteral("уже записан кроссворд");
}

void SheetToolsTest::refusedImportsLeaveTheFolderByteForByte()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, folderHoldsAPuzzle);
    QFETCH(QString, message);
    QTemporaryDir in;
    const QString path = in.filePath(QStringLiteral("кроссворд.ipuz"));
    QVERIFY(writeAll(path, file));
    // refusalFault makes the data folder itself and hands it to the lambda, which adds the path of
    // the input.
    const QString fault = test::refusalFault(folderHoldsAPuzzle, message,
                                             [&path](const test::TempDataFolder &data) { return importTool(data, {path}); });
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void SheetToolsTest::replaceStoresOverTheStoredPuzzle()
{
    const test::TempDataFolder data;
    // The old puzzle has 100 words, far more than the new one, so records left over from it would
    // show in the list below.
    test::storeThroughSave(data.folder(), test::fullGridRecords(), test::fullGridClues());
    QTemporaryDir in;
    const QString path = in.filePath(QStringLiteral("small.ipuz"));
    QVERIFY(writeAll(path, test::fixture(QStringLiteral("small_puzzle.ipuz"))));

    QCOMPARE(importTool(data, {QStringLiteral("--replace"), path}).exitCode, 0);
    // Exactly the four new words: the old records are replaced and not added to.
    QCOMPARE(data.storedWords(), (QStringList{QStringLiteral("КОТ 0 0 1"), QStringLiteral("ТИР 2 0 1"),
                                              QStringLiteral("КИТ 0 0 2"), QStringLiteral("ТОР 0 2 2")}));
}

void SheetToolsTest::importIntoANewFolderLaysDownTheEmptyWordTableFirst_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("exists");
    QTest::newRow("an empty folder") << QStringLiteral("пустая") << true;
    // Two levels are missing, so the tool has to make the parent folder as well.
    QTest::newRow("a folder that does not exist") << QStringLiteral("новая/папка") << false;
}

void SheetToolsTest::importIntoANewFolderLaysDownTheEmptyWordTableFirst()
{
    QFETCH(QString, folder);
    QFETCH(bool, exists);
    QTemporaryDir work;
    // The folder is named here but not made; the row decides whether it exists before the tool
    // runs.
    const storage::DataFolder data{work.filePath(folder)};
    if (exists)
        QVERIFY(QDir().mkpath(data.path));
    const QString path = work.filePath(QStringLiteral("small.ipuz"));
    QVERIFY(writeAll(path, test::fixture(QStringLiteral("small_puzzle.ipuz"))));

    const ToolRun result = test::runTool(QStringLiteral(KROSSVORD_IMPORT_TOOL), {QStringLiteral("--folder"), data.path, path});
    QCOMPARE(result.exitCode, 0);
    // One of the four words has no clue, and that alone calls for no notice.
    QCOMPARE(result.err, QString());
    QCOMPARE(result.out, QStringLiteral("Кроссворд записан: слов 4, вопросов 3.\n"));

    FormState state;
    test::FakeDialogs dialogs;
    // Opening without a message shows that the import left a complete data folder, not just the
    // records of the words.
    solve::cmdOpenDBClick(state, dialogs, data);
    QCOMPARE(dialogs.messages.size(), 0);
    QCOMPARE(state.Label1[cellIndex(2, 2)].caption, QStringLiteral("Р"));
    QCOMPARE(state.txt[0], QStringLiteral("Домашнее животное"));
    // ТОР is the fourth word and there are three clues. The word without one keeps its place,
    // otherwise this clue would have moved up a box.
    QCOMPARE(state.txt[3], QStringLiteral("Бог грома"));
}

void SheetToolsTest::aRefusedImportIntoANewFolderMakesNothing()
{
    QTemporaryDir work;
    const QString path = work.filePath(QStringLiteral("sudoku.ipuz"));
    // Nothing but the kind of puzzle changes, so the file is still well formed and is refused for
    // what it is.
    QVERIFY(writeAll(path, QByteArray(test::fixture(QStringLiteral("small_puzzle.ipuz"))).replace("crossword#1", "sudoku#1")));
    const QString missing = work.filePath(QStringLiteral("новая"));
    const ToolRun refused = test::runTool(QStringLiteral(KROSSVORD_IMPORT_TOOL), {QStringLiteral("--folder"), missing, path});
    QCOMPARE(refused.exitCode, 1);
    QVERIFY2(refused.err.contains(QStringLiteral("Файл ipuz не является кроссвордом")), qPrintable(refused.err));
    // The folder may be made only once the puzzle has been accepted.
    QVERIFY(!QFileInfo::exists(missing));

    // A file where the folder should be stays as it was.
    const QString file = work.filePath(QStringLiteral("файл"));
    QVERIFY(writeAll(file, "не папка"));
    // The good puzzle overwrites the spoiled one, so the folder is now the sole reason to refuse.
    QVERIFY(writeAll(path, test::fixture(QStringLiteral("small_puzzle.ipuz"))));
    const ToolRun notAFolder = test::runTool(QStringLiteral(KROSSVORD_IMPORT_TOOL), {QStringLiteral("--folder"), file, path});
    QCOMPARE(notAFolder.exitCode, 1);
    QVERIFY2(notAFolder.err.startsWith(QStringLiteral("%1 не папка.").arg(file)), qPrintable(notAFolder.err));
    // The refusal must not empty or replace the file that stands where the folder was named.
    QCOMPARE(readAll(file), QByteArray("не папка"));
}

void SheetToolsTest::pngExportWritesOnePictureAPageAndNamesEveryFile()
{
    const test::TempDataFolder data;
    // The full grid with its clues fills two pages; the small puzzle would not show the naming of
    // a second file.
    test::storeThroughSave(data.folder(), test::fullGridRecords(), test::fullGridClues());
    QTemporaryDir out;
    const ToolRun result = exportTool(data, {out.filePath(QStringLiteral("лист.png"))});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.err, QString());
    // The report gives paths with native separators, so the expected text is converted as well.
    const QString first = QDir::toNativeSeparators(out.filePath(QStringLiteral("лист.png")));
    // The first page keeps the name asked for, and the second gets its number before the
    // extension.
    const QString second = QDir::toNativeSeparators(out.filePath(QStringLiteral("лист-2.png")));
    QCOMPARE(result.out, QStringLiteral("Кроссворд выведен в файлы %1, %2.\n").arg(first, second));
    // Sorted by name, лист-2.png comes first, because the hyphen has a lower code than the dot.
    // The whole list is compared, so a stray third file would fail.
    QCOMPARE(QDir(out.path()).entryList(QDir::Files, QDir::Name),
             (QStringList{QStringLiteral("лист-2.png"), QStringLiteral("лист.png")}));
    for (const QString &path : {first, second}) {
        const QImage page(path, "PNG");
        QCOMPARE(page.size(), QSize(2480, 3508));
        QCOMPARE(page.format(), QImage::Format_Grayscale8);
    }
}

void SheetToolsTest::importRefusesAnInputThatIsNoFileWithoutWaiting_data()
{
    QTest::addColumn<QString>("kind");
    // The rows come from the helper's list, so a kind added there is tried here without a change.
    for (const QString &kind : test::nonRegularKinds())
        QTest::newRow(qPrintable(kind)) << kind;
}

// A pipe with no writer would hold the tool for ever.
void SheetToolsTest::importRefusesAnInputThatIsNoFileWithoutWaiting()
{
    QFETCH(QString, kind);
    const test::TempDataFolder data;
    // The folder is empty of puzzles; the refusal must not lay down even an empty table in it.
    const test::FolderFiles before = data.files();
    QTemporaryDir in;
    const QString path = in.filePath(QStringLiteral("кроссворд.ipuz"));
    // A thing of the given kind stands under an ordinary .ipuz name, so the name gives no hint of
    // it.
    QVERIFY(test::plantNonRegular(kind, path));

    const ToolRun result = importTool(data, {path});
    QCOMPARE(result.exitCode, 1);
    // Only the start is compared; shownKind gives the words by which the message names the kind.
    QVERIFY2(result.err.startsWith(
                 QStringLiteral("Вместо файла %1 находится %2.").arg(test::nativePath(path), test::shownKind(kind))),
             qPrintable(result.err));
    QVERIFY(data.files() == before);
}

void SheetToolsTest::exportRefusesAnOutputThatIsNoFileAndLeavesIt_data()
{
    QTest::addColumn<QString>("kind");
    for (const QString &kind : test::nonRegularKinds())
        QTest::newRow(qPrintable(kind)) << kind;
}

void SheetToolsTest::exportRefusesAnOutputThatIsNoFileAndLeavesIt()
{
    QFETCH(QString, kind);
    const test::TempDataFolder data;
    test::storeThroughSave(data.folder(), test::smallPuzzleRecords(), test::smallPuzzleClues());
    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("кроссворд.ipuz"));
    QVERIFY(test::plantNonRegular(kind, path));
    // QDir::System is needed for pipes and the like, which entryList otherwise leaves out. The
    // same filters are used after the run.
    const QStringList entries = QDir(out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);

    const ToolRun result = exportTool(data, {path});
    QCOMPARE(result.exitCode, 1);
    // Compared whole, unlike the import's message, so nothing may follow the last sentence.
    QCOMPARE(result.err, QStringLiteral("Вместо файла %1 находится %2. Файл не записан.\n")
                             .arg(test::nativePath(path), test::shownKind(kind)));
    QCOMPARE(QDir(out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), entries);
    // The list of names would look the same if the tool had put a regular file in its place, so
    // the kind is checked as well.
    QVERIFY(QFileInfo(path).exists() && !QFileInfo(path).isFile());
}

void SheetToolsTest::exportWritesThroughALinkToAFile()
{
    const test::TempDataFolder data;
    test::storeThroughSave(data.folder(), test::smallPuzzleRecords(), test::smallPuzzleClues());
    QTemporaryDir out;
    const QString target = out.filePath(QStringLiteral("target.ipuz"));
    const QString link = out.filePath(QStringLiteral("кроссворд.ipuz"));
    // The old content makes sure that the new bytes were written over an existing file.
    QVERIFY(writeAll(target, "old"));
    QVERIFY(QFile::link(target, link));

    const ToolRun result = exportTool(data, {link});
    QCOMPARE(result.exitCode, 0);
    // Replacing the path by a new file would have turned the link into a regular file and left the
    // target at "old".
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(readAll(target), sheet::ipuzOf(test::smallPuzzle()));
}

// The grid of one puzzle with the clues of another is never written.
void SheetToolsTest::exportOfCluesThatBelongToOtherWordsWritesNothing()
{
    const test::TempDataFolder data;
    test::storeThroughSave(data.folder(), test::smallPuzzleRecords(), test::smallPuzzleClues());
    // Only the clue file is exchanged. The records of the small puzzle stay as they were stored,
    // so the mismatch between the two is what the export must notice.
    data.writeClueFile("\xc4\xf0\xf3\xe3\xee\xe9\r\n\r\n");  // "Другой"
    QTemporaryDir out;

    const ToolRun result = exportTool(data, {out.filePath(QStringLiteral("кроссворд.ipuz"))});
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.err.contains(QStringLiteral("записаны не вместе со словами")), qPrintable(result.err));
    // The cause comes first, and this closing sentence tells the user that there is no output.
    QVERIFY(result.err.endsWith(QStringLiteral(" Файл не создан.\n")));
    QVERIFY(QDir(out.path()).isEmpty());
}

// A sheet of empty clues is no copy of the stored puzzle.
void SheetToolsTest::exportRefusesAClueFileThatOpenRefusesWithOpensMessage()
{
    const test::TempDataFolder data;
    test::storeThroughSave(data.folder(), test::smallPuzzleRecords(), test::smallPuzzleClues());
    // One byte past the limit, so the refusal is tested right at its edge.
    data.writeClueFile(QByteArray(storage::kClueFileLimit + 1, 'x'));
    FormState state;
    test::FakeDialogs dialogs;
    solve::cmdOpenDBClick(state, dialogs, data.folder());
    // Exactly one message is required before front() is called on the list.
    QCOMPARE(dialogs.messages.size(), 1);
    // The expected text is taken from the open command itself, so a change of its wording needs no
    // change here, but the two must stay the same.
    const QString opensMessage = dialogs.messages.front().text;
    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("кроссворд.ipuz"));

    const ToolRun result = exportTool(data, {path});
    QCOMPARE(result.exitCode, 1);
    // The export adds its closing sentence and nothing else to the message of open.
    QCOMPARE(result.err, opensMessage + QStringLiteral(" Файл не создан.\n"));
    QCOMPARE(result.out, QString());
    QVERIFY(QDir(out.path()).isEmpty());
}

QTEST_MAIN(SheetToolsTest)
#include "tst_sheettools.moc"
