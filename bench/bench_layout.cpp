// SPDX-License-Identifier: GPL-3.0-or-later
// The layout of fixed lists of ours with the default budget: how many words go in, how many
// cells are shared, the time of one layout, and the process's peak memory.

#include "layout/Fill.h"
#include "layout/ListLayout.h"
#include "words/WordLoading.h"

#include <QFileInfo>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>

namespace {

using namespace krossvord;

std::vector<layout::ListEntry> entriesOf(const QStringList &words)
{
    std::vector<layout::ListEntry> entries;
    for (const QString &word : words)
        entries.push_back({word, QStringLiteral("Вопрос к слову %1").arg(word), static_cast<int>(entries.size() + 1)});
    return entries;
}

// Twenty of the commonest nouns of the language, 3 to 6 letters.
const QStringList kCommonNouns{
    QStringLiteral("ДОМ"),    QStringLiteral("МАМА"),   QStringLiteral("ПАПА"),   QStringLiteral("ШКОЛА"),
    QStringLiteral("КНИГА"),  QStringLiteral("СТОЛ"),   QStringLiteral("ОКНО"),   QStringLiteral("ДВЕРЬ"),
    QStringLiteral("ГОРОД"),  QStringLiteral("УЛИЦА"),  QStringLiteral("МАШИНА"), QStringLiteral("СОБАКА"),
    QStringLiteral("КОШКА"),  QStringLiteral("ДЕРЕВО"), QStringLiteral("СОЛНЦЕ"), QStringLiteral("ВОДА"),
    QStringLiteral("ХЛЕБ"),   QStringLiteral("МОЛОКО"), QStringLiteral("РЕКА"),   QStringLiteral("ДОРОГА"),
};

// Thirty nouns of nature and the seasons, 3 to 8 letters.
const QStringList kNatureNouns{
    QStringLiteral("КОТ"),    QStringLiteral("ЛЕС"),    QStringLiteral("МОРЕ"),   QStringLiteral("ГОРА"),
    QStringLiteral("ЛУНА"),   QStringLiteral("ЗВЕЗДА"), QStringLiteral("ПОЛЕ"),   QStringLiteral("ТРАВА"),
    QStringLiteral("ЦВЕТОК"), QStringLiteral("ПТИЦА"),  QStringLiteral("РЫБА"),   QStringLiteral("ОЗЕРО"),
    QStringLiteral("НЕБО"),   QStringLiteral("ОБЛАКО"), QStringLiteral("ВЕТЕР"),  QStringLiteral("СНЕГ"),
    QStringLiteral("ДОЖДЬ"),  QStringLiteral("ЗИМА"),   QStringLiteral("ЛЕТО"),   QStringLiteral("ОСЕНЬ"),
    QStringLiteral("ВЕСНА"),  QStringLiteral("УТРО"),   QStringLiteral("ВЕЧЕР"),  QStringLiteral("НОЧЬ"),
    QStringLiteral("ПЕСОК"),  QStringLiteral("КАМЕНЬ"), QStringLiteral("ОГОНЬ"),  QStringLiteral("ЯБЛОКО"),
    QStringLiteral("ГРУША"),  QStringLiteral("ЗЕРКАЛО"),
};

// Twenty more everyday nouns, 3 to 7 letters.
const QStringList kHouseholdNouns{
    QStringLiteral("СТУЛ"),   QStringLiteral("ЛАМПА"),   QStringLiteral("ЧАШКА"),  QStringLiteral("ЛОЖКА"),
    QStringLiteral("ВИЛКА"),  QStringLiteral("НОЖ"),     QStringLiteral("ТАРЕЛКА"), QStringLiteral("КРОВАТЬ"),
    QStringLiteral("ПОДУШКА"), QStringLiteral("ОДЕЯЛО"), QStringLiteral("ШКАФ"),   QStringLiteral("ПОЛКА"),
    QStringLiteral("КОВЁР"),  QStringLiteral("ДИВАН"),   QStringLiteral("ПЛИТА"),  QStringLiteral("КАСТРЮЛЯ"),
    QStringLiteral("ЧАЙНИК"), QStringLiteral("САХАР"),   QStringLiteral("СОЛЬ"),   QStringLiteral("МЫЛО"),
};

// The first forty and all sixty of the lists above, one after another.
QStringList nouns(qsizetype count)
{
    return (kCommonNouns + kHouseholdNouns + kNatureNouns).first(count);
}

// Placed words that share no cell with another placed word.
int wordsCrossingNone(const layout::ListLayout &layout)
{
    std::array<int, kCellCount> words{};
    for (const PlacedWord &word : layout.words)
        for (const int cell : cellsOf(word))
            ++words[cell];
    return static_cast<int>(std::count_if(layout.words.begin(), layout.words.end(), [&](const PlacedWord &word) {
        const std::vector<int> cells = cellsOf(word);
        return std::none_of(cells.begin(), cells.end(), [&](int cell) { return words[cell] > 1; });
    }));
}

// The peak belongs to the whole process and never falls, so a benchmark that runs later also
// reports the memory of those before it.
double peakMemoryMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in KiB: 204800 becomes 200 MiB.
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The layout must place at least `leastPlaced` words, each crossing another.
void layOut(benchmark::State &state, const QStringList &words, qsizetype leastPlaced, quint64 seed = 1)
{
    const std::vector<layout::ListEntry> entries = entriesOf(words);
    layout::ListLayout layout;
    for (auto _ : state) {
        layout = layout::layOutList(entries, seed);
        benchmark::DoNotOptimize(layout);
    }
    state.counters["words"] = static_cast<double>(words.size());
    state.counters["placed"] = static_cast<double>(layout.words.size());
    state.counters["crossings"] = layout.crossings;
    state.counters["crossing_none"] = wordsCrossingNone(layout);
    state.counters["budget_spent"] = layout.budgetSpent ? 1 : 0;
    state.counters["peak_MiB"] = peakMemoryMiB();
    if (static_cast<qsizetype>(layout.words.size()) < leastPlaced || wordsCrossingNone(layout) > 0)
        state.SkipWithError("the layout missed its target");
}

// The dictionary the build derives, best scores first.
std::vector<layout::FillWord> builtDictionary()
{
    const words::LoadedWords loaded = words::loadWords({QFileInfo(QStringLiteral(KROSSVORD_WORD_LIST)).absolutePath()});
    std::vector<layout::FillWord> dictionary;
    for (int id = 0; id < loaded.dictionary.size(); ++id)
        dictionary.push_back({loaded.dictionary.word(id), loaded.dictionary.score(id)});
    return dictionary;
}

// `count` nouns of 3 letters or more from the dictionary's best-scored ones (score 95 and up),
// spread evenly over their alphabetical order so that not all begin with one letter.
QStringList bestScoredNouns(qsizetype count)
{
    QStringList best;
    for (const layout::FillWord &word : builtDictionary())
        if (word.score >= 95 && word.text.size() >= 3)
            best << word.text;
    QStringList chosen;
    for (qsizetype i = 0; i < count && !best.isEmpty(); ++i)
        chosen << best[i * best.size() / count];
    return chosen;
}

// The twenty nouns laid out, then filled further from the dictionary the build derives: the time,
// the words added and their mean score.
void BM_Fill20NounsFromTheDictionary(benchmark::State &state)
{
    const std::vector<layout::FillWord> dictionary = builtDictionary();
    const layout::ListLayout start = layout::layOutList(entriesOf(kCommonNouns), 1);
    layout::Packed filled;
    for (auto _ : state) {
        filled = layout::fill(start.letters, dictionary, 1);
        benchmark::DoNotOptimize(filled);
    }
    double scores = 0;
    for (const layout::Placement &placement : filled.placements)
        scores += dictionary[static_cast<std::size_t>(placement.word)].score;
    state.counters["dictionary"] = static_cast<double>(dictionary.size());
    state.counters["words_before"] = static_cast<double>(start.words.size());
    state.counters["added"] = static_cast<double>(filled.placements.size());
    state.counters["mean_score"] = filled.placements.empty() ? 0 : scores / static_cast<double>(filled.placements.size());
    state.counters["crossings"] = filled.crossings;
    state.counters["work_spent"] = filled.budgetSpent ? 1 : 0;
    state.counters["peak_MiB"] = peakMemoryMiB();
    if (dictionary.empty() || filled.placements.empty())
        state.SkipWithError("nothing was added");
}
BENCHMARK(BM_Fill20NounsFromTheDictionary)->Unit(benchmark::kMillisecond)->Iterations(3);

// All twenty words must find a place.
void BM_Layout20CommonNouns(benchmark::State &state) { layOut(state, kCommonNouns, 20); }
BENCHMARK(BM_Layout20CommonNouns)->Unit(benchmark::kMillisecond)->Iterations(3);

// Up to four of the thirty words may be left out, but each placed one must still cross another.
void BM_Layout30Nouns(benchmark::State &state) { layOut(state, kNatureNouns, 26); }
BENCHMARK(BM_Layout30Nouns)->Unit(benchmark::kMillisecond)->Iterations(3);

// Over the seeds 1–10 (the benchmark's argument).
void BM_Layout40Nouns(benchmark::State &state) { layOut(state, nouns(40), 32, static_cast<quint64>(state.range(0))); }
BENCHMARK(BM_Layout40Nouns)->Unit(benchmark::kMillisecond)->Iterations(1)->DenseRange(1, 10);

void BM_Layout60Nouns(benchmark::State &state) { layOut(state, nouns(60), 32); }
BENCHMARK(BM_Layout60Nouns)->Unit(benchmark::kMillisecond)->Iterations(3);

// These two over the seeds 1–10 as well.
void BM_Layout40BestScoredNouns(benchmark::State &state)
{
    layOut(state, bestScoredNouns(40), 32, static_cast<quint64>(state.range(0)));
}
BENCHMARK(BM_Layout40BestScoredNouns)->Unit(benchmark::kMillisecond)->Iterations(1)->DenseRange(1, 10);

void BM_Layout60BestScoredNouns(benchmark::State &state)
{
    layOut(state, bestScoredNouns(60), 32, static_cast<quint64>(state.range(0)));
}
BENCHMARK(BM_Layout60BestScoredNouns)->Unit(benchmark::kMillisecond)->Iterations(1)->DenseRange(1, 10);

}  // namespace
