// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/StoredPuzzle.h"

#include "storage/CluePairing.h"
#include "storage/StorageMessages.h"

#include <QDir>

namespace krossvord::storage {

Result<Stored> storePuzzle(FolderLock &lock, const std::vector<WordRecord> &words, const QByteArray &clueFileBytes)
{
    const DataFolder &folder = lock.folder();
    if (MaybeError error = lock.acquire())
        return *std::move(error);
    const Result<SettledClues> settled = settleClueFile(folder);
    if (!settled.ok())
        return settled.error();
    if (settled.value().notPlaced)
        return *settled.value().notPlaced;

    // The clue file is staged whole first; committing the words with its checksum is the moment
    // the puzzle is saved, and putting the staged file in place finishes the Save (after a kill,
    // the next settle does).
    ClueFileWriter clueFile(folder.clueFilePath());
    if (MaybeError error = clueFile.write(clueFileBytes))
        return *std::move(error);
    if (MaybeError error = replaceWords(folder.databasePath(), words, clueChecksum(clueFileBytes)))
        return *std::move(error);
    return Stored{clueFile.commit()};
}

Result<OpenedPuzzle> readPuzzle(const DataFolder &folder, std::chrono::milliseconds wait)
{
    FolderLock lock(folder, wait);
    if (MaybeError error = lock.acquire())
        return *error;
    // A Save cut off between the two files is finished or undone first, so that the words and
    // the clues read here belong to the same puzzle.
    const Result<SettledClues> settled = settleClueFile(folder);
    if (!settled.ok())
        return settled.error();
    Result<std::vector<StoredRecord>> records = readWords(folder.databasePath());
    if (!records.ok())
        return records.error();

    OpenedPuzzle opened{std::move(records).value(), {}};
    if (opened.records.empty())
        return opened;
    opened.clues = readClues(settled.value().path);
    const MaybeError &notPlaced = settled.value().notPlaced;
    if (notPlaced && opened.clues.bytes && opened.clues.warnings.isEmpty())
        opened.clues.warnings << notPlaced->text
                + message::kCluesReadFromStaged.arg(QDir::toNativeSeparators(settled.value().path));
    return opened;
}

namespace {

// The words and the checksum of the clue file committed with them, read in one connection.
struct WordsWithChecksum {
    std::vector<StoredRecord> records;
    qint32 clueChecksum = 0;
};

Result<WordsWithChecksum> readWordsWithChecksum(const DataFolder &folder)
{
    WordTable table(folder.databasePath());
    if (MaybeError error = table.open(WordTable::Use::Read))
        return *error;
    Result<std::vector<StoredRecord>> records = table.readAll();
    if (!records.ok())
        return records.error();
    const Result<qint32> checksum = table.readClueChecksum();
    if (!checksum.ok())
        return checksum.error();
    return WordsWithChecksum{std::move(records).value(), checksum.value()};
}

}  // namespace

Result<SavedPuzzle> readSavedPuzzle(const DataFolder &folder, std::chrono::milliseconds wait)
{
    FolderLock lock(folder, wait, FolderLock::Use::Read);
    if (MaybeError error = lock.acquire())
        return *error;
    Result<WordsWithChecksum> words = readWordsWithChecksum(folder);
    if (!words.ok())
        return words.error();
    const qint32 checksum = words.value().clueChecksum;
    SavedPuzzle saved{std::move(words).value().records, QByteArray()};
    if (saved.records.empty())
        return saved;
    saved.clueFile = readSavedClueFile(folder, checksum);
    if (!saved.clueFile.ok() && saved.clueFile.error().systemError == kClueFileTooLargeError)
        return saved.clueFile.error();
    if (saved.clueFile.ok() && !cluesBelongToWords(checksum, saved.clueFile.value()))
        return Error{message::kCluesOfAnotherPuzzle.arg(QDir::toNativeSeparators(folder.clueFilePath()),
                                                               QDir::toNativeSeparators(folder.databasePath()))};
    return saved;
}

}  // namespace krossvord::storage
