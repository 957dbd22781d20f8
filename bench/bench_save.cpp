// Save of a grid filled across its whole area, against the floor: one bare SQLite transaction
// through the same driver that deletes the table's rows and inserts the same words.

#include "BenchSupport.h"
#include "compose/SaveCommand.h"
#include "compose/StoredWords.h"
#include "compose/WordScanner.h"
#include "state/FormState.h"
#include "state/Layout.h"
#include "storage/WordTable.h"
#include "storage/WordTableSchema.h"
#include "storage/WordTableSql.h"
#include "storage/base/DataFolder.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <benchmark/benchmark.h>

#include <cstdlib>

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
            state.Label1[cell].caption = layout::paletteCaption(cell % kPaletteSize);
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
    const storage::Result<std::vector<storage::StoredRecord>> records = storage::readWords(folder.databasePath());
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

// The floor: one connection and one transaction over the same rows, the insert prepared once.
void BM_BareSqliteReplace(benchmark::State &state)
{
    const EmptyFolder folder;
    const std::vector<storage::WordRecord> words = compose::recordsOf(compose::wordsOnGrid(fullGridPuzzle()));
    const QString name = QStringLiteral("bench-bare");
    bool stored = true;
    for (auto _ : state) {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(folder.folder().databasePath());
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
    }
    if (!stored || storedCount(folder.folder()) != words.size())
        state.SkipWithError("the bare transaction did not store the rows");
}
BENCHMARK(BM_BareSqliteReplace)->Unit(benchmark::kMicrosecond);

}  // namespace
