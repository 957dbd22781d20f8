/*
 * Converts placed words to stored records and back. Both list conversions keep order and count, so
 * element k of the result comes from element k of the input.
 */
#include "compose/StoredWords.h"

namespace krossvord::compose {

storage::WordRecord recordOf(const PlacedWord &word)
{
    return {word.text, static_cast<qint16>(word.row), static_cast<qint16>(word.column), directionCode(word.direction)};
}

std::vector<storage::WordRecord> recordsOf(const std::vector<PlacedWord> &words)
{
    std::vector<storage::WordRecord> records;
    records.reserve(words.size());
    for (const PlacedWord &word : words)
        records.push_back(recordOf(word));
    return records;
}

// Only an unknown direction code gives none; text, row and column are taken as they stand.
std::optional<PlacedWord> placedWordOf(const storage::WordRecord &record)
{
    const std::optional<Direction> direction = directionFromCode(record.direction);
    if (!direction)
        return std::nullopt;
    return PlacedWord{record.text, record.row, record.column, *direction};
}

std::vector<std::optional<PlacedWord>> placedWordsOf(const std::vector<storage::StoredRecord> &records)
{
    std::vector<std::optional<PlacedWord>> words;
    words.reserve(records.size());
    // A record that gives no word still takes its place as an empty element, so later words keep
    // their index.
    for (const storage::StoredRecord &record : records)
        words.push_back(record ? placedWordOf(*record) : std::nullopt);
    return words;
}

}  // namespace krossvord::compose
