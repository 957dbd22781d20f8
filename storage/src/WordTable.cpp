// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/WordTable.h"

#include "DatabaseUri.h"
#include "storage/StorageMessages.h"
#include "storage/WordTableSql.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <atomic>
#include <limits>

namespace krossvord::storage {

namespace {

const QString kDriver = QStringLiteral("QSQLITE");

// URI names let mode=rw forbid the engine to create a missing file; a lock held elsewhere ends in
// an error after the busy timeout instead of a hang.
QString connectOptions(std::chrono::milliseconds busyTimeout)
{
    return QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeout.count());
}

QString uniqueConnectionName()
{
    static std::atomic<quint64> made{0};
    return QStringLiteral("krossvord-word-table-%1").arg(++made);
}

std::optional<qint16> toInt16(const QVariant &value)
{
    if (value.typeId() != QMetaType::LongLong)
        return {};
    const qlonglong number = value.toLongLong();
    if (number < std::numeric_limits<qint16>::min() || number > std::numeric_limits<qint16>::max())
        return {};
    return static_cast<qint16>(number);
}

StoredRecord toRecord(const QSqlQuery &query)
{
    const QVariant text = query.value(0);
    const std::optional<qint16> row = toInt16(query.value(1));
    const std::optional<qint16> column = toInt16(query.value(2));
    const std::optional<qint16> direction = toInt16(query.value(3));
    if (text.typeId() != QMetaType::QString || text.isNull() || !row || !column || !direction)
        return {};
    return WordRecord{text.toString(), *row, *column, *direction};
}

// The engine binds a null QString as NULL; an empty word is stored as empty text.
QString asText(const QString &text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

QSqlDatabase connection(const QString &name)
{
    return QSqlDatabase::database(name, false);
}

// SQLite takes paths of up to 512 bytes, the journal's too, which adds "-journal" to the
// database's path.
constexpr qsizetype kLongestDatabasePath = 512 - 8;

bool databasePathTooLong(const QString &path)
{
    return QFile::encodeName(QFileInfo(path).absoluteFilePath()).size() > kLongestDatabasePath;
}

// How SQLite stores a value in a field of this declared type (its rules, in their order).
enum class Affinity { Integer, Text, Blob, Real, Numeric };

Affinity affinityOf(const QString &declaredType)
{
    const QString type = declaredType.toUpper();
    if (type.contains(QLatin1String("INT")))
        return Affinity::Integer;
    if (type.contains(QLatin1String("CHAR")) || type.contains(QLatin1String("CLOB"))
        || type.contains(QLatin1String("TEXT")))
        return Affinity::Text;
    if (type.isEmpty() || type.contains(QLatin1String("BLOB")))
        return Affinity::Blob;
    if (type.contains(QLatin1String("REAL")) || type.contains(QLatin1String("FLOA"))
        || type.contains(QLatin1String("DOUB")))
        return Affinity::Real;
    return Affinity::Numeric;
}

// The word as text and the numbers as integers, so that Open reads back what Save wrote.
MaybeError checkFieldTypes(const QString &path, const QHash<QString, QString> &declaredTypes)
{
    for (const QString &field : sql::kFields) {
        if (!declaredTypes.contains(field))
            return wordFieldMissing(path, field);
    }
    if (affinityOf(declaredTypes[sql::kFields[0]]) != Affinity::Text)
        return notAWordTable(path, message::kFieldNotForText.arg(sql::kFields[0]));
    for (std::size_t number = 1; number < sql::kFields.size(); ++number) {
        if (affinityOf(declaredTypes[sql::kFields[number]]) != Affinity::Integer)
            return notAWordTable(path, message::kFieldNotForIntegers.arg(sql::kFields[number]));
    }
    return {};
}

// Runs a statement that asks the engine about the word table or its file.
MaybeError askAboutTable(QSqlQuery &query, const QString &statement, const QString &path)
{
    query.setForwardOnly(true);
    if (!query.exec(statement))
        return databaseFailure(path, DatabaseStep::Open, query.lastError());
    return {};
}

// A damaged file shows itself only at the first statement that reads the file: here, or at the
// header read that starts a reading.
MaybeError checkFields(const QString &connectionName, const QString &path)
{
    QSqlQuery query(connection(connectionName));
    if (MaybeError error = askAboutTable(query, sql::kSelectFields, path))
        return error;

    QHash<QString, QString> declaredTypes;
    while (query.next())
        declaredTypes.insert(query.value(1).toString(), query.value(2).toString());
    if (query.lastError().isValid())
        return databaseFailure(path, DatabaseStep::Open, query.lastError());
    if (declaredTypes.isEmpty())
        return fileError(message::kWordTableMissing, path);
    return checkFieldTypes(path, declaredTypes);
}

// A plain table whose rows keep the order they were added in: a rowid table.
MaybeError checkTableKind(const QString &connectionName, const QString &path)
{
    QSqlQuery query(connection(connectionName));
    if (MaybeError error = askAboutTable(query, sql::kSelectTableKind, path))
        return error;
    if (!query.next())
        return databaseFailure(path, DatabaseStep::Open, query.lastError());
    if (query.value(2).toString() != QLatin1String("table"))
        return notAWordTable(path, message::kTableIsNoPlainTable);
    if (query.value(4).toLongLong() != 0)
        return notAWordTable(path, message::kTableWithoutRowOrder);
    return {};
}

// A step after a failed open() fails without touching the engine.
MaybeError unlessOpen(const QString &connectionName, const QString &path)
{
    if (connection(connectionName).isOpen())
        return {};
    return databaseFailure(path, DatabaseStep::Open, QSqlError());
}

MaybeError run(const QString &connectionName, const QString &path, const QString &sql)
{
    if (MaybeError error = unlessOpen(connectionName, path))
        return error;
    QSqlQuery query(connection(connectionName));
    if (!query.exec(sql))
        return databaseFailure(path, DatabaseStep::Write, query.lastError());
    return {};
}

}  // namespace

WordTable::WordTable(QString databasePath, std::chrono::milliseconds busyTimeout)
    : databasePath_(std::move(databasePath)), busyTimeout_(busyTimeout), connectionName_(uniqueConnectionName())
{
}

WordTable::~WordTable()
{
    if (!QSqlDatabase::contains(connectionName_))
        return;
    insertWord_.reset();
    rollback();
    connection(connectionName_).close();
    QSqlDatabase::removeDatabase(connectionName_);
}

MaybeError WordTable::open(Use use)
{
    if (databasePathTooLong(databasePath_))
        return fileError(message::kFolderPathTooLong, QFileInfo(databasePath_).absolutePath());

    insertWord_.reset();
    QSqlDatabase db = QSqlDatabase::contains(connectionName_) ? connection(connectionName_)
                                                              : QSqlDatabase::addDatabase(kDriver, connectionName_);
    db.setDatabaseName(databaseUri(databasePath_, QStringLiteral("rw")));
    db.setConnectOptions(connectOptions(busyTimeout_));
    // The later steps must not work on a file that is not the word table.
    MaybeError error = db.open() ? MaybeError() : databaseFailure(databasePath_, DatabaseStep::Open, db.lastError());
    if (!error && use == Use::Read)
        error = beginReading();
    if (!error)
        error = checkFields(connectionName_, databasePath_);
    if (!error)
        return {};
    rollback();
    db.close();
    // Only a failure needs the file looked at: the engine says no more than that it could not open it.
    const QFileInfo file(databasePath_);
    if (!file.exists())
        return fileError(message::kDatabaseNotFound, databasePath_);
    if (!file.isFile())
        return fileError(message::kDatabaseIsNoFile, databasePath_);
    return error;
}

MaybeError WordTable::checkKind()
{
    if (MaybeError error = unlessOpen(connectionName_, databasePath_))
        return error;
    return checkTableKind(connectionName_, databasePath_);
}

MaybeError WordTable::begin()
{
    return begin(sql::kBegin);
}

// Reading the header starts the snapshot before the table's description is read, so that the
// engine takes its shared lock once for the check and the reads, not once for each statement.
MaybeError WordTable::beginReading()
{
    if (MaybeError error = begin(sql::kBeginReading))
        return error;
    QSqlQuery query(connection(connectionName_));
    return askAboutTable(query, sql::kSelectUserVersion, databasePath_);
}

MaybeError WordTable::begin(const QString &statement)
{
    MaybeError error = run(connectionName_, databasePath_, statement);
    inTransaction_ = !error;
    return error;
}

MaybeError WordTable::ClearWords()
{
    return run(connectionName_, databasePath_, sql::kDeleteAll);
}

MaybeError WordTable::AddWord(const WordRecord &record)
{
    // The statement is prepared on an open connection and goes with it (open() drops it).
    if (!insertWord_) {
        if (MaybeError error = unlessOpen(connectionName_, databasePath_))
            return error;
        auto prepared = std::make_unique<QSqlQuery>(connection(connectionName_));
        if (!prepared->prepare(sql::kInsert))
            return databaseFailure(databasePath_, DatabaseStep::Write, prepared->lastError());
        insertWord_ = std::move(prepared);
    }
    QSqlQuery &query = *insertWord_;
    // By name: the driver formats a name for every value bound by position. As int: it would
    // bind a 16-bit value as text.
    query.bindValue(sql::kInsertWord, asText(record.text));
    query.bindValue(sql::kInsertRow, int{record.row});
    query.bindValue(sql::kInsertColumn, int{record.column});
    query.bindValue(sql::kInsertDirection, int{record.direction});
    if (!query.exec())
        return databaseFailure(databasePath_, DatabaseStep::Write, query.lastError());
    return {};
}

Result<qint32> WordTable::readClueChecksum()
{
    if (MaybeError error = unlessOpen(connectionName_, databasePath_))
        return *error;
    QSqlQuery query(connection(connectionName_));
    query.setForwardOnly(true);
    if (!query.exec(sql::kSelectUserVersion) || !query.next())
        return databaseFailure(databasePath_, DatabaseStep::Read, query.lastError());
    return static_cast<qint32>(query.value(0).toLongLong());
}

MaybeError WordTable::setClueChecksum(qint32 checksum)
{
    return run(connectionName_, databasePath_, sql::kSetUserVersion.arg(checksum));
}

MaybeError WordTable::commit()
{
    // A failed commit leaves the transaction open, for rollback() or the destructor to end.
    MaybeError error = run(connectionName_, databasePath_, sql::kCommit);
    if (!error)
        inTransaction_ = false;
    return error;
}

void WordTable::rollback()
{
    if (!inTransaction_)
        return;
    run(connectionName_, databasePath_, sql::kRollback);
    inTransaction_ = false;
}

Result<std::vector<StoredRecord>> WordTable::readAll()
{
    if (MaybeError error = unlessOpen(connectionName_, databasePath_))
        return *error;
    QSqlQuery query(connection(connectionName_));
    query.setForwardOnly(true);
    if (!query.exec(sql::kSelectAll)) {
        // Records in a table of another kind have no order to be read in.
        if (MaybeError wrongKind = checkTableKind(connectionName_, databasePath_))
            return *wrongKind;
        return databaseFailure(databasePath_, DatabaseStep::Read, query.lastError());
    }

    std::vector<StoredRecord> records;
    while (query.next())
        records.push_back(toRecord(query));
    if (query.lastError().isValid())
        return databaseFailure(databasePath_, DatabaseStep::Read, query.lastError());
    return records;
}

MaybeError replaceWords(const QString &databasePath, const std::vector<WordRecord> &words, qint32 clueChecksum,
                        std::chrono::milliseconds busyTimeout)
{
    WordTable table(databasePath, busyTimeout);
    if (MaybeError error = table.open())
        return error;
    if (MaybeError error = table.checkKind())
        return error;
    if (MaybeError error = table.begin())
        return error;
    if (MaybeError error = table.ClearWords())
        return error;
    for (const WordRecord &word : words) {
        if (MaybeError error = table.AddWord(word))
            return error;
    }
    if (MaybeError error = table.setClueChecksum(clueChecksum))
        return error;
    return table.commit();
}

Result<std::vector<StoredRecord>> readWords(const QString &databasePath)
{
    WordTable table(databasePath);
    if (MaybeError error = table.open(WordTable::Use::Read))
        return *error;
    return table.readAll();
}

}  // namespace krossvord::storage
