// SPDX-License-Identifier: GPL-3.0-or-later
// The word lists: reading them (the built ones, and a 60 MiB list at the composer's list's name:
// time and peak memory), building the pattern index (time and the heap it keeps), one pattern
// query (p50 and p99 over 1,000 random patterns) and a slot's suggestions on a busy grid.

#include "puzzle/Alphabet.h"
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
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using namespace krossvord;
using namespace krossvord::words;

const ParsedWordList &derivedList()
{
    static const ParsedWordList list = readWordListFile(QStringLiteral(KROSSVORD_WORD_LIST), false).value();
    return list;
}

const std::vector<QString> &derivedWords()
{
    return derivedList().words;
}

// The derived list with its scores, as the window reads it.
WordLists derivedLists()
{
    return WordLists{derivedList().words, derivedList().scores, {}, {}};
}

const Dictionary &dictionary()
{
    static const Dictionary built(derivedLists());
    return built;
}

// What the heap holds now, freed blocks not counted: unlike the resident memory, it falls when
// something is freed and does not stand still while freed memory is reused.
std::size_t heapBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

double mebibytes(double bytes)
{
    return bytes / (1024.0 * 1024.0);
}

// What the window keeps once it has read both lists (the dictionary and all it holds, on the
// heap), and the time the reading takes.
void BM_ListsRead(benchmark::State &state)
{
    const WordFiles files{QFileInfo(QStringLiteral(KROSSVORD_WORD_LIST)).absolutePath()};
    double keptMiB = 0;
    for (auto _ : state) {
        const std::size_t before = heapBytes();
        LoadedWords loaded = loadWords(files);
        keptMiB = mebibytes(static_cast<double>(heapBytes() - before));
        benchmark::DoNotOptimize(loaded.dictionary.size());
    }
    state.counters["kept_MiB"] = keptMiB;
}
BENCHMARK(BM_ListsRead)->Unit(benchmark::kMillisecond);

// What krossvord-words reads for one pattern: only the words that match go into the dictionary.
void BM_ListsReadForOnePattern(benchmark::State &state)
{
    const WordFiles files{QFileInfo(QStringLiteral(KROSSVORD_WORD_LIST)).absolutePath()};
    const Pattern pattern = Pattern::parse(QStringLiteral("к?т"))->withYo(YoMatching::Same);
    for (auto _ : state) {
        LoadedWords loaded = loadWords(files, &pattern);
        benchmark::DoNotOptimize(loaded.dictionary.match(pattern).size());
    }
}
BENCHMARK(BM_ListsReadForOnePattern)->Unit(benchmark::kMillisecond);

// A line of /proc/self/status in KiB, e.g. "VmHWM".
double statusKiB(const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').front().toDouble();
    }
    return 0;
}

// The process's peak resident memory starts again from what it holds now.
void resetPeakMemory()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
        qFatal("cannot reset the peak memory");
}

// The built dictionary and, as the composer's own list, 60 MiB of distinct words of 4 to 12
// letters (none dropped as a repeat, so every one reaches the index) or of lines none of which
// is a word.
const QTemporaryDir &bigListFolder(bool badLines)
{
    static QTemporaryDir folders[2];
    QTemporaryDir &folder = folders[badLines ? 1 : 0];
    const WordFiles files{folder.path()};
    if (QFile::exists(files.ownListPath()))
        return folder;
    if (!QFile::copy(QStringLiteral(KROSSVORD_WORD_LIST), files.derivedListPath()))
        qFatal("cannot copy the dictionary");
    constexpr qsizetype kBytes = 60 * 1024 * 1024;
    QByteArray bytes;
    bytes.reserve(kBytes + 64);
    QRandomGenerator random(60);
    while (bytes.size() < kBytes) {
        if (badLines) {
            bytes += "not a word " + QByteArray::number(random.generate()) + '\n';
            continue;
        }
        const int length = 4 + static_cast<int>(random.bounded(9u));
        for (int i = 0; i < length; ++i) {
            const QChar letter = alphabetLetter(static_cast<int>(random.bounded(static_cast<quint32>(kAlphabetSize))));
            bytes += QString(letter).toUtf8();
        }
        bytes += '\n';
    }
    QFile list(files.ownListPath());
    if (!list.open(QIODevice::WriteOnly) || list.write(bytes) != bytes.size())
        qFatal("cannot write the big list");
    return folder;
}

void BM_BigListRead(benchmark::State &state)
{
    const bool badLines = state.range(0) == 1;
    const WordFiles files{bigListFolder(badLines).path()};
    double peakMiB = 0;
    for (auto _ : state) {
        resetPeakMemory();
        const double before = statusKiB("VmRSS");
        {
            LoadedWords loaded = loadWords(files);
            benchmark::DoNotOptimize(loaded.dictionary.size());
        }
        peakMiB = std::max(peakMiB, (statusKiB("VmHWM") - before) / 1024.0);
    }
    const double fileMiB = mebibytes(static_cast<double>(QFileInfo(files.ownListPath()).size()));
    state.counters["file_MiB"] = fileMiB;
    state.counters["peak_added_MiB"] = peakMiB;
    state.counters["peak_limit_MiB"] = 3 * fileMiB + 50;
}
BENCHMARK(BM_BigListRead)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_IndexBuild(benchmark::State &state)
{
    std::size_t bytes = 0;
    for (auto _ : state) {
        const Dictionary built(derivedLists());
        bytes = built.indexBytes();
        benchmark::DoNotOptimize(built.size());
    }
    state.counters["index_MiB"] = mebibytes(static_cast<double>(bytes));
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
        total = static_cast<int>(found.fitting.size());
        benchmark::DoNotOptimize(found.fitting.data());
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
        total = static_cast<int>(found.fitting.size());
        benchmark::DoNotOptimize(found.fitting.data());
    }
    state.counters["fitting"] = total;
}
BENCHMARK(BM_SlotSuggestionsOnAnEmptyGrid)->Unit(benchmark::kMillisecond);

}  // namespace
