// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/WordTableSchema.h"

#include "DatabaseUri.h"
#include "storage/StorageMessages.h"
#include "storage/WordTableSql.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace krossvord::storage {

namespace {

// Creates a database file with an empty word table, over a short-lived connection of its own, and
// refuses a path that is already taken. The connection name is fixed, so two creations must not
// overlap.
const QString kConnectionName = QStringLiteral("krossvord-word-table-schema");

bool createTable(const QString &path)
{
    bool created = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnectionName);
        db.setDatabaseName(databaseUri(path, QStringLiteral("rwc")));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
        created = db.open() && QSqlQuery(db).exec(sql::kCreateTable);
        db.close();
    }
    // The block above has ended the handle and the query by now; Qt warns of a connection still in
    // use if either outlives this call.
    QSqlDatabase::removeDatabase(kConnectionName);
    return created;
}

}  // namespace

MaybeError createWordTable(const QString &databasePath)
{
    if (QFileInfo::exists(databasePath))
        return fileError(message::kDatabaseExists, databasePath);
    if (!createTable(databasePath)) {
        // The path was free at the check above, so this clears what the failed attempt left.
        QFile::remove(databasePath);
        return fileError(message::kDatabaseNotCreated, databasePath);
    }
    return {};
}

}  // namespace krossvord::storage
