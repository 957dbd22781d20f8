// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_TWOPUZZLES_H
#define KROSSVORD_TWOPUZZLES_H

#include "state/FormState.h"

#include <QStringList>

#include <array>

namespace krossvord::test {

// A whole puzzle as the composer leaves it on the window: 64 words and all 35 clues.
struct Puzzle {
    QStringList grid;  // 15 lines, '.' for an empty cell
    std::array<QString, kClueCount> clues;
};

// Two puzzles that differ in every word and every clue, so that a mix of the two shows.
const Puzzle &firstPuzzle();
const Puzzle &secondPuzzle();

// Draws the puzzle's letters on the grid and types its clues into the boxes.
void putOnWindow(FormState &state, const Puzzle &puzzle);

}  // namespace krossvord::test

#endif
