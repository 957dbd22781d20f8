// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_WORDTABLE_H
#define KROSSVORD_WORDTABLE_H

#include "puzzle/Grid.h"
#include "puzzle/Result.h"

#include <QString>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

QT_FORWARD_DECLARE_CLASS(QSqlQuery)

namespace krossvord::storage {

// The direction codes as the table holds them.
inline constexpr qint16 kAcross = directionCode(Direction::Across);
inline constexpr qint16 kDown = directionCode(Direction::Down);

// One word of the grid: its text, the row and column of its first letter, its direction.
struct WordRecord {
    QString text;
    qint16 row = 0;
    qint16 column = 0;
    qint16 direction = 0;  // kAcross or kDown; a damaged table may hold anything

    friend bool operator==(const WordRecord &, const WordRecord &) = default;
};

// A record as read back: empty when a field is missing, NULL, not a number or beyond 16 bits.
using StoredRecord = std::optional<WordRecord>;

// How long a call waits for another connection's lock on the file before it reports it busy.
inline constexpr std::chrono::milliseconds kBusyTimeout{2000};

// One use of the word table `тСлова` in the database file. open() connects to the existing
// file (it is never created); the connection is released when the object is destroyed,
// and an open transaction is then rolled back.
class WordTable {
public:
    explicit WordTable(QString databasePath, std::chrono::milliseconds busyTimeout = kBusyTimeout);
    ~WordTable();
    WordTable(const WordTable &) = delete;
    WordTable &operator=(const WordTable &) = delete;

    // What the connection is for: a reading sees the check and every read in one snapshot, under
    // one shared lock of the engine's, until the object goes.
    enum class Use { Read, Write };

    // Connects and checks that the file is a database holding the table with its four fields,
    // the word's of text affinity and the numbers' of integer affinity.
    MaybeError open(Use use = Use::Write);

    // Checks that the table is a plain rowid table, which keeps its records in the order they
    // were added; reading finds that out by itself, a Save must ask before it changes anything.
    MaybeError checkKind();

    MaybeError begin();
    MaybeError ClearWords();
    MaybeError AddWord(const WordRecord &record);

    // The checksum of the clue file that belongs to the stored words, kept in the database
    // header so that it is committed with them; 0 when none was recorded.
    Result<qint32> readClueChecksum();
    MaybeError setClueChecksum(qint32 checksum);

    MaybeError commit();
    void rollback();

    // Every record, in the order in which the records were added.
    Result<std::vector<StoredRecord>> readAll();

private:
    MaybeError begin(const QString &statement);
    MaybeError beginReading();

    QString databasePath_;
    std::chrono::milliseconds busyTimeout_;
    QString connectionName_;
    bool inTransaction_ = false;
    std::unique_ptr<QSqlQuery> insertWord_;  // prepared once per connection: a Save adds many words
};

// Opens the word table and replaces every record with `words`, and the clue checksum with
// `clueChecksum`, in one transaction: nothing is changed when it fails.
MaybeError replaceWords(const QString &databasePath, const std::vector<WordRecord> &words, qint32 clueChecksum,
                        std::chrono::milliseconds busyTimeout = kBusyTimeout);

// Opens the word table and reads every record, in the order in which the records were added.
Result<std::vector<StoredRecord>> readWords(const QString &databasePath);

}  // namespace krossvord::storage

#endif
