// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_LAYOUT_BOARD_H
#define KROSSVORD_LAYOUT_BOARD_H

#include "layout/Packing.h"

#include "puzzle/Numbering.h"
#include "puzzle/PlacedWord.h"

#include <QtGlobal>

#include <array>
#include <cstdint>
#include <vector>

namespace krossvord::layout {

inline constexpr std::uint8_t kNoLetter = 0xFF;
// The codes a letter on the board may have: the alphabet's places and, last, the mark of a letter
// no Russian word holds; a word's letter set has one bit for each.
inline constexpr int kLetterCodes = 64;

// A word as the search sees it: its letters' alphabet indices and the set of them.
struct WordLetters {
    std::vector<std::uint8_t> letters;
    std::uint64_t letterSet = 0;  // bit k: the word holds letter k
};

std::vector<WordLetters> wordLetters(const std::vector<QString> &words);

inline std::uint8_t directionBit(Direction direction) { return direction == Direction::Across ? 1 : 2; }

// The side of the layout's working board: a first word in its middle may still end up at any edge
// of the grid, as the words placed keep within a grid-sized box.
inline constexpr int kWorkingSide = 2 * kGridSide - 1;

// What placing a word at a start would do, when the rules allow it.
struct Trial {
    bool allowed = false;
    int crossings = 0;
    int firstCrossing = -1;   // the first cell it shares with the grid, -1 for none
    std::uint64_t hash = 0;   // of the letters it adds
    int minRow = 0, maxRow = 0, minColumn = 0, maxColumn = 0;  // the box of its cells
};

// The grid while words go in: the letters, which cells a word covers in which direction, and
// the figures the search ranks by. Every run of two or more letters is a placed word. The board
// may be larger than the grid; its cells are numbered row by row along its own side, and its
// letters always fit a box of the grid's size.
class Board {
public:
    explicit Board(int side = kGridSide) : side_(side) { letter_.fill(kNoLetter); }

    // The grid's own letters with their words (wordsOf the same letters), each counted as a word
    // that is there; the board's placements are the words added after.
    static Board ofLetters(const GridChars &letters, const std::vector<PlacedWord> &words);

    Trial tryPlacing(const WordLetters &word, int start, Direction direction) const;
    // Only after an allowed trial of the same word and place.
    void place(int wordIndex, const WordLetters &word, int start, Direction direction, const Trial &trial);

    int cellCount() const { return side_ * side_; }
    int rowOf(int cell) const { return cell / side_; }
    int columnOf(int cell) const { return cell % side_; }
    int cellOf(int row, int column) const { return row * side_ + column; }
    // The cell `offset` letters on from `start` along the direction.
    int cellAlong(int start, Direction direction, int offset) const
    {
        return start + offset * (direction == Direction::Across ? 1 : side_);
    }

    std::uint8_t letterAt(int cell) const { return letter_[cell]; }
    bool coveredAlong(int cell, Direction direction) const { return (covered_[cell] & directionBit(direction)) != 0; }
    std::uint64_t letterSet() const { return letterSet_; }
    std::uint64_t hash() const { return hash_; }
    int crossings() const { return crossings_; }
    int wordCount() const { return wordCount_; }
    int pieces() const { return pieces_; }
    int area() const;
    bool empty() const { return maxRow_ < 0; }
    int minRow() const { return minRow_; }
    int maxRow() const { return maxRow_; }
    int minColumn() const { return minColumn_; }
    int maxColumn() const { return maxColumn_; }
    const std::vector<Placement> &placements() const { return placements_; }

    // The area of the box holding the grid's letters and the trial's.
    int areaWith(const Trial &trial) const;

private:
    int side_;
    std::array<std::uint8_t, kWorkingSide * kWorkingSide> letter_{};
    std::array<std::uint8_t, kWorkingSide * kWorkingSide> covered_{};
    std::uint64_t letterSet_ = 0;
    std::uint64_t hash_ = 0;
    int crossings_ = 0;
    int wordCount_ = 0;
    int pieces_ = 0;
    int minRow_ = kWorkingSide, maxRow_ = -1, minColumn_ = kWorkingSide, maxColumn_ = -1;
    std::vector<Placement> placements_;
};


// The random key of a letter in a cell, for the board's hash.
std::uint64_t cellKey(int cell, std::uint8_t letter);

std::uint64_t mixed(std::uint64_t value);

}  // namespace krossvord::layout

#endif
