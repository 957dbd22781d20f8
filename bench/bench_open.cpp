// SPDX-License-Identifier: GPL-3.0-or-later
// Open of a puzzle that uses every number marker, against a bare read of the same rows through
// the same SQL driver. The composer password plays no part here: its hashing is slow on purpose.

#include "BenchSupport.h"
#include "solve/OpenCommand.h"
#include "state/FormState.h"
#include "storage/CluePairing.h"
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
#include <vector>

namespace {

using namespace krossvord;

// 15 full rows, 15 full columns and 34 short words over them: 64 words, one per marker.
std::vector<storage::WordRecord> fullGridWords()
{
    const QString line = QStringLiteral("АБВГДЕЖЗИКЛМНОП");
    std::vector<storage::WordRecord> words;
    for (qint16 row = 0; row < kGridSide; ++row)
        words.push_back({line, row, 0, storage::kAcross});
    for (qint16 column = 0; column < kGridSide; ++column)
        words.push_back({line, 0, column, storage::kDown});
    for (qint16 k = 0; words.size() < kMarkerCount; ++k)
        words.push_back({line.mid(k % 10, 2 + k % 4), static_cast<qint16>(k % kGridSide), static_cast<qint16>(k % 11),
                         static_cast<qint16>(1 + k % 2)});
    return words;
}

QByteArray fullClueFile()
{
    QByteArray bytes;
    for (int i = 1; i <= kClueCount; ++i)
        bytes += "\xc2\xee\xef\xf0\xee\xf1 \xed\xee\xec\xe5\xf0 " + QByteArray::number(i) + "\r\n";  // "Вопрос номер i"
    return bytes + "\r\n";
}

// A data folder with the puzzle stored; the database starts as an empty word table.
class StoredPuzzle {
public:
    StoredPuzzle() : folder_{dir_.path()}
    {
        const QByteArray bytes = fullClueFile();
        const bool stored = !storage::createWordTable(folder_.databasePath())
            && !storage::replaceWords(folder_.databasePath(), fullGridWords(), storage::clueChecksum(bytes));
        QFile clues(folder_.clueFilePath());
        if (!stored || !clues.open(QIODevice::WriteOnly) || clues.write(bytes) != bytes.size())
            std::abort();
    }

    const storage::DataFolder &folder() const { return folder_; }

private:
    QTemporaryDir dir_;
    storage::DataFolder folder_;
};

void BM_Open(benchmark::State &state)
{
    const StoredPuzzle puzzle;
    bench::SilentDialogs dialogs;
    FormState form;
    for (auto _ : state) {
        solve::cmdOpenDBClick(form, dialogs, puzzle.folder());
        benchmark::DoNotOptimize(form);
    }
    if (!dialogs.lastError.isEmpty() || !form.lblNum[kMarkerCount - 1].visible || form.txt[kClueCount - 1].isEmpty())
        state.SkipWithError("Open did not load the puzzle");
}
BENCHMARK(BM_Open)->Unit(benchmark::kMicrosecond);

// The floor: one connection, one query over the same rows, values taken as Open takes them.
void BM_BareSqliteRead(benchmark::State &state)
{
    const StoredPuzzle puzzle;
    std::size_t rows = 0;
    for (auto _ : state) {
        rows = 0;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-bare"));
            db.setDatabaseName(puzzle.folder().databasePath());
            db.open();
            QSqlQuery query(db);
            query.setForwardOnly(true);
            query.exec(storage::sql::kSelectAll);
            while (query.next()) {
                benchmark::DoNotOptimize(query.value(0).toString());
                for (int field = 1; field < 4; ++field)
                    benchmark::DoNotOptimize(query.value(field).toInt());
                ++rows;
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("bench-bare"));
    }
    if (rows != kMarkerCount)
        state.SkipWithError("the bare read did not see every row");
}
BENCHMARK(BM_BareSqliteRead)->Unit(benchmark::kMicrosecond);

}  // namespace
