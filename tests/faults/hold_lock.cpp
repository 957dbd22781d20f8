// Plays another program that holds the database: takes an exclusive lock on the database file
// named on the command line, writes 'L' to standard output once it holds it, keeps it for the
// given milliseconds (0: until killed), then lets it go and ends.

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>
#include <QThread>

#include <unistd.h>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 3) {
        QTextStream(stderr) << "usage: krossvord-hold-lock DATABASE MILLISECONDS\n";
        return 2;
    }
    const unsigned long holdMs = QString::fromLocal8Bit(argv[2]).toULong();

    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(QString::fromLocal8Bit(argv[1]));
    QSqlQuery query(db);
    if (!db.open() || !query.exec(QStringLiteral("BEGIN EXCLUSIVE"))) {
        QTextStream(stderr) << "lock not taken: " << db.lastError().text() << query.lastError().text() << '\n';
        return 1;
    }
    if (::write(STDOUT_FILENO, "L", 1) != 1)
        return 1;

    if (holdMs == 0) {
        for (;;)
            ::pause();
    }
    QThread::msleep(holdMs);
    query.exec(QStringLiteral("ROLLBACK"));
    return 0;
}
