// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_PUZZLE_NUMBERING_H
#define KROSSVORD_PUZZLE_NUMBERING_H

#include "puzzle/Grid.h"
#include "puzzle/LetterGrid.h"
#include "puzzle/PlacedWord.h"

#include <QString>

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

// How the words of a grid are found and numbered: the across words row by row, left to right,
// then the down words column by column, top to bottom; the word at place k (from 0) carries
// number k + 1, the first 64 words alone, and numbers 1..35 have a clue.
namespace krossvord::inline puzzle {

inline constexpr int kMarkerCount = 64;  // numbered words; the window has one marker per number
inline constexpr int kClueCount = 35;    // numbers with a clue

using ClueTexts = std::array<QString, kClueCount>;  // box i: the clue of number i + 1

// The longest clue, in characters: what a clue box takes, and so what the layout list, the
// import and the clue file take too.
inline constexpr qsizetype kLongestClue = 32767;

// A run of one letter is no word; the longest word spans the grid.
inline constexpr int kShortestWord = 2;
inline constexpr int kLongestWord = kGridSide;

// A text that is one Russian word of 2 to 15 letters, as russianWord gives it (capitals,
// composed); none for anything else.
std::optional<QString> gridWord(const QString &text);

// Every maximal run of two or more letters along the rows (across) or down the columns, in
// numbering order. A run's text is its cells' strings joined; its length counts cells.
std::vector<PlacedWord> wordsAlong(const GridLetters &letters, Direction direction);

// The words of the grid in numbering order: the across words, then the down words.
std::vector<PlacedWord> wordsOf(const GridLetters &letters);

// The number of the word at `place` (from 0) in numbering order; none past the 64th.
std::optional<int> wordNumber(std::size_t place);

// The clue box (from 0) of a word number; none for a number without a clue.
std::optional<int> clueBox(int number);

}  // namespace krossvord::puzzle

#endif
