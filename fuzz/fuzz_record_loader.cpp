// SPDX-License-Identifier: GPL-3.0-or-later
// Word records as a damaged or hand-edited table may hold them, through Open's record loader.
//
// Input: records one after another, each
//   1 byte   text length in UTF-16 units; 0xFF stands for a record that could not be read
//   6 bytes  row, column, direction: 16-bit little-endian, any value
//   2n bytes the text, UTF-16 little-endian, lone surrogates included
// A record cut short by the end of the input is dropped.

#include "FuzzCheck.h"
#include "compose/NumberMarkers.h"
#include "solve/OpenCommand.h"
#include "state/WindowGeometry.h"
#include "storage/StoredWords.h"

#include <cstddef>
#include <cstdint>
#include <vector>

using namespace krossvord;

namespace {

constexpr std::uint8_t kUnreadableRecord = 0xFF;
constexpr std::size_t kFieldsSize = 6;

class ByteReader {
public:
    ByteReader(const std::uint8_t *data, std::size_t size) : data_(data), size_(size) {}

    bool has(std::size_t count) const { return size_ - at_ >= count; }
    std::uint8_t byte() { return data_[at_++]; }
    std::uint16_t word()
    {
        const std::uint16_t low = byte();
        return static_cast<std::uint16_t>(low | byte() << 8);
    }

private:
    const std::uint8_t *data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

std::vector<storage::StoredRecord> recordsFrom(const std::uint8_t *data, std::size_t size)
{
    std::vector<storage::StoredRecord> records;
    ByteReader reader(data, size);
    while (reader.has(1 + kFieldsSize)) {
        const std::uint8_t length = reader.byte();
        storage::WordRecord record;
        record.row = static_cast<qint16>(reader.word());
        record.column = static_cast<qint16>(reader.word());
        record.direction = static_cast<qint16>(reader.word());
        if (length == kUnreadableRecord) {
            records.emplace_back();
            continue;
        }
        if (!reader.has(2 * std::size_t{length}))
            break;
        for (int k = 0; k < length; ++k)
            record.text.append(QChar(reader.word()));
        records.emplace_back(std::move(record));
    }
    return records;
}

// A caption is one text character: one UTF-16 unit, or a surrogate pair.
bool isOneCharacterOrEmpty(const QString &caption)
{
    if (caption.size() <= 1)
        return true;
    return caption.size() == 2 && caption[0].isHighSurrogate() && caption[1].isLowSurrogate();
}

// A shown marker stands on its cell's corner, or beside the corner's marker of one or two digits.
bool standsOn(const MarkerState &marker, int cell)
{
    const float offset = marker.left - geometry::cellLeft(cell);
    return marker.top == geometry::cellTop(cell) + 10.0f
           && (offset == 10.0f || offset == 100.0f + kMarkerDigitWidth || offset == 100.0f + 2 * kMarkerDigitWidth);
}

void checkLoadedState(const FormState &state, const std::vector<storage::StoredRecord> &records, int unreadable)
{
    int unreadableCount = 0;
    for (const storage::StoredRecord &record : records)
        unreadableCount += record ? 0 : 1;
    fuzzCheck(unreadable == unreadableCount, "every unreadable record is counted once");

    for (const CellState &cell : state.Label1) {
        fuzzCheck(isOneCharacterOrEmpty(cell.caption), "a cell caption is empty or one character");
        fuzzCheck(cell.visible, "loading changes no cell's visibility");
    }
    for (int k = 0; k < kMarkerCount; ++k) {
        const MarkerState &marker = state.lblNum[k];
        fuzzCheck(marker.caption == QString::number(k + 1), "marker k shows k + 1");
        if (!marker.visible) {
            fuzzCheck(marker.left == compose::kParkedLeft, "a hidden marker is parked");
            continue;
        }
        fuzzCheck(std::size_t(k) < records.size() && records[k], "a shown marker belongs to a readable record");
        const std::optional<PlacedWord> word = storage::placedWordOf(*records[k]);
        fuzzCheck(word.has_value(), "only an across or down record shows its marker");
        const std::optional<int> start = numberCell(*word);
        fuzzCheck(start && standsOn(marker, *start), "a shown marker stands on its record's first cell");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::vector<storage::StoredRecord> records = recordsFrom(data, size);
    FormState state;
    const int unreadable = solve::loadRecords(state, records);
    checkLoadedState(state, records, unreadable);
    return 0;
}
