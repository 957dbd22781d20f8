// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TempDataFolder.h"

#include "storage/WordTable.h"
#include "storage/WordTableSchema.h"
#include "storage/WordTableSql.h"
#include "support/FileState.h"
#include "support/OtherConnection.h"

#include <QDir>

namespace krossvord::test {

// Sets up a temporary folder with a fresh word table, and offers ways to fill it and to read its
// state back as comparable text and bytes. The helpers that change it go through a short-lived
// OtherConnection or writeFile and end the program on failure. folder_ takes its path from dir_,
// so dir_ must stay declared before it; the folder is removed with dir_.
TempDataFolder::TempDataFolder() : folder_{dir_.path()}
{
    if (!dir_.isValid())
        qFatal("fixture folder: %s", qPrintable(dir_.errorString()));
    if (const MaybeError error = storage::createWordTable(folder_.databasePath()))
        qFatal("fixture word table: %s", qPrintable(error->text));
}

QStringList TempDataFolder::storedWords() const
{
    const Result<std::vector<storage::StoredRecord>> records = storage::readWords(folder_.databasePath());
    // A failed read becomes a line of its own, so a comparison fails and shows the reason.
    if (!records.ok())
        return {QStringLiteral("unreadable: ") + records.error().text};
    QStringList lines;
    // A damaged record keeps its place in the list, so the lines still match the stored order.
    for (const storage::StoredRecord &record : records.value())
        lines.append(record ? QStringLiteral("%1 %2 %3 %4")
                                  .arg(record->text)
                                  .arg(record->row)
                                  .arg(record->column)
                                  .arg(record->direction)
                            : QStringLiteral("damaged"));
    return lines;
}

QStringList TempDataFolder::entries() const
{
    // Hidden and System bring in dot files, sockets, pipes and broken links, which a plain listing
    // leaves out. Sorting by name makes two listings comparable.
    return QDir(folder_.path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

FolderFiles TempDataFolder::files() const
{
    return {fileState(folder_.databasePath()), fileState(folder_.clueFilePath()), entries()};
}

void TempDataFolder::exec(const QString &sql) const
{
    // The connection closes on return, so no lock of the fixture's is left to disturb the code
    // under test.
    OtherConnection db(folder_.databasePath());
    if (!db.exec(sql))
        qFatal("fixture statement: %s", qPrintable(db.lastError()));
}

void TempDataFolder::insert(const QList<RawRecord> &records) const
{
    OtherConnection db(folder_.databasePath());
    bool stored = db.exec(QStringLiteral("BEGIN"));
    // After the first failure the && skips the remaining rows and the COMMIT, so lastError() still
    // tells of the statement that failed.
    for (const RawRecord &record : records)
        stored = stored && db.exec(storage::sql::kInsert, {record.word, record.row, record.column, record.direction});
    if (!stored || !db.exec(QStringLiteral("COMMIT")))
        qFatal("fixture rows: %s", qPrintable(db.lastError()));
}

void TempDataFolder::writeClueFile(const QByteArray &bytes) const
{
    if (!writeFile(folder_.clueFilePath(), bytes))
        qFatal("fixture clue file not written");
}

}  // namespace krossvord::test
