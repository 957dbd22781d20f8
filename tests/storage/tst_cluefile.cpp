// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/ClueFile.h"
#include "support/FileState.h"
#include "support/NonRegularFiles.h"
#include "support/WithoutRoot.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace krossvord;
using namespace krossvord::storage;
using krossvord::test::fileState;
using krossvord::test::nativePath;
using krossvord::test::nonRegularKinds;
using krossvord::test::plantNonRegular;
using krossvord::test::shownKind;
using krossvord::test::runWithoutRoot;
using krossvord::test::writeFile;

using Lines = std::vector<QString>;

namespace {

// Box texts from "index=text" entries; the boxes not named are empty.
ClueTexts boxes(const QStringList &entries)
{
    ClueTexts clues;
    for (const QString &entry : entries) {
        // The text starts after the first '=' and may hold more of them. An entry must begin with
        // its box number: toInt() gives 0 for anything else, and the text would land in box 0.
        const qsizetype equals = entry.indexOf(u'=');
        clues[entry.left(equals).toInt()] = entry.mid(equals + 1);
    }
    return clues;
}

QStringList allBoxesFilled()
{
    QStringList entries;
    for (int box = 0; box < kClueCount; ++box)
        entries.append(QStringLiteral("%1=В%2").arg(box).arg(box + 1));
    return entries;
}

}  // namespace

// Failure output for decoded lines.
char *toString(const std::optional<Lines> &lines)
{
    // Kept apart from a list with no lines, which prints as an empty string, so a refused file and
    // an empty one look different in a failure.
    if (!lines)
        return qstrdup("no text");
    QStringList quoted;
    // A line may be as long as the longest clue, so its first 40 characters have to do.
    for (const QString &line : *lines)
        quoted.append(u'"' + line.left(40) + u'"');
    // QTest releases the returned text with delete[], which matches what qstrdup allocates.
    return qstrdup(quoted.join(QStringLiteral(", ")).toUtf8());
}

// Lets the column of expected lines hold "no text" as well as a list.
Q_DECLARE_METATYPE(std::optional<Lines>)

// The clue file: exact Windows-1251 bytes with CR LF, any line end read back, and a file that
// is replaced whole or not at all.
class ClueFileTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();

    void boxesGiveExactBytesAndComeBack_data();
    void boxesGiveExactBytesAndComeBack();
    void clueTheFileCannotHoldIsRefused_data();
    void clueTheFileCannotHoldIsRefused();
    void handEditedFileIsSplitIntoLines_data();
    void handEditedFileIsSplitIntoLines();

    void readerTakesAFileUpToTheLimitWholeAndRefusesALargerOneWithItsSize_data();
    void readerTakesAFileUpToTheLimitWholeAndRefusesALargerOneWithItsSize();
    void readerRefusesALineLongerThanAClue_data();
    void readerRefusesALineLongerThanAClue();
    void readerReportsAFileThatIsNotThere_data();
    void readerReportsAFileThatIsNotThere();
    void readerReportsAFileItMayNotRead();

    void commitReplacesTheOldFileWhole();
    void oldFileStaysWholeWhenCommitNeverHappens();
    void writerReportsAFolderUnderTheFilesName();
    void writerReportsWhatMayNotBeWritten_data();
    void writerReportsWhatMayNotBeWritten();

private:
    QString clueFilePath() const { return dir_->filePath(QStringLiteral("Tasks.db")); }

    // Renewed by init() before each test row, so files and permissions left by one row do not
    // reach the next.
    std::unique_ptr<QTemporaryDir> dir_;
};

void ClueFileTest::init()
{
    // Replacing the pointer destroys the previous folder object, which removes that folder with
    // its contents.
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void ClueFileTest::boxesGiveExactBytesAndComeBack_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Lines>("lines");

    // Even without a clue the file holds one empty line, so it is never zero bytes long.
    QTest::newRow("all boxes empty") << QStringList{} << QByteArray("\r\n") << Lines{{}};
    // Lines run up to the last filled box, and one empty line closes the file. Reading gives that
    // closing line back, hence a third line for two clues.
    QTest::newRow("boxes without a gap")
        << QStringList{"0=A", "1=B"} << QByteArray("A\r\nB\r\n\r\n") << Lines{"A", "B", ""};
    QTest::newRow("a gap keeps the later clue's number")
        << QStringList{"0=A", "2=B"} << QByteArray("A\r\n\r\nB\r\n\r\n") << Lines{"A", "", "B", ""};
    // 34 empty lines stand for boxes 0 to 33, then come box 34 and the closing empty line: 36
    // lines, as many as with all boxes filled.
    Lines lastBoxLines(34);
    lastBoxLines.push_back(QStringLiteral("Я"));
    lastBoxLines.push_back({});
    QTest::newRow("only the last box") << QStringList{QStringLiteral("34=Я")}
                                       << QByteArray("\r\n").repeated(34) + "\xdf\r\n\r\n" << lastBoxLines;
    QTest::newRow("the longest clue") << QStringList{QStringLiteral("0=") + QString(kLongestClue, u'Ж')}
                                      << QByteArray(kLongestClue, '\xc6') + "\r\n\r\n"
                                      << Lines{QString(kLongestClue, u'Ж'), {}};
    // Spaces are neither trimmed nor taken for an empty box.
    QTest::newRow("spaces only are a clue") << QStringList{"0=   "} << QByteArray("   \r\n\r\n") << Lines{"   ", ""};
    QTest::newRow("Cyrillic") << QStringList{QStringLiteral("0=Столица России")}
                              << QByteArray("\xd1\xf2\xee\xeb\xe8\xf6\xe0 \xd0\xee\xf1\xf1\xe8\xe8\r\n\r\n")
                              << Lines{QStringLiteral("Столица России"), {}};
    // In Windows-1251 Ё and ё are 0xA8 and 0xB8, outside the unbroken run from 0xC0 to 0xFF that
    // holds the other Russian letters.
    QTest::newRow("Ё and ё") << QStringList{QStringLiteral("1=Ёлка и ёж")}
                             << QByteArray("\r\n\xa8\xeb\xea\xe0 \xe8 \xb8\xe6\r\n\r\n")
                             << Lines{{}, QStringLiteral("Ёлка и ёж"), {}};

    QByteArray full;
    Lines fullLines;
    for (int box = 0; box < kClueCount; ++box) {
        // 0xC2 is the Cyrillic В of Windows-1251, followed by the number in ASCII digits, so the
        // bytes are built apart from the encoder under test.
        full += "\xc2" + QByteArray::number(box + 1) + "\r\n";
        fullLines.push_back(QStringLiteral("В%1").arg(box + 1));
    }
    fullLines.push_back({});
    QTest::newRow("all 35 boxes: 36 lines, the last empty") << allBoxesFilled() << full + "\r\n" << fullLines;
}

void ClueFileTest::boxesGiveExactBytesAndComeBack()
{
    QFETCH(QStringList, entries);
    QFETCH(QByteArray, bytes);
    QFETCH(Lines, lines);

    const ClueTexts clues = boxes(entries);
    // Asked first, because the encoder gives no bytes for clues that hold an unstorable one.
    QCOMPARE(firstUnstorableClue(clues), std::nullopt);
    QCOMPARE(encodeClueFile(clues), bytes);
    QCOMPARE(decodeClueFile(bytes), std::optional<Lines>(lines));
}

void ClueFileTest::clueTheFileCannotHoldIsRefused_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("box");

    QTest::newRow("a letter outside Windows-1251") << QStringList{"0=ok", QStringLiteral("3=Köln")} << 3;
    // The cat takes two UTF-16 units and has no Windows-1251 byte. It stands in the last box, so
    // the search must reach index 34.
    QTest::newRow("a character beyond 16 bits") << QStringList{QStringLiteral("34=🐈")} << 34;
    // A line end inside a clue would be read back as two lines and move the later clues to wrong
    // numbers, so both of its characters are refused.
    QTest::newRow("a line feed") << QStringList{"1=A\nB"} << 1;
    QTest::newRow("a carriage return") << QStringList{"0=A\rB"} << 0;
    // Boxes 5 and 7 are both unstorable; the lower index is the one reported.
    QTest::newRow("the first of two is named") << QStringList{QStringLiteral("5=字"), "7=\r\n"} << 5;
    QTest::newRow("one character longer than a clue")
        << QStringList{QStringLiteral("2=") + QString(kLongestClue + 1, u'Ж')} << 2;
}

void ClueFileTest::clueTheFileCannotHoldIsRefused()
{
    QFETCH(QStringList, entries);
    QFETCH(int, box);

    const ClueTexts clues = boxes(entries);
    QCOMPARE(firstUnstorableClue(clues), std::optional<int>(box));
    // The whole set is refused, not just the bad box. An empty array cannot be mistaken for a
    // file, since even empty boxes give CR LF.
    QCOMPARE(encodeClueFile(clues), QByteArray());
}

void ClueFileTest::handEditedFileIsSplitIntoLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<std::optional<Lines>>("lines");

    // Zero bytes are valid text with no lines, unlike the single empty line that stands for empty
    // boxes.
    QTest::newRow("an empty file has no line") << QByteArray() << std::optional<Lines>(Lines{});
    QTest::newRow("the tail after the final line end is no line")
        << QByteArray("A\r\nB\r\n\r\n") << std::optional<Lines>(Lines{"A", "B", ""});
    QTest::newRow("lone CR") << QByteArray("A\rB\r") << std::optional<Lines>(Lines{"A", "B"});
    QTest::newRow("lone LF") << QByteArray("A\nB\n\n") << std::optional<Lines>(Lines{"A", "B", ""});
    // Only CR directly followed by LF counts as one line end. In the reverse order each ends a
    // line, and an empty line appears between them.
    QTest::newRow("LF CR is two line ends") << QByteArray("A\n\rB") << std::optional<Lines>(Lines{"A", "", "B"});
    QTest::newRow("a last line without a line end")
        << QByteArray("A\r\nB") << std::optional<Lines>(Lines{"A", "B"});
    // 0x98 is the one byte to which Windows-1251 assigns no character; it makes the whole file
    // unreadable as text, not just its line.
    QTest::newRow("0x98 is no text") << QByteArray("A\r\n\x98\r\n") << std::optional<Lines>();
    // The length is given because the constructor would otherwise stop at the NUL and leave only
    // the first line, 3 bytes of the 7.
    QTest::newRow("NUL is no text") << QByteArray("A\r\n\0B\r\n", 7) << std::optional<Lines>();
}

void ClueFileTest::handEditedFileIsSplitIntoLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(std::optional<Lines>, lines);
    QCOMPARE(decodeClueFile(bytes), lines);
}

void ClueFileTest::readerTakesAFileUpToTheLimitWholeAndRefusesALargerOneWithItsSize_data()
{
    QTest::addColumn<qint64>("fileSize");  // lines of the longest clue, the last one shorter
    QTest::newRow("the file just at the limit") << kClueFileLimit;
    QTest::newRow("one byte past the limit") << kClueFileLimit + 1;
    QTest::newRow("a file of 100 MB") << (qint64{100} << 20);
}

void ClueFileTest::readerTakesAFileUpToTheLimitWholeAndRefusesALargerOneWithItsSize()
{
    QFETCH(qint64, fileSize);
    // Lines of the longest clue keep the length of a line from being the reason for a refusal; the
    // size of the file alone decides.
    const QByteArray fullLine = QByteArray(kLongestClue, '\xc0') + "\r\n";
    QByteArray bytes = fullLine.repeated(fileSize / fullLine.size());
    // The rest has no line end. At the limit of 1048576 bytes, 31 full lines of 32769 bytes take
    // 1015839, and the remaining 32737 stay below the 32767 that a clue may have.
    bytes += QByteArray(fileSize - bytes.size(), '\xc0');
    QVERIFY(writeFile(clueFilePath(), bytes));

    const Result<QByteArray> read = readClueFile(clueFilePath());
    // The same file goes through both entry points: readClueFile returns the refusal as an error,
    // readClues as a warning with no bytes.
    const OpenedClues clues = readClues(clueFilePath());
    if (bytes.size() > kClueFileLimit) {
        const QString tooLarge = QStringLiteral("Файл вопросов %1 занимает %2 байт, больше предела в 1 МиБ, и потому "
                                                "не прочитан.")
                                     .arg(nativePath(clueFilePath()))
                                     .arg(bytes.size());
        QVERIFY(!read.ok());
        QCOMPARE(read.error().text, tooLarge);
        QVERIFY(!clues.bytes);
        QCOMPARE(clues.warnings, QStringList{tooLarge});
        return;
    }
    QVERIFY(read.ok());
    QVERIFY(read.value() == bytes);
    QVERIFY(clues.bytes == bytes);
    QVERIFY(clues.warnings.isEmpty());
    const std::optional<Lines> lines = decodeClueFile(read.value());
    QVERIFY(lines);
    // The unfinished tail counts as a line too: 31 full lines and the tail make 32 at the limit.
    QCOMPARE(lines->size(), std::size_t(fileSize / fullLine.size() + 1));
    QCOMPARE(lines->front(), QString(kLongestClue, u'А'));
}

void ClueFileTest::readerRefusesALineLongerThanAClue_data()
{
    QTest::addColumn<QByteArray>("before");  // the lines before the long one
    QTest::addColumn<qsizetype>("length");
    QTest::addColumn<int>("line");  // named in the message; 0: the file is read
    QTest::newRow("the longest clue") << QByteArray() << kLongestClue << 0;
    QTest::newRow("one character more") << QByteArray() << kLongestClue + 1 << 1;
    QTest::newRow("after CR LF, a lone CR and a lone LF, the longest clue")
        << QByteArray("A\r\nB\rC\n") << kLongestClue << 0;
    QTest::newRow("after CR LF, a lone CR and a lone LF, one character more")
        << QByteArray("A\r\nB\rC\n") << kLongestClue + 1 << 4;
}

// Open, the sheet and the export take no clue that the box would cut.
void ClueFileTest::readerRefusesALineLongerThanAClue()
{
    QFETCH(QByteArray, before);
    QFETCH(qsizetype, length);
    QFETCH(int, line);
    // One byte is one character in Windows-1251, so the byte count here is also the clue's length.
    const QByteArray bytes = before + QByteArray(length, '\xc0') + "\r\n\r\n";
    QVERIFY(writeFile(clueFilePath(), bytes));

    const Result<QByteArray> read = readClueFile(clueFilePath());
    const OpenedClues clues = readClues(clueFilePath());
    if (line == 0) {
        QVERIFY(read.ok() && read.value() == bytes);
        QVERIFY(clues.bytes == bytes);
        return;
    }
    const QString message = QStringLiteral("В файле вопросов %1 строка %2 длиннее 32767 знаков, а в поле для вопроса "
                                           "помещается не больше 32767; файл не прочитан.")
                                .arg(nativePath(clueFilePath()))
                                .arg(line);
    QVERIFY(!read.ok());
    QCOMPARE(read.error().text, message);
    // A line that is too long carries the error code named for a file that is too large; the text
    // is what tells the reader which line it was.
    QCOMPARE(read.error().systemError, kClueFileTooLargeError);
    QVERIFY(!clues.bytes);
    QCOMPARE(clues.warnings, QStringList{message});
}

void ClueFileTest::readerReportsAFileThatIsNotThere_data()
{
    QTest::addColumn<QString>("kind");  // empty: nothing under the name
    QTest::addColumn<QString>("message");
    // The path stays as %1 because this function runs before init() has made the row's folder; the
    // test fills it in.
    QTest::newRow("missing") << QString() << QStringLiteral("Файл вопросов %1 не найден.");
    for (const QString &kind : nonRegularKinds())
        QTest::addRow("a %s under its name", qPrintable(kind))
            << kind << QStringLiteral("Вместо файла вопросов %1 находится ") + shownKind(kind) + u'.';
}

// Without waiting on whatever stands there: a pipe with no writer would hold the reader for ever.
// Open shows its general error for all of them.
void ClueFileTest::readerReportsAFileThatIsNotThere()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    if (!kind.isEmpty())
        QVERIFY(plantNonRegular(kind, clueFilePath()));

    const Result<QByteArray> read = readClueFile(clueFilePath());
    QVERIFY(!read.ok());
    QCOMPARE(read.error().text, message.arg(nativePath(clueFilePath())));
    const OpenedClues clues = readClues(clueFilePath());
    // Here readClues gives neither bytes nor a warning, whereas a file refused for its size or a
    // long line does leave a warning.
    QVERIFY(!clues.bytes && clues.warnings.isEmpty());
}

void ClueFileTest::readerReportsAFileItMayNotRead()
{
    QVERIFY(writeFile(clueFilePath(), "A\r\n\r\n"));
    // The file exists but nobody may read it, so the failure must come from opening it and not
    // from a missing name.
    QVERIFY(QFile::setPermissions(clueFilePath(), QFile::WriteOwner));
    // A temporary folder is open to its owner alone. Under root the work runs as another user, who
    // must be able to enter the folder to reach the file at all.
    QVERIFY(QFile::setPermissions(dir_->path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther
                                                    | QFile::ExeOther));

    // The work may run in a child process, so it reports through the returned string; a check made
    // inside it would not fail this test.
    const std::optional<QString> outcome = runWithoutRoot([this] {
        const Result<QByteArray> read = readClueFile(clueFilePath());
        return read.ok() ? QString::fromLatin1(read.value()) : read.error().text;
    });
    // The owner's rights return before the skip and the comparison, since either may leave the
    // function and the folder could then not be emptied.
    QVERIFY(QFile::setPermissions(dir_->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // An empty outcome means the work was not run under suitable rights; it must be ruled out
    // before the value is read.
    if (!outcome)
        QSKIP("root rights cannot be given up here, and root may read any file");
    QCOMPARE(*outcome, QStringLiteral("Не удалось открыть файл вопросов %1.").arg(nativePath(clueFilePath())));
}

void ClueFileTest::commitReplacesTheOldFileWhole()
{
    QVERIFY(writeFile(clueFilePath(), "old\r\n\r\n"));

    ClueFileWriter writer(clueFilePath());
    QCOMPARE(writer.write("new\r\n\r\n"), std::nullopt);
    // Between write and commit the name still leads to the old bytes, so a reader at this moment
    // sees a complete file.
    QCOMPARE(fileState(clueFilePath()), QByteArray("old\r\n\r\n"));
    QCOMPARE(writer.commit(), std::nullopt);
    QCOMPARE(fileState(clueFilePath()), QByteArray("new\r\n\r\n"));
    // The new bytes are kept somewhere until the commit; afterwards no second file may remain
    // beside the real one.
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList{QStringLiteral("Tasks.db")});
}

void ClueFileTest::oldFileStaysWholeWhenCommitNeverHappens()
{
    QVERIFY(writeFile(clueFilePath(), "old\r\n\r\n"));
    {
        // The inner block destroys the writer without a commit, as when a later step of storing
        // fails.
        ClueFileWriter writer(clueFilePath());
        QCOMPARE(writer.write(QByteArray(1 << 20, 'x')), std::nullopt);
    }
    QCOMPARE(fileState(clueFilePath()), QByteArray("old\r\n\r\n"));
    // Hidden files are listed too, so a leftover whose name begins with a dot would also be found.
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Tasks.db")});
}

void ClueFileTest::writerReportsAFolderUnderTheFilesName()
{
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("Tasks.db")));

    ClueFileWriter writer(clueFilePath());
    const MaybeError error = writer.write("A\r\n\r\n");
    QVERIFY(error);
    QCOMPARE(error->text, QStringLiteral("Не удалось записать файл вопросов %1: под этим именем находится папка.")
                              .arg(nativePath(clueFilePath())));
    // A commit after a failed write must report an error as well, so a caller that overlooks the
    // first one is not told of success.
    QVERIFY(writer.commit());
    QVERIFY(QFileInfo(clueFilePath()).isDir());
}

void ClueFileTest::writerReportsWhatMayNotBeWritten_data()
{
    QTest::addColumn<bool>("folderWritable");
    QTest::addColumn<bool>("fileWritable");
    QTest::addColumn<QString>("message");
    // The file's own permissions allow writing, yet the folder's decide here and the message names
    // the folder.
    QTest::newRow("read-only folder")
        << false << true << QStringLiteral("Не удалось записать файл вопросов %1: папка недоступна для записи.");
    // On Unix a writable folder lets a read-only file be replaced by renaming another over it, so
    // the file's own permission has to be respected separately.
    QTest::newRow("read-only file")
        << true << false << QStringLiteral("Не удалось записать файл вопросов %1: файл доступен только для чтения.");
}

void ClueFileTest::writerReportsWhatMayNotBeWritten()
{
    QFETCH(bool, folderWritable);
    QFETCH(bool, fileWritable);
    QFETCH(QString, message);

    // The rights are set for owner and others alike: the work runs as the owner for an ordinary
    // user and as a stranger when root is given up.
    const QFile::Permissions readable = QFile::ReadOwner | QFile::ReadOther;
    const QFile::Permissions writable = QFile::WriteOwner | QFile::WriteOther;
    const QFile::Permissions enterable = QFile::ExeOwner | QFile::ExeOther;
    // The old file is written while the folder still allows it; the restrictions follow.
    QVERIFY(writeFile(clueFilePath(), "old\r\n\r\n"));
    QVERIFY(QFile::setPermissions(clueFilePath(), fileWritable ? readable | writable : readable));
    // The right to enter stays in both cases. Without it the file could not be reached, and the
    // failure would be a different one.
    QVERIFY(QFile::setPermissions(dir_->path(), (folderWritable ? readable | writable : readable) | enterable));

    const std::optional<QString> outcome = runWithoutRoot([this] {
        ClueFileWriter writer(clueFilePath());
        MaybeError error = writer.write("new\r\n\r\n");
        // The commit is tried only after a good write, so the first error is the one returned,
        // whichever step finds it. "written" equals neither expected message.
        if (!error)
            error = writer.commit();
        return error ? error->text : QStringLiteral("written");
    });
    QVERIFY(QFile::setPermissions(dir_->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    if (!outcome)
        QSKIP("root rights cannot be given up here, and root may write anywhere");
    QCOMPARE(*outcome, message.arg(nativePath(clueFilePath())));
    // A refused write must also leave the old clues as they were, byte for byte.
    QCOMPARE(fileState(clueFilePath()), QByteArray("old\r\n\r\n"));
}

QTEST_GUILESS_MAIN(ClueFileTest)

#include "tst_cluefile.moc"
