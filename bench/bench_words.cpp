// The word lists: reading them at first use, building the pattern index (time and memory), one
// pattern query (p50 and p99 over 1,000 random patterns) and a slot's suggestions on a busy grid.

#include "puzzle/Grid.h"
#include "puzzle/Numbering.h"
#include "words/Dictionary.h"
#include "words/Pattern.h"
#include "words/SlotSuggestions.h"
#include "words/WordList.h"
#include "words/WordLoading.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using namespace krossvord;
using namespace krossvord::words;

const std::vector<QString> &derivedWords()
{
    static const std::vector<QString> words = readWordList(QStringLiteral(KROSSVORD_WORD_LIST), false).value().words;
    return words;
}

const Dictionary &dictionary()
{
    static const Dictionary built(derivedWords(), {});
    return built;
}

void BM_ListsReadAtFirstUse(benchmark::State &state)
{
    const WordFiles files{QFileInfo(QStringLiteral(KROSSVORD_WORD_LIST)).absolutePath()};
    for (auto _ : state) {
        LoadedWords loaded = loadWords(files);
        benchmark::DoNotOptimize(loaded.dictionary.size());
    }
}
BENCHMARK(BM_ListsReadAtFirstUse)->Unit(benchmark::kMillisecond);

// The process's resident memory, from /proc.
double residentMiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

void BM_IndexBuild(benchmark::State &state)
{
    // What one dictionary (words, lookup table and index) adds to the process.
    const std::vector<QString> copied = derivedWords();
    const double before = residentMiB();
    const Dictionary kept(copied, {});
    state.counters["dictionary_MiB"] = residentMiB() - before;

    std::size_t bytes = 0;
    for (auto _ : state) {
        const Dictionary built(derivedWords(), {});
        bytes = built.indexBytes();
        benchmark::DoNotOptimize(built.size());
    }
    state.counters["index_MiB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
    state.counters["words"] = static_cast<double>(derivedWords().size());
}
BENCHMARK(BM_IndexBuild)->Unit(benchmark::kMillisecond);

// Each pattern keeps some letters of a random word of the list, so most of them match something.
std::vector<Pattern> randomPatterns(int count)
{
    QRandomGenerator random(2026);
    std::vector<Pattern> patterns;
    for (int i = 0; i < count; ++i) {
        const QString &model = dictionary().word(static_cast<int>(random.bounded(static_cast<quint32>(dictionary().size()))));
        Pattern pattern(static_cast<int>(model.size()));
        for (int place = 0; place < pattern.length(); ++place) {
            if (random.bounded(3u) == 0)
                pattern.setLetter(place, model[place]);
        }
        patterns.push_back(pattern);
    }
    return patterns;
}

double percentile(std::vector<double> samples, double fraction)
{
    std::sort(samples.begin(), samples.end());
    return samples[static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1))];
}

void BM_PatternQuery(benchmark::State &state)
{
    const std::vector<Pattern> patterns = randomPatterns(1000);
    std::vector<double> microseconds;
    for (auto _ : state) {
        for (const Pattern &pattern : patterns) {
            const auto start = std::chrono::steady_clock::now();
            const std::vector<int> ids = dictionary().match(pattern);
            benchmark::DoNotOptimize(ids.data());
            microseconds.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        }
    }
    state.counters["p50_us"] = percentile(microseconds, 0.50);
    state.counters["p99_us"] = percentile(microseconds, 0.99);
}
BENCHMARK(BM_PatternQuery)->Unit(benchmark::kMillisecond);

// Words of the list across every third row, one empty cell between them: a down slot crosses
// five of them, and an across slot just under one must make two-letter words with it.
SlotGrid busyGrid()
{
    QRandomGenerator random(15);
    SlotGrid grid;
    for (int row = 0; row < kGridSide; row += 3) {
        int column = 0;
        while (column + kShortestWord <= kGridSide) {
            const QString &word = dictionary().word(static_cast<int>(random.bounded(static_cast<quint32>(dictionary().size()))));
            if (column + word.size() > kGridSide)
                continue;
            for (const QChar letter : word)
                grid.letters[cellIndex(row, column++)] = letter;
            ++column;
        }
    }
    return grid;
}

void BM_SlotSuggestionsOnABusyGrid(benchmark::State &state)
{
    const SlotGrid grid = busyGrid();
    const Direction direction = state.range(0) == 0 ? Direction::Across : Direction::Down;
    const int cell = direction == Direction::Across ? cellIndex(7, 7) : cellIndex(1, 7);
    int total = 0;
    for (auto _ : state) {
        const SlotSuggestions found = suggestForSlot(dictionary(), grid, cell, direction);
        total = found.total;
        benchmark::DoNotOptimize(found.shown.data());
    }
    state.counters["fitting"] = total;
}
BENCHMARK(BM_SlotSuggestionsOnABusyGrid)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The emptiest case: every word of every length around the middle of an empty grid.
void BM_SlotSuggestionsOnAnEmptyGrid(benchmark::State &state)
{
    int total = 0;
    for (auto _ : state) {
        const SlotSuggestions found = suggestForSlot(dictionary(), SlotGrid{}, cellIndex(7, 7), Direction::Across);
        total = found.total;
        benchmark::DoNotOptimize(found.shown.data());
    }
    state.counters["fitting"] = total;
}
BENCHMARK(BM_SlotSuggestionsOnAnEmptyGrid)->Unit(benchmark::kMillisecond);

}  // namespace
