#include "StoredDocument.h"

#include "ClueFile.h"
#include "CluePairing.h"
#include "SheetMessages.h"
#include "StorageMessages.h"
#include "WordTable.h"

namespace krossvord::sheet {

namespace {

// The words and the checksum of the clue file committed with them, read in one connection.
struct StoredWords {
    std::vector<storage::StoredRecord> records;
    qint32 clueChecksum = 0;
};

storage::Result<StoredWords> readWordsAndChecksum(const storage::DataFolder &folder)
{
    storage::WordTable table(folder.databasePath());
    if (const storage::MaybeError error = table.open())
        return *error;
    storage::Result<std::vector<storage::StoredRecord>> records = table.readAll();
    if (!records.ok())
        return records.error();
    const storage::Result<qint32> checksum = table.readClueChecksum();
    if (!checksum.ok())
        return checksum.error();
    return StoredWords{std::move(records).value(), checksum.value()};
}

}  // namespace

std::variant<StoredDocument, storage::StorageError> readStoredDocument(const storage::DataFolder &folder)
{
    // Nothing here takes the folder lock, which would leave its file behind. A Save that
    // finishes between the two reads is seen by the checksum, and the pair is read again.
    constexpr int kAttempts = 3;
    for (int attempt = 1;; ++attempt) {
        storage::Result<StoredWords> words = readWordsAndChecksum(folder);
        if (!words.ok())
            return words.error();
        if (words.value().records.empty())
            return storage::fileError(message::kNoStoredPuzzle, folder.databasePath());

        const storage::Result<QByteArray> bytes = storage::readSavedClueFile(folder, words.value().clueChecksum);
        const bool pairedWithTheWords = words.value().clueChecksum == 0 ||
                                        (bytes.ok() && storage::clueChecksum(bytes.value()) == words.value().clueChecksum);
        if (!pairedWithTheWords && attempt < kAttempts)
            continue;

        StoredDocument puzzle;
        std::vector<QString> lines;
        if (!bytes.ok())
            puzzle.warnings << bytes.error().text + message::kCluesLeftEmpty;
        else if (std::optional<std::vector<QString>> decoded = storage::decodeClueFile(bytes.value()))
            lines = std::move(*decoded);
        else
            puzzle.warnings << storage::fileError(message::kDamagedClueFile, folder.clueFilePath()).text;
        puzzle.document = documentOf(std::move(words).value().records, lines);
        return puzzle;
    }
}

}  // namespace krossvord::sheet
