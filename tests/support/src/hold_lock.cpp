// SPDX-License-Identifier: GPL-3.0-or-later
// Plays another program that holds a lock:
//   krossvord-hold-lock database FILE MILLISECONDS       the database's exclusive lock, as another
//                                                        program that has the database open would
//   krossvord-hold-lock folder DATA_FOLDER MILLISECONDS  the data folder's lock, as a second window
//                                                        of the program would
//   krossvord-hold-lock reader DATA_FOLDER MILLISECONDS  the data folder's shared lock, as an export
//                                                        would
// It writes 'L' to standard output once it holds the lock, keeps it for the given milliseconds
// (0: until killed), then ends, which lets it go.

#include "storage/FolderLock.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>
#include <QThread>

#include <memory>

#include <unistd.h>

using krossvord::storage::DataFolder;
using krossvord::storage::FolderLock;

namespace {

// The transaction stays open on the connection until the program ends.
QString takeDatabaseLock(const QString &path)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(path);
    if (!db.open())
        return db.lastError().text();
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("BEGIN EXCLUSIVE")))
        return query.lastError().text();
    return {};
}

}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const QString kind = arguments.value(1);
    const bool folder = kind == QStringLiteral("folder") || kind == QStringLiteral("reader");
    if (arguments.size() != 4 || (kind != QStringLiteral("database") && !folder)) {
        QTextStream(stderr) << "usage: krossvord-hold-lock (database FILE | folder DATA_FOLDER | reader DATA_FOLDER) "
                               "MILLISECONDS\n";
        return 2;
    }
    const QString &path = arguments[2];
    const unsigned long holdMs = arguments[3].toULong();

    std::unique_ptr<FolderLock> folderLock;
    QString failure;
    if (folder) {
        const FolderLock::Use use = kind == QStringLiteral("reader") ? FolderLock::Use::Read : FolderLock::Use::Change;
        folderLock = std::make_unique<FolderLock>(DataFolder{path}, FolderLock::kWait, use);
        if (const krossvord::MaybeError error = folderLock->acquire())
            failure = error->text;
    } else {
        failure = takeDatabaseLock(path);
    }
    if (!failure.isEmpty()) {
        QTextStream(stderr) << "lock not taken: " << failure << '\n';
        return 1;
    }
    if (::write(STDOUT_FILENO, "L", 1) != 1)
        return 1;

    if (holdMs == 0) {
        for (;;)
            ::pause();
    }
    QThread::msleep(holdMs);
    return 0;
}
