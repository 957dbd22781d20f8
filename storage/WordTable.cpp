/*
 * Answers each call defined here with a fixed result and touches no database: open() returns an
 * error, while the other calls that return a MaybeError report success.
 */
#include "WordTable.h"

namespace krossvord::storage {

WordTable::WordTable(QString databasePath) : databasePath_(std::move(databasePath)) {}
WordTable::~WordTable() = default;
MaybeError WordTable::open() { return StorageError{QStringLiteral("не готово")}; }
MaybeError WordTable::begin() { return {}; }
MaybeError WordTable::ClearWords() { return {}; }
MaybeError WordTable::AddWord(const WordRecord &) { return {}; }
MaybeError WordTable::commit() { return {}; }
void WordTable::rollback() {}
MaybeError WordTable::readAll(std::vector<StoredRecord> &) { return {}; }

}  // namespace krossvord::storage
