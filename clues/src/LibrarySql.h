// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_CLUES_LIBRARYSQL_H
#define KROSSVORD_CLUES_LIBRARYSQL_H

#include <QString>

// The statements on the clue library's file.
namespace krossvord::clues::sql {

// Marks the file as a clue library ("KRCL"), so that no other SQLite file is taken for one.
inline constexpr qint64 kApplicationId = 0x4B52434C;
inline const QString kSelectApplicationId = QStringLiteral(R"sql(PRAGMA application_id)sql");
inline const QString kSetApplicationId = QStringLiteral(R"sql(PRAGMA application_id = 1263682380)sql");
inline const QString kQuickCheck = QStringLiteral(R"sql(PRAGMA quick_check)sql");
inline const QString kPageCount = QStringLiteral(R"sql(PRAGMA page_count)sql");
inline const QString kFullSync = QStringLiteral(R"sql(PRAGMA synchronous = FULL)sql");

// Every clue with its word; and the clues of the puzzle stored last, which a later storing of
// the same puzzle does not count again.
inline const QString kCreateClues = QStringLiteral(
    R"sql(CREATE TABLE IF NOT EXISTS clues (word TEXT NOT NULL, clue TEXT NOT NULL, first_stored INTEGER NOT NULL, last_stored INTEGER NOT NULL, times INTEGER NOT NULL, PRIMARY KEY (word, clue)) WITHOUT ROWID)sql");
inline const QString kCreateLastPuzzle = QStringLiteral(
    R"sql(CREATE TABLE IF NOT EXISTS last_puzzle (word TEXT NOT NULL, clue TEXT NOT NULL, PRIMARY KEY (word, clue)) WITHOUT ROWID)sql");
inline const QString kCountTables = QStringLiteral(
    R"sql(SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name IN ('clues', 'last_puzzle'))sql");

inline const QString kBegin = QStringLiteral(R"sql(BEGIN IMMEDIATE)sql");
inline const QString kCommit = QStringLiteral(R"sql(COMMIT)sql");
inline const QString kRollback = QStringLiteral(R"sql(ROLLBACK)sql");

inline const QString kSelectInLastPuzzle =
    QStringLiteral(R"sql(SELECT 1 FROM last_puzzle WHERE word = :word AND clue = :clue)sql");
inline const QString kSelectLastPuzzle = QStringLiteral(R"sql(SELECT word, clue FROM last_puzzle)sql");
inline const QString kClearLastPuzzle = QStringLiteral(R"sql(DELETE FROM last_puzzle)sql");
inline const QString kInsertLastPuzzle =
    QStringLiteral(R"sql(INSERT OR IGNORE INTO last_puzzle (word, clue) VALUES (:word, :clue))sql");
// :counted is 1 for a clue counted this time, 0 for one only stored again.
inline const QString kStoreClue = QStringLiteral(
    R"sql(INSERT INTO clues (word, clue, first_stored, last_stored, times) VALUES (:word, :clue, :now, :now, 1) ON CONFLICT (word, clue) DO UPDATE SET last_stored = max(last_stored, excluded.last_stored), times = times + :counted)sql");
inline const QString kSelectClues = QStringLiteral(
    R"sql(SELECT clue, first_stored, last_stored, times FROM clues WHERE word = :word ORDER BY last_stored DESC, times DESC, clue)sql");
inline const QString kCountClues = QStringLiteral(R"sql(SELECT count(*) FROM clues)sql");

}  // namespace krossvord::clues::sql

#endif
