// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/StoredWords.h"

namespace krossvord::storage {

// Converts placed words to the table's records and back, singly or as whole lists in the same
// order. Row and column are cast to 16 bits without a check, so callers must keep them within
// -32768 to 32767.
WordRecord recordOf(const PlacedWord &word)
{
    return {word.text, static_cast<qint16>(word.row), static_cast<qint16>(word.column), directionCode(word.direction)};
}

std::vector<WordRecord> recordsOf(const std::vector<PlacedWord> &words)
{
    std::vector<WordRecord> records;
    records.reserve(words.size());
    for (const PlacedWord &word : words)
        records.push_back(recordOf(word));
    return records;
}

std::optional<PlacedWord> placedWordOf(const WordRecord &record)
{
    const std::optional<Direction> direction = directionFromCode(record.direction);
    if (!direction)
        return std::nullopt;
    return PlacedWord{record.text, record.row, record.column, *direction};
}

// An empty record or an unknown direction code gives an empty entry, not a shorter list: of three
// records with a bad second, entry 2 is still the third.
std::vector<std::optional<PlacedWord>> placedWordsOf(const std::vector<StoredRecord> &records)
{
    std::vector<std::optional<PlacedWord>> words;
    words.reserve(records.size());
    for (const StoredRecord &record : records)
        words.push_back(record ? placedWordOf(*record) : std::nullopt);
    return words;
}

}  // namespace krossvord::storage
