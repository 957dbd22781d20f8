/*
 * Builds throwaway puzzle data on disk for tests and turns a window state into text lines that can
 * be compared. The constructor creates the word table first, and insert() then adds rows to it
 * over a short-lived SQLite connection. A failure noticed here ends the program through qFatal
 * instead of being returned, so callers have no error to check.
 */
#include "PuzzleFolder.h"

#include "ComposerPassword.h"
#include "GridPicture.h"
#include "WordTableSchema.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace krossvord::test {

namespace {

const QString kConnection = QStringLiteral("puzzle-folder-fixture");

// Runs `work` on a connection of its own that is gone again when it returns.
template <typename Work>
void withDatabase(const QString &path, Work work)
{
    {
        // The inner block destroys db before removeDatabase() runs, which needs every handle and
        // query of the connection gone. For the same reason work must not keep a copy of db or a
        // live query after it returns.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnection);
        db.setDatabaseName(path);
        if (!db.open())
            qFatal("fixture database: %s", qPrintable(db.lastError().text()));
        work(db);
    }
    QSqlDatabase::removeDatabase(kConnection);
}

void exec(QSqlQuery &query)
{
    if (!query.exec())
        qFatal("fixture query: %s", qPrintable(query.lastError().text()));
}

}  // namespace

// dir_ is declared before folder_ in the class, so the temporary directory already exists when its
// path is read here.
PuzzleFolder::PuzzleFolder() : folder_{dir_.path()}
{
    if (const storage::MaybeError error = storage::createWordTable(folder_.databasePath()))
        qFatal("fixture word table: %s", qPrintable(error->text));
}

void PuzzleFolder::insert(const QList<RawRecord> &records)
{
    withDatabase(folder_.databasePath(), [&records](QSqlDatabase &db) {
        // One transaction around the loop spares SQLite a separate commit for each row.
        db.transaction();
        QSqlQuery query(db);
        query.prepare(QStringLiteral(
            "INSERT INTO тСлова (Слово, КоординатаХ, КоординатаУ, Направление) VALUES (?, ?, ?, ?)"));
        // The statement is prepared once and run for each record. Values bind by position, so
        // their order must follow the column list: row goes to КоординатаХ and column to
        // КоординатаУ. After exec() the next addBindValue() starts again at the first placeholder.
        for (const RawRecord &record : records) {
            query.addBindValue(record.word);
            query.addBindValue(record.row);
            query.addBindValue(record.column);
            query.addBindValue(record.direction);
            exec(query);
        }
        db.commit();
    });
}

void PuzzleFolder::writeClueFile(const QByteArray &bytes)
{
    // WriteOnly truncates the file, so a second call replaces the earlier clues.
    QFile file(folder_.clueFilePath());
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("fixture clue file not written");
}

void PuzzleFolder::setPassword(const QString &password)
{
    if (const storage::MaybeError error = solve::ComposerPassword(folder_.settingsPath()).change(password))
        qFatal("fixture password: %s", qPrintable(error->text));
}

QStringList windowSnapshot(const FormState &state)
{
    QStringList lines = gridPicture(state);
    lines += shownCells(state);
    for (int k = 0; k < kMarkerCount; ++k) {
        const MarkerState &marker = state.lblNum[k];
        lines.append(QStringLiteral("marker %1 \"%2\" at %3,%4 %5")
                         .arg(k)
                         .arg(marker.caption)
                         .arg(marker.left)
                         .arg(marker.top)
                         .arg(marker.visible ? QStringLiteral("shown") : QStringLiteral("hidden")));
    }
    for (int i = 0; i < kClueCount; ++i)
        lines.append(QStringLiteral("clue %1: %2").arg(i).arg(state.txt[i]));
    lines.append(QStringLiteral("chb %1, blnComposer %2, cmdStart %3")
                     .arg(state.chb)
                     .arg(state.blnComposer)
                     .arg(state.cmdStartVisible ? QStringLiteral("shown") : QStringLiteral("hidden")));
    return lines;
}

QStringList shownCells(const FormState &state)
{
    QStringList rows;
    for (int row = 0; row < kGridSide; ++row) {
        QString line;
        // Label1 holds the grid row by row, so row 1, column 2 is at index kGridSide + 2.
        for (int column = 0; column < kGridSide; ++column)
            line += state.Label1[row * kGridSide + column].visible ? u'#' : u'.';
        rows.append(line);
    }
    return rows;
}

}  // namespace krossvord::test
