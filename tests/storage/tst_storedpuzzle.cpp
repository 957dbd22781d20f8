// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/ClueFile.h"
#include "storage/CluePairing.h"
#include "storage/StoredPuzzle.h"
#include "support/FileState.h"
#include "support/SpawnedProgram.h"
#include "support/TempDataFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace krossvord;
using namespace krossvord::storage;
using krossvord::test::fileState;
using krossvord::test::nativePath;
using krossvord::test::kStartTimeoutMs;
using krossvord::test::SpawnedProgram;
using krossvord::test::TempDataFolder;
using krossvord::test::writeFile;

namespace {

using namespace std::chrono_literals;

// The bytes are Windows-1251, one per letter, followed by two line ends: 6 + 4 = 10 bytes here and
// 5 + 4 = 9 in the new clues.
const QByteArray kOldClues = QByteArrayLiteral("\xd1\xf2\xe0\xf0\xfb\xe9\r\n\r\n");  // "Старый"
const QByteArray kNewClues = QByteArrayLiteral("\xcd\xee\xe2\xfb\xe9\r\n\r\n");      // "Новый"
const std::vector<WordRecord> kOldWords{{QStringLiteral("СТАРОЕ"), 0, 0, kAcross}};
// Differs from the old record in each field, so a mix of old and new shows whichever field it
// touches.
const std::vector<WordRecord> kNewWords{{QStringLiteral("НОВОЕ"), 1, 2, kDown}};

// What storing gave, side by side: saved or not, and the problem either way.
struct Storing {
    bool saved = false;
    // May be set even when saved is true: it then carries cluesLater, a problem met although the
    // storing counted as done. Full success therefore takes both checks, saved and no problem.
    MaybeError problem;
};

// The lock is handed over without being acquired, so taking it, and failing when another window
// holds it past the wait, is part of storePuzzle(). It is released when this function returns.
Storing store(const DataFolder &folder, const std::vector<WordRecord> &words, const QByteArray &clueFileBytes,
              std::chrono::milliseconds wait = FolderLock::kWait)
{
    FolderLock lock(folder, wait);
    const Result<Stored> stored = storePuzzle(lock, words, clueFileBytes);
    if (!stored.ok())
        return {false, stored.error()};
    return {true, stored.value().cluesLater};
}

mode_t modeOf(const QString &path)
{
    struct stat status {};
    // The mask drops the file type and keeps the nine permission bits. A failed stat() gives 0,
    // which none of the tests expects, so a missing file fails the comparison. stat() follows
    // links and reports the bits of the target.
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 0777 : 0;
}

// Everything under a folder, each entry with its bytes, so that a folder compares byte for byte.
QStringList contentsOf(const QString &folder)
{
    QStringList contents;
    // System brings in dangling links and pipes, and Hidden brings in names with a leading dot, so
    // a stray entry of any of these kinds changes the result. Links to folders are listed but not
    // entered.
    QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        // Hex keeps arbitrary bytes distinct; turning them into text could make different contents
        // look alike.
        contents.append(path + u'=' + QString::fromLatin1(fileState(path).toHex()));
    }
    // QDirIterator promises no order, so two unsorted lists of the same folder might differ.
    contents.sort();
    return contents;
}

// A folder with the old puzzle stored whole.
struct SavedFolder {
    TempDataFolder folder;

    SavedFolder()
    {
        const Storing stored = store(folder.folder(), kOldWords, kOldClues);
        // A constructor cannot end the test the way QVERIFY does in a test function, so a bad
        // start aborts the program instead of letting the test run on a half-made folder.
        if (!stored.saved || stored.problem)
            qFatal("the old puzzle was not stored: %s", stored.problem ? qPrintable(stored.problem->text) : "");
    }

    const DataFolder &files() const { return folder.folder(); }
    // Derived from the clue file's path by the storage code itself, so the tests look exactly
    // where Save puts its file.
    QString staged() const { return stagedClueFilePath(files().clueFilePath()); }
};

}  // namespace

// Storing and reading the pair of files as one unit: only a new file of Save's own under the
// staged name, the clue file's permission bits and link kept, and no other window in between.
class StoredPuzzleTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void whateverIsAtTheStagedNameIsClearedAwayOrNamedAndTheWorldOutsideStays_data();
    void whateverIsAtTheStagedNameIsClearedAwayOrNamedAndTheWorldOutsideStays();
    void clueFileKeepsItsPermissionBits_data();
    void clueFileKeepsItsPermissionBits();
    void clueFileThatIsALinkIsWrittenThroughToItsTarget();
    void clueFileThatIsALinkToNothingIsRefused();
    void cluesTooLargeForOpenAreRefusedBeforeAnythingChanges();
    void openWhileAnotherWindowHoldsTheFolderWaitsAndLeavesItsStagedFileAlone();
    void readerWaitsForASaveButNotForAnotherReader_data();
    void readerWaitsForASaveButNotForAnotherReader();
    void readerTakesTheStagedFileOfACommittedSaveAndChangesNothing();
    void readerRefusesCluesThatBelongToOtherWords();
};

void StoredPuzzleTest::whateverIsAtTheStagedNameIsClearedAwayOrNamedAndTheWorldOutsideStays_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("saved");
    // A link can be taken off the staged name without touching what it points to, so the three
    // link rows are saved. A real folder may hold someone's files, so Save stops and names it.
    QTest::newRow("a dangling link") << QStringLiteral("dangling link") << true;
    QTest::newRow("a link to a file elsewhere") << QStringLiteral("link to a file") << true;
    QTest::newRow("a link to a folder elsewhere") << QStringLiteral("link to a folder") << true;
    QTest::newRow("a folder") << QStringLiteral("folder") << false;
}

void StoredPuzzleTest::whateverIsAtTheStagedNameIsClearedAwayOrNamedAndTheWorldOutsideStays()
{
    QFETCH(QString, kind);
    QFETCH(bool, saved);
    const SavedFolder puzzle;
    QTemporaryDir outside;
    const QString file = outside.filePath(QStringLiteral("someone's.txt"));
    QVERIFY(writeFile(file, "not the program's"));
    QVERIFY(QDir(outside.path()).mkdir(QStringLiteral("inside")));
    if (kind == QStringLiteral("dangling link"))
        QVERIFY(QFile::link(outside.filePath(QStringLiteral("nothing")), puzzle.staged()));
    else if (kind == QStringLiteral("link to a file"))
        QVERIFY(QFile::link(file, puzzle.staged()));
    else if (kind == QStringLiteral("link to a folder"))
        QVERIFY(QFile::link(outside.filePath(QStringLiteral("inside")), puzzle.staged()));
    else
        QVERIFY(QDir().mkpath(puzzle.staged() + QStringLiteral("/inside")));
    // Taken once the links and their targets are in place, so the comparison after the Save covers
    // just what the Save did.
    const QStringList outsideBefore = contentsOf(outside.path());

    const Storing stored = store(puzzle.files(), kNewWords, kNewClues);

    // Checked ahead of the verdict because it holds for all four rows. Writing through the staged
    // link would overwrite "someone's.txt" or create "nothing" out there.
    QCOMPARE(contentsOf(outside.path()), outsideBefore);
    QCOMPARE(stored.saved, saved);
    if (saved) {
        QVERIFY2(!stored.problem, stored.problem ? qPrintable(stored.problem->text) : "");
        QCOMPARE(fileState(puzzle.files().clueFilePath()), kNewClues);
        // Both questions are needed: exists() follows links, so it says false for a dangling link
        // that is still there.
        QVERIFY(!QFileInfo(puzzle.staged()).isSymLink() && !QFileInfo::exists(puzzle.staged()));
        return;
    }
    QVERIFY(stored.problem);
    QCOMPARE(stored.problem->text, QStringLiteral("Не удалось записать файл вопросов %1: под этим именем находится "
                                                  "папка.")
                                       .arg(nativePath(puzzle.staged())));
    // A refused Save leaves both halves old. Had the words been committed before the folder was
    // found, the table would hold НОВОЕ beside the old clues.
    QCOMPARE(fileState(puzzle.files().clueFilePath()), kOldClues);
    QCOMPARE(puzzle.folder.storedWords(), QStringList{QStringLiteral("СТАРОЕ 0 0 1")});
}

void StoredPuzzleTest::clueFileKeepsItsPermissionBits_data()
{
    QTest::addColumn<int>("mode");
    // A newly made file gets its bits from the umask, commonly 022, which gives 0644. The 0600 and
    // 0640 rows show that the old file's bits are really carried over.
    QTest::newRow("the owner's only") << 0600;
    QTest::newRow("the group may read") << 0640;
    QTest::newRow("all may read") << 0644;
}

void StoredPuzzleTest::clueFileKeepsItsPermissionBits()
{
    QFETCH(int, mode);
    const SavedFolder puzzle;
    QCOMPARE(::chmod(QFile::encodeName(puzzle.files().clueFilePath()).constData(), mode_t(mode)), 0);

    const Storing stored = store(puzzle.files(), kNewWords, kNewClues);

    QVERIFY(stored.saved && !stored.problem);
    QCOMPARE(fileState(puzzle.files().clueFilePath()), kNewClues);
    QCOMPARE(int(modeOf(puzzle.files().clueFilePath())), mode);
}

// As the database engine writes through a link at the database, Save writes through a link the
// user made at the clue file: the link stays, its target gets the clues, with its bits.
void StoredPuzzleTest::clueFileThatIsALinkIsWrittenThroughToItsTarget()
{
    const SavedFolder puzzle;
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(QStringLiteral("clues.txt"));
    // The clue file is moved away first because QFile::link() does not replace an existing name.
    // The folder then holds a link, and the bytes and their bits live elsewhere.
    QVERIFY(QFile::rename(puzzle.files().clueFilePath(), target));
    QCOMPARE(::chmod(QFile::encodeName(target).constData(), 0600), 0);
    QVERIFY(QFile::link(target, puzzle.files().clueFilePath()));

    const Storing stored = store(puzzle.files(), kNewWords, kNewClues);

    QVERIFY2(stored.saved && !stored.problem, stored.problem ? qPrintable(stored.problem->text) : "");
    // Renaming the staged file over the link's own name would replace the link with a regular file
    // and leave the target with the old clues. This check and the comparison of the target's bytes
    // catch that.
    QVERIFY(QFileInfo(puzzle.files().clueFilePath()).isSymLink());
    QCOMPARE(QFileInfo(puzzle.files().clueFilePath()).symLinkTarget(), target);
    QCOMPARE(fileState(target), kNewClues);
    QCOMPARE(int(modeOf(target)), 0600);
    // Any helper file Save needed beside the target must be gone again.
    QCOMPARE(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("clues.txt")});
    QVERIFY(!QFileInfo::exists(puzzle.staged()));

    // Open has to follow the same link and find clues that match the checksum stored with the
    // words.
    const Result<OpenedPuzzle> opened = readPuzzle(puzzle.files());
    QVERIFY(opened.ok());
    QVERIFY(opened.value().clues.bytes == kNewClues);
}

void StoredPuzzleTest::clueFileThatIsALinkToNothingIsRefused()
{
    const SavedFolder puzzle;
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(QStringLiteral("gone.txt"));
    // The name must be free before the link is made. The target itself is never created, so the
    // link leads nowhere from the start.
    QVERIFY(QFile::remove(puzzle.files().clueFilePath()));
    QVERIFY(QFile::link(target, puzzle.files().clueFilePath()));
    const QByteArray databaseBefore = fileState(puzzle.files().databasePath());

    const Storing stored = store(puzzle.files(), kNewWords, kNewClues);

    QVERIFY(!stored.saved && stored.problem);
    QCOMPARE(stored.problem->text, QStringLiteral("Файл вопросов %1 — символическая ссылка на файл, которого нет.")
                                       .arg(nativePath(puzzle.files().clueFilePath())));
    // Writing through a dangling link would create its target, perhaps on a drive that is merely
    // not mounted just now. The refusal must come before that, and before the words reach the
    // database.
    QVERIFY(!QFileInfo::exists(target));
    QCOMPARE(fileState(puzzle.files().databasePath()), databaseBefore);
}

void StoredPuzzleTest::cluesTooLargeForOpenAreRefusedBeforeAnythingChanges()
{
    const SavedFolder puzzle;
    const auto before = puzzle.folder.files();
    // Four bytes over the limit: kClueFileLimit letters and then two line ends. A file that Open
    // would refuse must not be saved in the first place.
    const QByteArray huge = QByteArray(kClueFileLimit, '\xc0') + "\r\n\r\n";

    const Storing stored = store(puzzle.files(), kNewWords, huge);

    QVERIFY(!stored.saved && stored.problem);
    QVERIFY2(stored.problem->text.contains(QString::number(huge.size())), qPrintable(stored.problem->text));
    QVERIFY2(stored.problem->text.contains(nativePath(puzzle.files().clueFilePath())), qPrintable(stored.problem->text));
    // Compares the data folder's files as a whole, so neither the words nor the clues may have
    // changed by the time the size is refused.
    QVERIFY(puzzle.folder.files() == before);
}

// Another window in the middle of its Save: its staged clue file is not yet committed, and an
// Open here must neither take it nor throw it away.
void StoredPuzzleTest::openWhileAnotherWindowHoldsTheFolderWaitsAndLeavesItsStagedFileAlone()
{
    const SavedFolder puzzle;
    // The database still records the checksum of the old clues, so the folder looks like one whose
    // Save has staged its clues but not yet committed its words.
    QVERIFY(writeFile(puzzle.staged(), kNewClues));
    SpawnedProgram other(QStringLiteral(KROSSVORD_HOLD_LOCK), {QStringLiteral("folder"), puzzle.files().path, QStringLiteral("0")});
    QVERIFY2(other.waitForOutput(kStartTimeoutMs) && other.output() == "L", "the other window did not take the lock");

    // Settling belongs under the lock. If Open judged the staged file before it had the folder, it
    // would see the old checksum and delete a file that the other window is about to commit.
    const Result<OpenedPuzzle> whileSaving = readPuzzle(puzzle.files(), 200ms);
    QVERIFY(!whileSaving.ok());
    QVERIFY2(whileSaving.error().text.contains(nativePath(puzzle.files().path)), qPrintable(whileSaving.error().text));
    QCOMPARE(fileState(puzzle.staged()), kNewClues);
    // A Save here is shut out in the same way: it must not clear the staged name before it holds
    // the folder.
    const Storing savedMeanwhile = store(puzzle.files(), kNewWords, kNewClues, 200ms);
    QVERIFY(!savedMeanwhile.saved);
    QCOMPARE(fileState(puzzle.staged()), kNewClues);

    // The other window was killed before its commit: its staged file is undone by the next Open.
    QVERIFY(other.kill());
    // No wait is needed once the holder is dead. Now the staged file may be judged: its checksum
    // is not the recorded one, so it is removed and the old clues are read.
    const Result<OpenedPuzzle> afterwards = readPuzzle(puzzle.files(), 0ms);
    QVERIFY(afterwards.ok());
    QVERIFY(afterwards.value().clues.bytes == kOldClues);
    QVERIFY(!QFileInfo::exists(puzzle.staged()));
}

void StoredPuzzleTest::readerWaitsForASaveButNotForAnotherReader_data()
{
    QTest::addColumn<QString>("other");
    QTest::addColumn<bool>("read");
    // The holder's first argument picks its kind of lock: "folder" shuts readers out, while
    // "reader" is shared with them.
    QTest::newRow("a window saving or opening") << QStringLiteral("folder") << false;
    QTest::newRow("another export") << QStringLiteral("reader") << true;
}

void StoredPuzzleTest::readerWaitsForASaveButNotForAnotherReader()
{
    QFETCH(QString, other);
    QFETCH(bool, read);
    const SavedFolder puzzle;
    SpawnedProgram holder(QStringLiteral(KROSSVORD_HOLD_LOCK), {other, puzzle.files().path, QStringLiteral("0")});
    QVERIFY2(holder.waitForOutput(kStartTimeoutMs) && holder.output() == "L", "the other program did not take the lock");

    // When the other side is a reader this returns at once. When it is a change, the 200 ms run
    // out and the error names the folder.
    const Result<SavedPuzzle> saved = readSavedPuzzle(puzzle.files(), 200ms);
    QCOMPARE(saved.ok(), read);
    if (!read)
        QVERIFY2(saved.error().text.contains(nativePath(puzzle.files().path)), qPrintable(saved.error().text));
    else
        QVERIFY(saved.value().clueFile.ok() && saved.value().clueFile.value() == kOldClues);
}

// A Save cut off after its commit: the staged file holds the saved clues, and a reader that must
// not change the folder reads them from there.
void StoredPuzzleTest::readerTakesTheStagedFileOfACommittedSaveAndChangesNothing()
{
    const SavedFolder puzzle;
    // Commits the new words together with the new clues' checksum but leaves the clue file old,
    // which is the state between a Save's commit and its rename. replaceWords() returns an error
    // or nothing, hence the negation.
    QVERIFY(!replaceWords(puzzle.files().databasePath(), kNewWords, clueChecksum(kNewClues)));
    QVERIFY(writeFile(puzzle.staged(), kNewClues));
    const QStringList before = contentsOf(puzzle.files().path);

    // The checksum in the table matches the staged file and not the clue file, so that match
    // decides which bytes are returned.
    const Result<SavedPuzzle> saved = readSavedPuzzle(puzzle.files(), 0ms);
    QVERIFY(saved.ok());
    QCOMPARE(saved.value().records, (std::vector<StoredRecord>{kNewWords.front()}));
    // The clue file is a result of its own inside the reading, so both have to be asked: the outer
    // one may be fine while the clue file is not.
    QVERIFY(saved.value().clueFile.ok() && saved.value().clueFile.value() == kNewClues);
    // Open may move the staged file into place, but this reader holds only a shared lock and must
    // leave that work undone, since other readers may be in the folder.
    QCOMPARE(contentsOf(puzzle.files().path), before);
}

void StoredPuzzleTest::readerRefusesCluesThatBelongToOtherWords()
{
    const SavedFolder puzzle;
    // Swaps the clue file behind the database's back. The table still records the checksum of the
    // old clues and there is no staged file to fall back on, so the two halves cannot be paired.
    QVERIFY(writeFile(puzzle.files().clueFilePath(), kNewClues));
    const Result<SavedPuzzle> saved = readSavedPuzzle(puzzle.files(), 0ms);
    QVERIFY(!saved.ok());
    QCOMPARE(saved.error().text,
             QStringLiteral("Вопросы в файле %1 записаны не вместе со словами в базе данных %2: это части разных "
                            "кроссвордов. Откройте кроссворд и запишите его снова.")
                 .arg(nativePath(puzzle.files().clueFilePath()), nativePath(puzzle.files().databasePath())));

    // Words stored without a checksum take whatever clue file there is.
    QVERIFY(!replaceWords(puzzle.files().databasePath(), kOldWords, 0));
    // With 0 recorded there is nothing to compare, so the very file refused above is now accepted
    // beside the old words.
    const Result<SavedPuzzle> unchecked = readSavedPuzzle(puzzle.files(), 0ms);
    QVERIFY(unchecked.ok() && unchecked.value().clueFile.ok() && unchecked.value().clueFile.value() == kNewClues);
}

QTEST_GUILESS_MAIN(StoredPuzzleTest)
#include "tst_storedpuzzle.moc"
