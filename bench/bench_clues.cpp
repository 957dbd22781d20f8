// SPDX-License-Identifier: GPL-3.0-or-later
// The clues for a word: the library's and the thesaurus' candidates for one word in a library of
// 100,000 clues (p50 and p99 over 1,000 random words), opening the library, and reading the
// thesaurus at first use. Also states, not a timing, how many of the word list's first 5,000
// words (the best scored) get at least one thesaurus clue.

#include "clues/ClueCandidates.h"
#include "clues/ClueLibrary.h"
#include "words/WordList.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using namespace krossvord;

constexpr int kLibraryClues = 100000;
constexpr int kCluesPerWord = 10;
constexpr int kCoveredWords = 5000;

// The built list, its best scored words first.
const words::ParsedWordList &derivedList()
{
    static const words::ParsedWordList list = words::readWordListFile(QStringLiteral(KROSSVORD_WORD_LIST), false).value();
    return list;
}

const std::vector<QString> &derivedWords()
{
    return derivedList().words;
}

const storage::DataFolder &programFolder()
{
    static const storage::DataFolder folder{QFileInfo(QStringLiteral(KROSSVORD_WORD_LIST)).absolutePath()};
    return folder;
}

const words::Dictionary &dictionary()
{
    static const words::Dictionary built(words::WordLists{derivedList().words, derivedList().scores, {}, {}});
    return built;
}

const clues::Thesaurus &thesaurus()
{
    static const clues::Thesaurus read = clues::loadThesaurus(programFolder()).value();
    return read;
}

// A library of 100,000 clues, ten for each of 10,000 words of the list.
const QString &bigLibrary()
{
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString file = folder.filePath(QStringLiteral("krossvord-clues.db"));
        clues::ClueLibrary library(file);
        std::vector<clues::CluedWord> all;
        for (int i = 0; i < kLibraryClues; ++i) {
            const QString &word = derivedWords()[static_cast<std::size_t>(i / kCluesPerWord) % derivedWords().size()];
            all.push_back({word, QStringLiteral("Вопрос %1 к слову, написанный составителем").arg(i)});
        }
        if (library.open() || library.addClues(all, 1))
            qFatal("the library was not made");
        return file;
    }();
    return path;
}

double percentile(std::vector<double> samples, double fraction)
{
    std::sort(samples.begin(), samples.end());
    return samples[static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1))];
}

void BM_CandidatesForAWord(benchmark::State &state)
{
    clues::ClueLibrary library(bigLibrary());
    if (library.open())
        qFatal("the library was not opened");
    clues::RussianStemmer stemmer;
    QRandomGenerator random(26);
    std::vector<QString> asked;
    const std::size_t clued = kLibraryClues / kCluesPerWord;
    for (int i = 0; i < 1000; ++i)
        asked.push_back(derivedWords()[random.bounded(static_cast<quint32>(clued))]);
    std::vector<double> microseconds;
    for (auto _ : state) {
        for (const QString &word : asked) {
            const auto start = std::chrono::steady_clock::now();
            const std::vector<clues::ClueCandidate> candidates = clues::candidatesFrom(
                library.cluesOf(word).value(), clues::thesaurusCandidates(thesaurus(), stemmer, word, clues::scoreIn(dictionary())));
            benchmark::DoNotOptimize(candidates.data());
            microseconds.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        }
    }
    state.counters["p50_us"] = percentile(microseconds, 0.50);
    state.counters["p99_us"] = percentile(microseconds, 0.99);
}
BENCHMARK(BM_CandidatesForAWord)->Unit(benchmark::kMillisecond);

void BM_LibraryOpened(benchmark::State &state)
{
    for (auto _ : state) {
        clues::ClueLibrary library(bigLibrary());
        benchmark::DoNotOptimize(library.open());
    }
}
BENCHMARK(BM_LibraryOpened)->Unit(benchmark::kMillisecond);

void BM_ThesaurusReadAtFirstUse(benchmark::State &state)
{
    for (auto _ : state) {
        const Result<clues::Thesaurus> read = clues::loadThesaurus(programFolder());
        benchmark::DoNotOptimize(read.ok());
    }
}
BENCHMARK(BM_ThesaurusReadAtFirstUse)->Unit(benchmark::kMillisecond);

// Coverage: of the list's first 5,000 words, the share with at least one thesaurus clue.
void BM_ThesaurusCoverage(benchmark::State &state)
{
    clues::RussianStemmer stemmer;
    int covered = 0;
    int counted = 0;
    for (auto _ : state) {
        covered = 0;
        counted = std::min<int>(kCoveredWords, static_cast<int>(derivedWords().size()));
        for (int i = 0; i < counted; ++i)
            covered += clues::thesaurusCandidates(thesaurus(), stemmer, derivedWords()[i]).empty() ? 0 : 1;
    }
    state.counters["words"] = counted;
    state.counters["covered"] = covered;
    state.counters["covered_percent"] = 100.0 * covered / std::max(counted, 1);
}
BENCHMARK(BM_ThesaurusCoverage)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
