// SPDX-License-Identifier: GPL-3.0-or-later
// Save of a grid filled across its whole area, against two floors: one bare SQLite transaction
// through the same driver that deletes the table's rows and inserts the same words, and that
// transaction with the clue file put in place as durably as Save puts it.

#include "BenchSupport.h"
#include "compose/SaveCommand.h"
#include "compose/WordScanner.h"
#include "state/FormState.h"
#include "state/WindowGeometry.h"
#include "storage/ClueFile.h"
#include "storage/StoredWords.h"
#include "storage/WordTable.h"
#include "storage/WordTableSchema.h"
#include "storage/WordTableSql.h"
#include "storage/base/DataFolder.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <benchmark/benchmark.h>

#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

namespace {

using namespace krossvord;

// Diagonal stripes of empty cells, 3 in every row and column: 180 letters, 96 words.
FormState fullGridPuzzle()
{
    FormState state;
    for (int cell = 0; cell < kCellCount; ++cell) {
        const int row = cellRow(cell);
        const int column = cellColumn(cell);
        if ((column + 2 * row) % 5 != 4)
            state.Label1[cell].caption = geometry::paletteCaption(cell % kPaletteSize);
    }
    for (int box = 0; box < kClueCount; ++box)
        state.txt[box] = QStringLiteral("Вопрос номер %1").arg(box + 1);
    return state;
}

// A temporary data folder whose database holds the empty word table.
class EmptyFolder {
public:
    EmptyFolder() : folder_{dir_.path()}
    {
        if (storage::createWordTable(folder_.databasePath()))
            std::abort();
    }

    const storage::DataFolder &folder() const { return folder_; }

private:
    QTemporaryDir dir_;
    storage::DataFolder folder_;
};

std::size_t storedCount(const storage::DataFolder &folder)
{
    const Result<std::vector<storage::StoredRecord>> records = storage::readWords(folder.databasePath());
    return records.ok() ? records.value().size() : 0;
}

void BM_Save(benchmark::State &state)
{
    const EmptyFolder folder;
    FormState form = fullGridPuzzle();
    bench::SilentDialogs dialogs;
    for (auto _ : state) {
        compose::Command1Click(form, dialogs, folder.folder());
        benchmark::DoNotOptimize(form);
    }
    const std::size_t words = compose::wordsOnGrid(form).size();
    if (!dialogs.lastError.isEmpty() || words < kMarkerCount || storedCount(folder.folder()) != words)
        state.SkipWithError("Save did not store the puzzle");
    state.counters["words"] = static_cast<double>(words);
}
BENCHMARK(BM_Save)->Unit(benchmark::kMicrosecond);

// One bare SQLite transaction through the same driver: one connection, the rows deleted and the
// same words inserted, the insert prepared once.
bool bareReplace(const QString &databasePath, const std::vector<storage::WordRecord> &words)
{
    const QString name = QStringLiteral("bench-bare");
    bool stored = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(databasePath);
        stored = db.open() && db.transaction() && QSqlQuery(db).exec(storage::sql::kDeleteAll);
        QSqlQuery insert(db);
        stored = stored && insert.prepare(storage::sql::kInsert);
        for (const storage::WordRecord &word : words) {
            insert.bindValue(0, word.text);
            insert.bindValue(1, int{word.row});
            insert.bindValue(2, int{word.column});
            insert.bindValue(3, int{word.direction});
            stored = stored && insert.exec();
        }
        stored = stored && db.commit();
    }
    QSqlDatabase::removeDatabase(name);
    return stored;
}

// A file written whole beside the old one, synced, renamed over it and the folder synced: what a
// file that must survive a power cut costs at the least.
bool bareDurableReplace(const QString &folderPath, const QString &filePath, const QByteArray &bytes)
{
    const QByteArray staged = QFile::encodeName(filePath + QStringLiteral(".new"));
    const int file = ::open(staged.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool written = file >= 0 && ::write(file, bytes.constData(), bytes.size()) == bytes.size() && ::fsync(file) == 0;
    written = file >= 0 && ::close(file) == 0 && written;
    written = written && ::rename(staged.constData(), QFile::encodeName(filePath).constData()) == 0;
    const int folder = ::open(QFile::encodeName(folderPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    written = written && folder >= 0 && ::fsync(folder) == 0;
    return folder >= 0 && ::close(folder) == 0 && written;
}

// The floor: the bare transaction alone.
void BM_BareSqliteReplace(benchmark::State &state)
{
    const EmptyFolder folder;
    const std::vector<storage::WordRecord> words = storage::recordsOf(compose::wordsOnGrid(fullGridPuzzle()));
    bool stored = true;
    for (auto _ : state)
        stored = bareReplace(folder.folder().databasePath(), words);
    if (!stored || storedCount(folder.folder()) != words.size())
        state.SkipWithError("the bare transaction did not store the rows");
}
BENCHMARK(BM_BareSqliteReplace)->Unit(benchmark::kMicrosecond);

// The floor of the same durable work: the bare transaction, and the clue file put in place and
// synced with its folder as Save does, so that the two survive a power cut.
void BM_BareSqliteReplaceAndDurableClueFile(benchmark::State &state)
{
    const EmptyFolder folder;
    const FormState puzzle = fullGridPuzzle();
    const std::vector<storage::WordRecord> words = storage::recordsOf(compose::wordsOnGrid(puzzle));
    const QByteArray clues = storage::encodeClueFile(puzzle.txt);
    const storage::DataFolder &data = folder.folder();
    bool stored = true;
    for (auto _ : state)
        stored = bareDurableReplace(data.path, data.clueFilePath(), clues) && bareReplace(data.databasePath(), words);
    if (!stored || storedCount(data) != words.size())
        state.SkipWithError("the bare transaction and file did not store the puzzle");
}
BENCHMARK(BM_BareSqliteReplaceAndDurableClueFile)->Unit(benchmark::kMicrosecond);

}  // namespace
