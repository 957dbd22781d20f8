// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/CluePairing.h"

#include "storage/ClueFile.h"
#include "storage/WordTable.h"

#include <QCryptographicHash>
#include <QFile>
#include <QtEndian>

#include <optional>

#include <sys/stat.h>

namespace krossvord::storage {

namespace {

Result<qint32> readRecordedChecksum(const DataFolder &folder)
{
    WordTable table(folder.databasePath());
    if (MaybeError error = table.open(WordTable::Use::Read))
        return *error;
    return table.readClueChecksum();
}

// The clue file that Save replaces (where a link at it points) and the staged file beside it.
struct StagedClues {
    QString target;
    QString staged;
};

// A cut-off Save's staged clue file, if there is one. Only a file is a staged file: a link or
// anything else under its name is none of Save's doing.
std::optional<StagedClues> findStagedClueFile(const DataFolder &folder)
{
    const Result<QString> target = clueFileTarget(folder.clueFilePath());
    if (!target.ok())
        return std::nullopt;
    const QString staged = stagedClueFilePath(target.value());
    struct stat status {};
    if (::lstat(QFile::encodeName(staged).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return StagedClues{target.value(), staged};
}

}  // namespace

qint32 clueChecksum(const QByteArray &clueFileBytes)
{
    const QByteArray digest = QCryptographicHash::hash(clueFileBytes, QCryptographicHash::Sha256);
    const qint32 checksum = qFromBigEndian<qint32>(digest.constData());
    return checksum != 0 ? checksum : 1;
}

bool cluesBelongToWords(qint32 recordedChecksum, const QByteArray &clueFileBytes)
{
    return recordedChecksum == 0 || clueChecksum(clueFileBytes) == recordedChecksum;
}

Result<SettledClues> settleClueFile(const DataFolder &folder)
{
    const std::optional<StagedClues> found = findStagedClueFile(folder);
    if (!found)
        return SettledClues{folder.clueFilePath(), {}};

    const Result<QByteArray> bytes = readClueFile(found->staged);
    if (!bytes.ok())
        return bytes.error();
    const Result<qint32> recorded = readRecordedChecksum(folder);
    if (!recorded.ok())
        return recorded.error();

    if (recorded.value() == clueChecksum(bytes.value())) {
        if (MaybeError notPlaced = putStagedClueFileInPlace(found->target))
            return SettledClues{found->staged, std::move(notPlaced)};
        return SettledClues{folder.clueFilePath(), {}};
    }
    // The words that go with it were never committed. A file that cannot be removed is only in
    // the way of the next Save, which clears it away or says so.
    QFile::remove(found->staged);
    return SettledClues{folder.clueFilePath(), {}};
}

Result<QByteArray> readSavedClueFile(const DataFolder &folder, qint32 recordedChecksum)
{
    if (const std::optional<StagedClues> found = findStagedClueFile(folder)) {
        Result<QByteArray> staged = readClueFile(found->staged);
        if (staged.ok() && clueChecksum(staged.value()) == recordedChecksum)
            return staged;
    }
    return readClueFile(folder.clueFilePath());
}

}  // namespace krossvord::storage
