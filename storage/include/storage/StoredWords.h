// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_STOREDWORDS_H
#define KROSSVORD_STOREDWORDS_H

#include "puzzle/PlacedWord.h"
#include "storage/WordTable.h"

#include <optional>
#include <vector>

// The puzzle's words and the word table's records: the table keeps the direction as its code.
namespace krossvord::storage {

WordRecord recordOf(const PlacedWord &word);
std::vector<WordRecord> recordsOf(const std::vector<PlacedWord> &words);

// The word a record names; none when its direction is neither across nor down.
std::optional<PlacedWord> placedWordOf(const WordRecord &record);

// The words of stored records in table order; a record that could not be read or names no
// direction keeps its place empty.
std::vector<std::optional<PlacedWord>> placedWordsOf(const std::vector<StoredRecord> &records);

}  // namespace krossvord::storage

#endif
