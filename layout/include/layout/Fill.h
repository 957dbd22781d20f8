// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_LAYOUT_FILL_H
#define KROSSVORD_LAYOUT_FILL_H

#include "layout/Packing.h"

#include <QString>

#include <optional>
#include <vector>

// Filling a grid further from a scored dictionary: each word added crosses the letters there,
// under the packing's rules, the best known words first.
namespace krossvord::layout {

// Two-letter words are mostly filler no solver enjoys; a setting may let them in.
inline constexpr int kShortestFillWord = 3;
// Below this score a word is one most solvers would not know (the dictionary's scores: 30 is a
// word Tesseract's list knows in the nominative, with no bonus for its length).
inline constexpr int kLeastFillScore = 30;
// A fill stops where the words would outnumber the clue boxes: a word past them gets no clue,
// and every word it added there would push a word with a clue out of its box.
inline constexpr int kMostFilledWords = kClueCount;
// The work a fill may do (slots looked at, candidates weighed, index blocks read): the work, never
// the time, decides the result, so the same grid gives the same fill on every machine.
inline constexpr qint64 kFillWork = 6'000'000;

// A word the fill may add: Russian capitals, and how likely a solver knows it (0–100).
struct FillWord {
    QString text;
    int score = 0;
};

struct FillRules {
    int shortestWord = kShortestFillWord;
    int leastScore = kLeastFillScore;
    bool yoSame = true;  // Е and Ё cross as one letter; the grid's cell keeps the letter it has
    qint64 work = kFillWork;
};

// The rules the settings ask for: two-letter words allowed or not, a least score (none: the
// default), Е and Ё two letters or one.
FillRules fillRules(bool twoLetters, std::optional<int> leastScore, bool yoApart);

// Adds words of `candidates` (best first: the order breaks ties of score) to the letters already
// in the grid, each crossing letters there, as many as the rules and the work allow, the higher
// scores first; the letters there stay. A candidate shorter than the rules' shortest word, scored
// below their least score, or already one of the grid's words does not go in, and the grid never
// holds more than kMostFilledWords words, its own counted. The placements are the added words
// only, by their index in `candidates`, in the order they went in.
Packed fill(const GridChars &letters, const std::vector<FillWord> &candidates, quint64 seed, const FillRules &rules = {});

// What a fill of `before` did, for the composer: how many words it added, or why it added none.
QString fillReport(const GridChars &before, const Packed &filled, const FillRules &rules);

}  // namespace krossvord::layout

#endif
