#include "OpenCommand.h"

#include "NumberMarkers.h"
#include "OpenTask.h"
#include "SolveMessages.h"
#include "StoredPuzzle.h"

#include <QDir>

namespace krossvord::solve {

namespace {

using message::kErrorTitle;

bool onGrid(int row, int column)
{
    return row >= 0 && row < kGridSide && column >= 0 && column < kGridSide;
}

// One text character per cell; a character outside the BMP is a surrogate pair and still one.
qsizetype characterLength(const QString &text, qsizetype at)
{
    return at + 1 < text.size() && text[at].isHighSurrogate() && text[at + 1].isLowSurrogate() ? 2 : 1;
}

// Letters go from the start cell onward, one cell per character; an across word that is longer
// than the rest of its row runs on into the next row. Nothing is written past the last cell.
void placeLetters(FormState &state, const storage::WordRecord &record, int start)
{
    const int step = record.direction == storage::kAcross ? 1 : kGridSide;
    int cell = start;
    for (qsizetype at = 0; at < record.text.size() && cell < kCellCount; cell += step) {
        const qsizetype length = characterLength(record.text, at);
        state.Label1[cell].caption = record.text.mid(at, length);
        at += length;
    }
}

// A record's position in the table is its word number; only the first 64 have a marker.
void placeRecord(FormState &state, std::size_t position, const storage::WordRecord &record)
{
    if (record.direction != storage::kAcross && record.direction != storage::kDown)
        return;
    const int start = record.row * kGridSide + record.column;
    if (position < std::size_t{kMarkerCount} && start >= 0 && start < kCellCount)
        compose::SetNum(state, static_cast<qint16>(position), static_cast<qint16>(start));
    if (onGrid(record.row, record.column))
        placeLetters(state, record, start);
}

void reportUnreadable(Dialogs &dialogs, const storage::DataFolder &folder, int count)
{
    dialogs.showMessage(message::kUnreadableWords.arg(QDir::toNativeSeparators(folder.databasePath())).arg(count),
                        kErrorTitle);
}

}  // namespace

int loadRecords(FormState &state, const std::vector<storage::StoredRecord> &records)
{
    compose::RightNum(state);
    compose::NumberMarkers(state);
    int unreadable = 0;
    for (std::size_t position = 0; position < records.size(); ++position) {
        if (records[position])
            placeRecord(state, position, *records[position]);
        else
            ++unreadable;
    }
    return unreadable;
}

void cmdOpenDBClick(FormState &state, Dialogs &dialogs, const storage::DataFolder &folder)
{
    if (state.chb == 1) {
        dialogs.showMessage(message::kGuessModeIsOn, kErrorTitle);
        return;
    }

    // Both files are read before anything on the window changes, so a database that cannot be
    // read leaves the grid, the markers and the clues as they were.
    const storage::Result<storage::OpenedPuzzle> opened = storage::readPuzzle(folder);
    if (!opened.ok()) {
        dialogs.showMessage(opened.error().text, kErrorTitle);
        return;
    }
    const std::vector<storage::StoredRecord> &records = opened.value().records;
    const int unreadable = loadRecords(state, records);
    if (records.empty())
        return;

    OpenTask(state, dialogs, opened.value().clues);
    if (unreadable > 0)
        reportUnreadable(dialogs, folder, unreadable);
}

}  // namespace krossvord::solve
