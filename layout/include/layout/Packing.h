#ifndef KROSSVORD_LAYOUT_PACKING_H
#define KROSSVORD_LAYOUT_PACKING_H

#include "puzzle/Grid.h"
#include "puzzle/LetterGrid.h"
#include "puzzle/Numbering.h"

#include <QChar>
#include <QString>

#include <array>
#include <chrono>
#include <vector>

// Packing words into the free-form grid: every run of two or more letters across and down is
// one of the placed words, every crossing agrees, and the words form one connected piece
// (a word that shares no letter with the words already placed may start a piece of its own).
namespace krossvord::packing {

// No more words than the number markers can number.
inline constexpr int kMostWords = kMarkerCount;

struct Placement {
    int word = 0;   // index into the packed list
    int start = 0;  // cell of the first letter
    Direction direction = Direction::Across;

    friend bool operator==(const Placement &, const Placement &) = default;
};

// How much the search may do. The work (placements tried) decides the result, so the same list
// and seed give the same layout on every machine; the time only guards a slow machine.
struct Budget {
    qint64 work = 4'000'000;
    std::chrono::milliseconds time{1000};
};

struct Packed {
    std::vector<Placement> placements;  // in the order the words went in
    GridChars letters{};  // a null character for an empty cell
    int crossings = 0;                  // cells shared by an across and a down word
    bool budgetSpent = false;           // the search stopped at the budget, not at its end
};

// Places as many of the words (Russian capitals, 2–15 letters, no word twice) as it can;
// among layouts that place as many, the one with more crossings, then the smaller bounding
// box. The layout is centred in the grid.
Packed pack(const std::vector<QString> &words, quint64 seed, const Budget &budget = {});

// The budget of a fill from the dictionary: more words to try, more time.
inline constexpr Budget kFillBudget{60'000'000, std::chrono::milliseconds(2000)};

// Of a long list of candidates a fill tries this many, chosen by the seed.
inline constexpr std::size_t kFillCandidates = 50000;

// Two-letter words are mostly filler no solver enjoys; a setting may let them in.
inline constexpr int kShortestFillWord = 3;
// A fill stops where the words would outnumber the clue boxes: a word past them gets no clue,
// and every word it added there would push a word with a clue out of its box.
inline constexpr int kMostFilledWords = kClueCount;

// Adds words of `candidates` to the letters already in the grid, each crossing letters there and
// under the same rules, as many as the budget finds room for; the letters there stay. A candidate
// shorter than `shortestWord`, or already one of the grid's words, does not go in, and the grid
// never holds more than kMostFilledWords words, its own counted. The placements are the added
// words only, by their index in `candidates`.
Packed fill(const GridChars &letters, const std::vector<QString> &candidates, quint64 seed,
            const Budget &budget = kFillBudget, int shortestWord = kShortestFillWord);

// The grid as text, one row a line with a space between cells, a dot for an empty cell.
QString gridText(const GridChars &letters);

}  // namespace krossvord::packing

#endif
