// SPDX-License-Identifier: GPL-3.0-or-later
#include "clues/ClueLibrary.h"

#include "LibrarySql.h"
#include "clues/CluesMessages.h"
#include "puzzle/Alphabet.h"
#include "puzzle/Numbering.h"
#include "storage/base/FileErrors.h"

#include <QFileInfo>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QVariant>

#include <atomic>

namespace krossvord::clues {

namespace {

// Keeps the composer's clues in an SQLite file through Qt's SQL module, on a named connection of
// each object's own. open() sets up the connection and checks a file that exists; the outcome
// stays in refusal_ and created_, which steer the later calls. Both ways of adding clues go
// through store(), one transaction that also makes the tables on first use. cluesOf() and size()
// look again for a file made since, and answer as empty while there is none. failure() turns
// SQLite's codes into the messages shown.
const QString kDriver = QStringLiteral("QSQLITE");

// SQLite's primary result codes; the driver reports extended ones, whose low byte is the primary.
enum SqliteCode { kPermission = 3, kBusy = 5, kLocked = 6, kReadOnly = 8, kCorrupt = 11, kFull = 13, kNotADatabase = 26 };

// Lets one SQLite code give a message about reading or about writing.
enum class Step { Read, Write };

Error failure(const QString &path, Step step, const QSqlError &error)
{
    // The mask drops the extended part: 261 is 0x105, whose low byte 5 is kBusy. An error without
    // a code becomes 0 and gets the step's general message.
    switch (error.nativeErrorCode().toInt() & 0xff) {
    case kBusy:
    case kLocked:
        return storage::fileError(message::kLibraryBusy, path);
    case kCorrupt:
    case kNotADatabase:
        return storage::fileError(message::kLibraryDamaged, path);
    case kFull:
        return storage::fileError(message::kLibraryDiskFull, path);
    case kReadOnly:
    case kPermission:
        return storage::fileError(step == Step::Write ? message::kLibraryReadOnly : message::kLibraryNotRead, path);
    default:
        break;
    }
    return storage::fileError(step == Step::Write ? message::kLibraryNotWritten : message::kLibraryNotRead, path);
}

QString uniqueConnectionName()
{
    // Qt finds connections by name across the whole program, so two objects must not share one.
    // The counter is atomic because objects may be made on different threads; the first name ends
    // in 1.
    static std::atomic<quint64> made{0};
    return QStringLiteral("krossvord-clue-library-%1").arg(++made);
}

QSqlDatabase connection(const QString &name)
{
    // false keeps Qt from opening the database by itself: opened() and connected() do that, where
    // a failure can be reported.
    return QSqlDatabase::database(name, false);
}

QString uriOf(const QString &path, const QString &mode)
{
    // Only a URI can carry the open mode. Full encoding keeps a # or ? in a folder's name from
    // ending the path early: # becomes %23.
    QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    url.setQuery(QStringLiteral("mode=") + mode);
    return url.toString(QUrl::FullyEncoded);
}

// The first value of a statement's only row, or why there is none.
Result<QVariant> valueOf(const QString &connectionName, const QString &path, const QString &statement)
{
    QSqlQuery query(connection(connectionName));
    query.setForwardOnly(true);
    if (!query.exec(statement) || !query.next())
        return failure(path, Step::Read, query.lastError());
    return query.value(0);
}

MaybeError run(QSqlQuery &query, const QString &path)
{
    // A failure is worded as one of writing, even for the select that store() runs inside its
    // transaction.
    if (!query.exec())
        return failure(path, Step::Write, query.lastError());
    return {};
}

MaybeError run(const QString &connectionName, const QString &path, const QString &statement)
{
    QSqlQuery query(connection(connectionName));
    if (!query.exec(statement))
        return failure(path, Step::Write, query.lastError());
    return {};
}

// Our mark, both tables, and pages the engine can read: anything else is refused unchanged.
MaybeError checkLibrary(const QString &connectionName, const QString &path)
{
    const Result<QVariant> id = valueOf(connectionName, path, sql::kSelectApplicationId);
    if (!id.ok())
        return id.error();
    const Result<QVariant> tables = valueOf(connectionName, path, sql::kCountTables);
    if (!tables.ok())
        return tables.error();
    // The count looks for our two table names alone, so 2 means that both are there; further
    // tables do not matter.
    if (id.value().toLongLong() != sql::kApplicationId || tables.value().toLongLong() != 2)
        return storage::fileError(message::kLibraryDamaged, path);
    const Result<QVariant> check = valueOf(connectionName, path, sql::kQuickCheck);
    if (!check.ok())
        return check.error();
    if (check.value().toString() != QLatin1String("ok"))
        return storage::fileError(message::kLibraryDamaged, path);
    return {};
}

}  // namespace

std::optional<CluedWord> cluedWord(const QString &word, const QString &clue)
{
    // simplified() trims the ends and makes each inner run of white space one space: «  Домашний
    // зверь » becomes «Домашний зверь». No line feed is left either, so one can separate word and
    // clue in the keys below.
    const std::optional<QString> answer = gridWord(word);
    const QString text = composed(clue).simplified();
    if (!answer || text.isEmpty())
        return {};
    return CluedWord{*answer, text};
}

std::vector<CluedWord> cluedWordsOf(const std::vector<PlacedWord> &words, const ClueTexts &clues)
{
    std::vector<CluedWord> clued;
    // Boxes without a usable clue are skipped, so an index in the result need not be the box's
    // index.
    for (std::size_t box = 0; box < words.size() && box < clues.size(); ++box) {
        if (std::optional<CluedWord> one = cluedWord(words[box].text, clues[box]))
            clued.push_back(std::move(*one));
    }
    return clued;
}

ClueLibrary::ClueLibrary(QString path, std::chrono::milliseconds busyTimeout)
    : path_(std::move(path)), busyTimeout_(busyTimeout), connectionName_(uniqueConnectionName())
{
}

ClueLibrary::~ClueLibrary()
{
    if (!QSqlDatabase::contains(connectionName_))
        return;
    // The statement goes before its connection: Qt wants no query left on a connection that is
    // removed.
    selectClues_.reset();
    connection(connectionName_).close();
    QSqlDatabase::removeDatabase(connectionName_);
}

MaybeError ClueLibrary::open()
{
    // Kept on success too, so a good open() clears an earlier refusal.
    refusal_ = opened();
    return refusal_;
}

MaybeError ClueLibrary::opened()
{
    // The kept statement belongs to the connection closed below; cluesOf() prepares a new one when
    // needed.
    selectClues_.reset();
    const QFileInfo file(path_);
    created_ = file.exists();
    if (created_ && !file.isFile())
        return storage::fileError(message::kLibraryDamaged, path_);
    QSqlDatabase db = QSqlDatabase::contains(connectionName_) ? connection(connectionName_)
                                                              : QSqlDatabase::addDatabase(kDriver, connectionName_);
    // A new name and new options take effect only at the next opening.
    db.close();
    // A missing file is made by the first change, not by looking.
    db.setDatabaseName(uriOf(path_, created_ ? QStringLiteral("rw") : QStringLiteral("rwc")));
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeout_.count()));
    if (!created_)
        return {};
    if (!db.open())
        return failure(path_, Step::Read, db.lastError());
    // A kill while the first change made the file leaves it empty, once the engine has rolled
    // that change back: still no library, and no damage.
    const Result<QVariant> pages = valueOf(connectionName_, path_, sql::kPageCount);
    if (!pages.ok()) {
        db.close();
        return pages.error();
    }
    // A file of 0 pages counts as missing, but its connection stays open and the first change
    // fills it.
    created_ = pages.value().toLongLong() > 0;
    if (!created_)
        return {};
    if (MaybeError error = checkLibrary(connectionName_, path_)) {
        db.close();
        return error;
    }
    return {};
}

MaybeError ClueLibrary::openedIfMadeSince()
{
    // The disk is looked at only while no library is known; a refused file stays refused until
    // open() is called again.
    if (created_ || refusal_ || !QFileInfo::exists(path_))
        return refusal_;
    refusal_ = opened();
    return refusal_;
}

MaybeError ClueLibrary::ensureCreated()
{
    // created_ is not set here: a rollback takes the new tables away again, and the next change
    // must then make them anew.
    if (created_)
        return {};
    // Made inside the first change's transaction: a kill leaves no half-made library.
    for (const QString &statement : {sql::kCreateClues, sql::kCreateLastPuzzle, sql::kSetApplicationId}) {
        if (MaybeError error = run(connectionName_, path_, statement))
            return error;
    }
    return {};
}

MaybeError ClueLibrary::connected(bool toWrite)
{
    // For a missing file the opening below may create it, so the reading methods check created_
    // before they come here.
    if (refusal_)
        return refusal_;
    QSqlDatabase db = connection(connectionName_);
    if (!db.isValid())
        return storage::fileError(message::kLibraryNotOpened, path_);
    if (!db.isOpen() && !db.open())
        return failure(path_, toWrite ? Step::Write : Step::Read, db.lastError());
    return {};
}

MaybeError ClueLibrary::store(const std::vector<CluedWord> &clues, qint64 now, bool asPuzzle)
{
    if (MaybeError error = connected(true))
        return error;
    QSqlDatabase db = connection(connectionName_);
    // The engine takes the safety level only outside a transaction.
    if (MaybeError error = run(connectionName_, path_, sql::kFullSync))
        return error;
    // BEGIN IMMEDIATE takes the write lock at once: another writer shows as busy here, when there
    // is nothing to roll back yet.
    if (MaybeError error = run(connectionName_, path_, sql::kBegin))
        return error;
    MaybeError error = ensureCreated();
    // Prepared only after ensureCreated(), since SQLite looks up the tables when it prepares a
    // statement.
    QSqlQuery inLastPuzzle(db), storeClue(db), addToLastPuzzle(db);
    if (!error && (!inLastPuzzle.prepare(sql::kSelectInLastPuzzle) || !storeClue.prepare(sql::kStoreClue)
                   || !addToLastPuzzle.prepare(sql::kInsertLastPuzzle)))
        error = failure(path_, Step::Write, storeClue.lastError());
    if (!error && asPuzzle) {
        // All clues are looked up before last_puzzle is cleared; afterwards each would seem new.
        // An entry is true when the previous puzzle did not have that pair.
        std::vector<bool> counted;
        for (const CluedWord &clued : clues) {
            inLastPuzzle.bindValue(QStringLiteral(":word"), clued.word);
            inLastPuzzle.bindValue(QStringLiteral(":clue"), clued.clue);
            if ((error = run(inLastPuzzle, path_)))
                break;
            counted.push_back(!inLastPuzzle.next());
            inLastPuzzle.finish();
        }
        if (!error)
            error = run(connectionName_, path_, sql::kClearLastPuzzle);
        QSet<QString> seen;
        for (std::size_t i = 0; !error && i < clues.size(); ++i) {
            const QString key = clues[i].word + u'\n' + clues[i].clue;
            // A pair given twice in one puzzle counts once. A clue at 3 times goes to 4 if the
            // previous puzzle lacked it, and stays at 3 if it had it. A new row starts at 1
            // whatever :counted says.
            const bool countNow = counted[i] && !seen.contains(key);
            seen.insert(key);
            storeClue.bindValue(QStringLiteral(":word"), clues[i].word);
            storeClue.bindValue(QStringLiteral(":clue"), clues[i].clue);
            storeClue.bindValue(QStringLiteral(":now"), now);
            storeClue.bindValue(QStringLiteral(":counted"), countNow ? 1 : 0);
            addToLastPuzzle.bindValue(QStringLiteral(":word"), clues[i].word);
            addToLastPuzzle.bindValue(QStringLiteral(":clue"), clues[i].clue);
            error = run(storeClue, path_);
            if (!error)
                error = run(addToLastPuzzle, path_);
        }
    } else if (!error) {
        // last_puzzle is left alone here, so the next Save is still compared with the puzzle
        // before it.
        for (const CluedWord &clued : clues) {
            storeClue.bindValue(QStringLiteral(":word"), clued.word);
            storeClue.bindValue(QStringLiteral(":clue"), clued.clue);
            storeClue.bindValue(QStringLiteral(":now"), now);
            storeClue.bindValue(QStringLiteral(":counted"), 1);
            if ((error = run(storeClue, path_)))
                break;
        }
    }
    // The commit can fail too, on a full disk for instance, and then takes the same way out as an
    // earlier error.
    if (!error)
        error = run(connectionName_, path_, sql::kCommit);
    if (error) {
        // The statements are reset first, so that none is still active during the rollback. The
        // rollback's own outcome is dropped: the caller gets the error that led to it.
        inLastPuzzle.finish();
        storeClue.finish();
        addToLastPuzzle.finish();
        run(connectionName_, path_, sql::kRollback);
        return error;
    }
    created_ = true;
    return {};
}

MaybeError ClueLibrary::rememberPuzzle(const std::vector<CluedWord> &clues, qint64 now)
{
    // A Save of the same clues again has nothing new to remember, and costs no write.
    if (created_ && !refusal_) {
        // As sets, the two puzzles are compared without regard to order or repeats. If the last
        // one cannot be read, store() is tried and reports what it meets.
        QSet<QString> given;
        for (const CluedWord &clued : clues)
            given.insert(clued.word + u'\n' + clued.clue);
        const Result<QSet<QString>> last = lastPuzzle();
        if (last.ok() && last.value() == given)
            return {};
    }
    return store(clues, now, true);
}

Result<QSet<QString>> ClueLibrary::lastPuzzle()
{
    if (MaybeError error = connected(false))
        return *error;
    QSqlQuery query(connection(connectionName_));
    query.setForwardOnly(true);
    if (!query.exec(sql::kSelectLastPuzzle))
        return failure(path_, Step::Read, query.lastError());
    QSet<QString> pairs;
    while (query.next())
        pairs.insert(query.value(0).toString() + u'\n' + query.value(1).toString());
    // next() is false at the end and on an error alike; a set cut short must not pass for the
    // whole puzzle.
    if (query.lastError().isValid())
        return failure(path_, Step::Read, query.lastError());
    return pairs;
}

MaybeError ClueLibrary::addClues(const std::vector<CluedWord> &clues, qint64 now)
{
    return store(clues, now, false);
}

Result<std::vector<LibraryClue>> ClueLibrary::cluesOf(const QString &word)
{
    if (MaybeError error = openedIfMadeSince())
        return *error;
    if (!created_)
        return std::vector<LibraryClue>{};
    if (MaybeError error = connected(false))
        return *error;
    QSqlDatabase db = connection(connectionName_);
    // Prepared at the first lookup and kept until opened() or the destructor drops it.
    if (!selectClues_) {
        auto prepared = std::make_unique<QSqlQuery>(db);
        prepared->setForwardOnly(true);
        if (!prepared->prepare(sql::kSelectClues))
            return failure(path_, Step::Read, prepared->lastError());
        selectClues_ = std::move(prepared);
    }
    QSqlQuery &query = *selectClues_;
    // Stored words have gridWord()'s form, so the lookup uses it too; a word without one is sought
    // as given.
    query.bindValue(QStringLiteral(":word"), gridWord(word).value_or(word));
    if (!query.exec())
        return failure(path_, Step::Read, query.lastError());
    std::vector<LibraryClue> found;
    while (query.next()) {
        found.push_back(LibraryClue{query.value(0).toString(), query.value(1).toLongLong(), query.value(2).toLongLong(),
                                    query.value(3).toInt()});
    }
    // The error is copied first because finish() clears it. finish() ends the read, which a kept
    // statement could otherwise hold open against writers.
    const QSqlError error = query.lastError();
    query.finish();
    if (error.isValid())
        return failure(path_, Step::Read, error);
    return found;
}

Result<qint64> ClueLibrary::size()
{
    if (MaybeError error = openedIfMadeSince())
        return *error;
    // No library yet means 0 clues, not an error, and asking does not create the file.
    if (!created_)
        return qint64{0};
    if (MaybeError error = connected(false))
        return *error;
    const Result<QVariant> count = valueOf(connectionName_, path_, sql::kCountClues);
    if (!count.ok())
        return count.error();
    return count.value().toLongLong();
}

}  // namespace krossvord::clues
