// SPDX-License-Identifier: GPL-3.0-or-later
// Every file the tools write, on a disk that takes no more bytes: each tool says why in Russian,
// exits 1 and leaves every file in the folder byte for byte, the one it meant to replace included.

#include "MountedFolder.h"
#include "SheetFixtures.h"
#include "support/FileState.h"
#include "support/ToolProcess.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

using namespace krossvord;
using namespace krossvord::test;

namespace {

// Runs the real command-line tools in a child process, once with the disk filled and once under a
// limit on file size. A Writer value selects the case, and prepare() turns it into a stored
// starting state plus the command to run. The tests then share one order: prepare, take a picture
// of the folder, remove the room, run the tool, and compare the message and the folder with what
// was expected. The last test leaves room for one page of a two-page sheet, to catch a writer that
// replaces its files one at a time.
constexpr qint64 kSmallDisk = 256 * 1024;
// The two-page test leaves one and a half pages of the sheet free, so this disk must hold that
// besides the stored puzzle and the earlier files.
constexpr qint64 kRoomyDisk = 2 * 1024 * 1024;
constexpr qint64 kPage = 4096;
// Smaller than any file written here, so that every first write past it fails.
constexpr qint64 kFileSizeLimit = 32;
// Shared by fillUp(), which creates the file, and everyFile(), which skips it because it appears
// only after the first picture is taken.
const QString kFiller = QStringLiteral("filler");
const QByteArray kEarlier = QByteArrayLiteral("the file written before\n");

// The PDF comes in two sizes because the failure surfaces at different moments: a small one can
// sit in the buffer until it is flushed, while a larger one meets the full disk in the middle of
// writing.
enum class Writer { Ipuz, PdfUnder16KiB, PdfOver16KiB, PngPages, Settings, ClueFile, Dictionary };

// How a writer is run, and the file its message must name.
struct WriterRun {
    QString tool;
    QStringList arguments;
    // Passed to the tool's standard input; only the password tool is given any.
    QByteArray input;
    QString namedFile;
};

// A file the test lays down before the writer runs; the test proves nothing without it.
void plant(const QString &path, const QByteArray &bytes)
{
    // A QVERIFY here would return from this helper alone and let the test carry on, so a failure
    // ends the whole program instead.
    if (!writeFile(path, bytes))
        qFatal("%s not written", qPrintable(path));
}

QStringList exportArguments(const TempDataFolder &data, const QStringList &options)
{
    return QStringList{QStringLiteral("--folder"), data.path()} + options;
}

// Lays down what stood before: the stored puzzle, and earlier files at every name the writer writes.
WriterRun prepare(Writer writer, const TempDataFolder &data, const QTemporaryDir &input)
{
    const QString exportTool = QStringLiteral(KROSSVORD_EXPORT_TOOL);
    // The output lies inside the data folder, so it falls on the limited disk and into the picture
    // everyFile() takes. The extension alone tells the export tool which format to write.
    const QString out = data.path() + QStringLiteral("/лист");
    switch (writer) {
    case Writer::Ipuz:
        storeThroughSave(data.folder(), smallPuzzleRecords(), smallPuzzleClues());
        plant(out + QStringLiteral(".ipuz"), kEarlier);
        return {exportTool, exportArguments(data, {out + QStringLiteral(".ipuz")}), {}, out + QStringLiteral(".ipuz")};
    case Writer::PdfUnder16KiB:  // one that fits Qt's write buffer whole
        storeThroughSave(data.folder(), smallPuzzleRecords(), {});
        plant(out + QStringLiteral(".pdf"), kEarlier);
        return {exportTool, exportArguments(data, {out + QStringLiteral(".pdf")}), {}, out + QStringLiteral(".pdf")};
    case Writer::PdfOver16KiB:
        storeThroughSave(data.folder(), fullGridRecords(), fullGridClues());
        plant(out + QStringLiteral(".pdf"), kEarlier);
        return {exportTool, exportArguments(data, {out + QStringLiteral(".pdf")}), {}, out + QStringLiteral(".pdf")};
    case Writer::PngPages:
        storeThroughSave(data.folder(), fullGridRecords(), fullGridClues());
        plant(out + QStringLiteral(".png"), kEarlier);
        // The second page takes the first one's name with "-2" before the extension. Both names
        // need an earlier file, or the replacement of one of them would go unnoticed.
        plant(out + QStringLiteral("-2.png"), kEarlier);
        return {exportTool, exportArguments(data, {QStringLiteral("--answers"), out + QStringLiteral(".png")}), {},
                out + QStringLiteral(".png")};
    case Writer::Settings: {
        const QString settings = data.folder().settingsPath();
        const QString passwordTool = QStringLiteral(KROSSVORD_PASSWORD_TOOL);
        const QStringList arguments{QStringLiteral("--stdin"), QStringLiteral("--settings"), settings};
        // This run happens while there is still room and creates the settings file that the second
        // password must fail to replace. Both runs take the same arguments and differ only in
        // their standard input.
        if (runTool(passwordTool, arguments, "первый\n").exitCode != 0)
            qFatal("the first password not set");
        return {passwordTool, arguments, "второй\n", settings};
    }
    case Writer::ClueFile: {
        storeThroughSave(data.folder(), smallPuzzleRecords(), smallPuzzleClues());
        // The source file stays in the input folder, away from the disk to be filled, so that only
        // the writing can fail and not the reading.
        const QString ipuz = input.filePath(QStringLiteral("thirteen.ipuz"));
        plant(ipuz, fixture(QStringLiteral("thirteen.ipuz")));
        return {QStringLiteral(KROSSVORD_IMPORT_TOOL),
                {QStringLiteral("--folder"), data.path(), QStringLiteral("--replace"), ipuz}, {},
                data.folder().clueFilePath()};
    }
    case Writer::Dictionary: {  // from a dictionary without a word: the supplement's words alone
        const QString dic = input.filePath(QStringLiteral("ru_RU.dic"));
        const QString aff = input.filePath(QStringLiteral("ru_RU.aff"));
        const QString noSource = input.filePath(QStringLiteral("empty.txt"));
        // A .dic file begins with its word count, so this is a well-formed dictionary of zero
        // words.
        plant(dic, "0\n");
        plant(aff, {});
        // One empty file serves both as the recognised words and as the thesaurus.
        plant(noSource, {});
        const QString list = data.path() + QStringLiteral("/krossvord-words.txt");
        plant(list, kEarlier);
        return {QStringLiteral(KROSSVORD_DERIVE_NOUNS),
                {QStringLiteral("--dic"), dic, QStringLiteral("--aff"), aff, QStringLiteral("--supplement"),
                 QStringLiteral(KROSSVORD_WORDS_DATA "/supplement.txt"), QStringLiteral("--recognised"), noSource,
                 QStringLiteral("--thesaurus"), noSource, QStringLiteral("--anchors"),
                 QStringLiteral(KROSSVORD_WORDS_DATA "/anchors.txt"), QStringLiteral("--notice"),
                 QStringLiteral(KROSSVORD_WORDS_DATA "/hunspell-ru-notice.txt"), QStringLiteral("--output"), list},
                {},
                list};
    }
    }
    return {};
}

void addWriterRows()
{
    // The column name must stay the same as the variable in both tests' QFETCH, which looks the
    // value up by that name.
    QTest::addColumn<Writer>("writer");
    QTest::newRow("ipuz") << Writer::Ipuz;
    QTest::newRow("PDF under 16 KiB") << Writer::PdfUnder16KiB;
    QTest::newRow("PDF over 16 KiB") << Writer::PdfOver16KiB;
    QTest::newRow("PNG of two pages") << Writer::PngPages;
    QTest::newRow("settings") << Writer::Settings;
    QTest::newRow("clue file") << Writer::ClueFile;
    QTest::newRow("dictionary of the build") << Writer::Dictionary;
}

// Every entry of the folder with its bytes, the filler left out.
QMap<QString, QByteArray> everyFile(const QString &folder)
{
    // The map is ordered by name, so two pictures compare equal whatever order the folder is
    // listed in. Hidden entries are included, so a temporary file left behind by a tool shows up
    // as a difference.
    QMap<QString, QByteArray> files;
    for (const QString &name : QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        if (name != kFiller)
            files.insert(name, fileState(folder + u'/' + name));
    }
    return files;
}

// What is wrong with the run of a writer that could not write, or empty when nothing is.
QString refusalFault(const ToolRun &run, const WriterRun &writer, const QString &reason)
{
    // The checks stop at the first fault. The exit code comes first, and its text carries both
    // output streams, since a tool that crashed or succeeded would make the later checks
    // misleading.
    if (run.exitCode != 1)
        return QStringLiteral("exit code %1, not 1; said: %2%3").arg(run.exitCode).arg(run.out, run.err);
    // Path and reason must stand together as "path: reason"; a message that names the right file
    // but gives another cause is a fault.
    const QString named = QStringLiteral("%1: %2").arg(nativePath(writer.namedFile), reason);
    if (!run.err.contains(named))
        return QStringLiteral("no «%1» in: %2").arg(named, run.err);
    if (!run.out.isEmpty())
        return QStringLiteral("standard output: %1").arg(run.out);
    return {};
}

}  // namespace

// The macro specialises a Qt template, so it has to stand outside the unnamed namespace that holds
// Writer.
Q_DECLARE_METATYPE(Writer)

class FullDiskTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyWriterRefusesAFullDiskAndLeavesEveryFile_data();
    void everyWriterRefusesAFullDiskAndLeavesEveryFile();
    void everyWriterRefusesAFileSizeLimitAndLeavesEveryFile_data();
    void everyWriterRefusesAFileSizeLimitAndLeavesEveryFile();
    void pagesWithRoomForTheFirstAloneAreReplacedNoneOfThem();
};

void FullDiskTest::everyWriterRefusesAFullDiskAndLeavesEveryFile_data()
{
    addWriterRows();
}

void FullDiskTest::everyWriterRefusesAFullDiskAndLeavesEveryFile()
{
    QFETCH(Writer, writer);
    MountedFolder mounted(kSmallDisk);
    if (!mounted.mount.isMounted())
        QSKIP(qPrintable(QStringLiteral("no small disk to fill: ") + mounted.mount.failure()));
    const QTemporaryDir input;
    const WriterRun run = prepare(writer, mounted.folder, input);
    const QMap<QString, QByteArray> before = everyFile(mounted.folder.path());
    // Filling comes last: prepare() itself has to store a puzzle and plant files, and would abort
    // on a full disk.
    QVERIFY(mounted.mount.fillUp(kFiller, 0));

    const ToolRun result = runTool(run.tool, run.arguments, run.input);
    const QString fault = refusalFault(result, run, QStringLiteral("на диске нет места"));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QCOMPARE(everyFile(mounted.folder.path()), before);
}

void FullDiskTest::everyWriterRefusesAFileSizeLimitAndLeavesEveryFile_data()
{
    addWriterRows();
}

void FullDiskTest::everyWriterRefusesAFileSizeLimitAndLeavesEveryFile()
{
    QFETCH(Writer, writer);
    const TempDataFolder data;
    const QTemporaryDir input;
    const WriterRun run = prepare(writer, data, input);
    const QMap<QString, QByteArray> before = everyFile(data.path());

    // The limit applies to this run alone; prepare() has already written its files without it. No
    // mount is needed, so this test also runs where the full-disk one is skipped.
    const ToolRun result = runToolWithFileSizeLimit(run.tool, run.arguments, kFileSizeLimit, run.input);
    const QString fault = refusalFault(result, run, QStringLiteral("файл больше, чем система разрешает записать"));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QCOMPARE(everyFile(data.path()), before);
}

// A sheet's pages belong together: a new first page beside an old second one is no sheet.
void FullDiskTest::pagesWithRoomForTheFirstAloneAreReplacedNoneOfThem()
{
    MountedFolder mounted(kRoomyDisk);
    if (!mounted.mount.isMounted())
        QSKIP(qPrintable(QStringLiteral("no small disk to fill: ") + mounted.mount.failure()));
    const QTemporaryDir input;
    WriterRun run = prepare(Writer::PngPages, mounted.folder, input);
    // The first page has room, so the message must name the second. This replaces the name
    // prepare() filled in.
    run.namedFile = mounted.folder.path() + QStringLiteral("/лист-2.png");
    const QTemporaryDir elsewhere;
    const QString freely = elsewhere.filePath(QStringLiteral("лист.png"));
    // A trial run into another folder, with the same puzzle and options, shows how large the two
    // pages will be.
    QCOMPARE(runTool(run.tool, exportArguments(mounted.folder, {QStringLiteral("--answers"), freely})).exitCode, 0);
    const qint64 first = QFileInfo(freely).size();
    const qint64 second = QFileInfo(elsewhere.filePath(QStringLiteral("лист-2.png"))).size();
    // Half of the second page must exceed one disk page of 4096 bytes, so that rounding to whole
    // pages cannot change the outcome. With pages of 20000 and 12000 bytes, 26000 are left free:
    // the first fits with 6000 over, and the second lacks 6000.
    QVERIFY(second > 2 * kPage);
    const QMap<QString, QByteArray> before = everyFile(mounted.folder.path());
    QVERIFY(mounted.mount.fillUp(kFiller, first + second / 2));

    const QString fault = refusalFault(runTool(run.tool, run.arguments), run, QStringLiteral("на диске нет места"));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QCOMPARE(everyFile(mounted.folder.path()), before);
}

QTEST_GUILESS_MAIN(FullDiskTest)
#include "tst_fulldisk.moc"
