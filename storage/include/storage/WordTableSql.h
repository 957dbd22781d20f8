// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_WORDTABLESQL_H
#define KROSSVORD_WORDTABLESQL_H

#include <QString>

#include <array>

// The statements on the word table `тСлова`, in one place for the library, its tests and its
// benchmarks.
namespace krossvord::storage::sql {

inline const QString kTableName = QStringLiteral("тСлова");
inline const std::array<QString, 4> kFields = {
    QStringLiteral("Слово"),
    QStringLiteral("КоординатаХ"),
    QStringLiteral("КоординатаУ"),
    QStringLiteral("Направление"),
};

inline const QString kCreateTable = QStringLiteral(
    R"sql(CREATE TABLE "тСлова" ("Слово" TEXT, "КоординатаХ" INTEGER, "КоординатаУ" INTEGER, "Направление" INTEGER))sql");
// The table's fields: their names in column 1, their declared types in column 2. A pragma rather
// than its table-valued function, which the engine would first have to plan as a query.
inline const QString kSelectFields = QStringLiteral(R"sql(PRAGMA main.table_info("тСлова"))sql");
// What kind of table it is in column 2, and in column 4 whether it was made WITHOUT ROWID.
inline const QString kSelectTableKind = QStringLiteral(R"sql(PRAGMA main.table_list("тСлова"))sql");
inline const QString kBegin = QStringLiteral(R"sql(BEGIN IMMEDIATE)sql");
inline const QString kBeginReading = QStringLiteral(R"sql(BEGIN DEFERRED)sql");
inline const QString kCommit = QStringLiteral(R"sql(COMMIT)sql");
inline const QString kRollback = QStringLiteral(R"sql(ROLLBACK)sql");
inline const QString kDeleteAll = QStringLiteral(R"sql(DELETE FROM "тСлова")sql");
// Values in the order of the fields, by position or by these names: word, row, column, direction.
inline const QString kInsert = QStringLiteral(
    R"sql(INSERT INTO "тСлова" ("Слово", "КоординатаХ", "КоординатаУ", "Направление") VALUES (:word, :row, :column, :direction))sql");
inline const QString kInsertWord = QStringLiteral(":word");
inline const QString kInsertRow = QStringLiteral(":row");
inline const QString kInsertColumn = QStringLiteral(":column");
inline const QString kInsertDirection = QStringLiteral(":direction");
inline const QString kSelectAll = QStringLiteral(
    R"sql(SELECT "Слово", "КоординатаХ", "КоординатаУ", "Направление" FROM "тСлова" ORDER BY rowid)sql");
inline const QString kSelectUserVersion = QStringLiteral(R"sql(PRAGMA user_version)sql");
// PRAGMA takes no bound values; the number is formatted in from an integer.
inline const QString kSetUserVersion = QStringLiteral(R"sql(PRAGMA user_version = %1)sql");

}  // namespace krossvord::storage::sql

#endif
