/*
 * Loads the stored crossword in two stages: the word table gives the records and the clue
 * checksum, then that checksum picks which clue file to read. Failures in the first stage, or a
 * table without records, end the read with an error. Failures in the second only add a warning,
 * and the words are returned with empty clues.
 */
#include "StoredPuzzle.h"

#include "ClueFile.h"
#include "CluePairing.h"
#include "WordTable.h"

#include <QDir>
#include <QFileInfo>

namespace krossvord::sheet {

namespace {

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// The clue file Open would read: a staged file whose checksum was committed with the words
// belongs to them; otherwise the clue file in place.
storage::MaybeError readClueBytes(const storage::DataFolder &folder, qint32 recordedChecksum, QByteArray &bytes)
{
    const QString staged = storage::stagedClueFilePath(folder.clueFilePath());
    if (QFileInfo(staged).isFile()) {
        // Read into a buffer of its own, so that a staged file that fails to read or to match
        // leaves the caller's bytes untouched before the fallback below.
        QByteArray stagedBytes;
        if (!storage::readClueFile(staged, stagedBytes) && storage::clueChecksum(stagedBytes) == recordedChecksum) {
            bytes = stagedBytes;
            return {};
        }
    }
    return storage::readClueFile(folder.clueFilePath(), bytes);
}

}  // namespace

std::variant<StoredPuzzle, storage::StorageError> readStoredPuzzle(const storage::DataFolder &folder)
{
    std::vector<storage::StoredRecord> records;
    qint32 checksum = 0;
    {
        // The block closes over the table, so it is destroyed before any clue file is read. Each
        // step runs only while no earlier one has failed, and the first error is returned.
        storage::WordTable table(folder.databasePath());
        storage::MaybeError error = table.open();
        if (!error)
            error = table.readAll(records);
        if (!error)
            error = table.readClueChecksum(checksum);
        if (error)
            return *error;
    }
    if (records.empty())
        return storage::StorageError{
            QStringLiteral("В файле %1 нет записанного кроссворда.").arg(shown(folder.databasePath()))};

    StoredPuzzle puzzle;
    QByteArray bytes;
    // Stays empty unless decoding succeeds; documentOf is called either way.
    std::vector<QString> lines;
    if (const storage::MaybeError error = readClueBytes(folder, checksum, bytes))
        puzzle.warnings << error->text + QStringLiteral(" Вопросы оставлены пустыми.");
    else if (std::optional<std::vector<QString>> decoded = storage::decodeClueFile(bytes))
        lines = std::move(*decoded);
    else
        puzzle.warnings << QStringLiteral("Файл %1 повреждён: это не текст в кодировке Windows-1251. Вопросы "
                                          "оставлены пустыми.")
                               .arg(shown(folder.clueFilePath()));
    puzzle.document = documentOf(records, lines);
    return puzzle;
}

}  // namespace krossvord::sheet
