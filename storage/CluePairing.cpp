/*
 * Decides the fate of a clue file that was staged but not yet put in place. settleClueFile hashes
 * the staged bytes and compares the result with the checksum recorded in the word table: a match
 * renames the file into place, a mismatch deletes it, and a failed read leaves it untouched.
 */
#include "CluePairing.h"

#include "ClueFile.h"
#include "WordTable.h"

#include <QCryptographicHash>
#include <QFile>
#include <QtEndian>

#include <sys/stat.h>

namespace krossvord::storage {

namespace {

Result<qint32> readRecordedChecksum(const DataFolder &folder)
{
    WordTable table(folder.databasePath());
    if (MaybeError error = table.open())
        return *error;
    return table.readClueChecksum();
}

}  // namespace

qint32 clueChecksum(const QByteArray &clueFileBytes)
{
    const QByteArray digest = QCryptographicHash::hash(clueFileBytes, QCryptographicHash::Sha256);
    // Takes the first four digest bytes, highest first, so every machine gets the same number: 00
    // 00 01 02 gives 258.
    const qint32 checksum = qFromBigEndian<qint32>(digest.constData());
    return checksum != 0 ? checksum : 1;
}

Result<SettledClues> settleClueFile(const DataFolder &folder)
{
    const Result<QString> target = clueFileTarget(folder.clueFilePath());
    if (!target.ok())
        return SettledClues{folder.clueFilePath(), {}};
    const QString staged = stagedClueFilePath(target.value());
    struct stat status {};
    // lstat does not follow links, so only a regular file under the staged name is judged.
    if (::lstat(QFile::encodeName(staged).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return SettledClues{folder.clueFilePath(), {}};

    const Result<QByteArray> bytes = readClueFile(staged);
    if (!bytes.ok())
        return bytes.error();
    const Result<qint32> recorded = readRecordedChecksum(folder);
    if (!recorded.ok())
        return recorded.error();

    if (recorded.value() == clueChecksum(bytes.value())) {
        // If the rename fails, the staged path is returned with the error, because its bytes are
        // the ones that match the recorded checksum.
        if (MaybeError notPlaced = putStagedClueFileInPlace(target.value()))
            return SettledClues{staged, std::move(notPlaced)};
        return SettledClues{folder.clueFilePath(), {}};
    }
    // The words that go with it were never committed. A file that cannot be removed is only in
    // the way of the next Save, which clears it away or says so.
    QFile::remove(staged);
    return SettledClues{folder.clueFilePath(), {}};
}

}  // namespace krossvord::storage
