// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_SHOWNWORDS_H
#define KROSSVORD_SHOWNWORDS_H

#include "state/FormState.h"

#include "puzzle/Grid.h"

#include <QString>

#include <optional>
#include <vector>

namespace krossvord::inline state {

// A word as the screen shows it: a run of two or more of the puzzle's cells along a row or down
// a column, with the number and the clue of the marker on its first cell.
struct ShownWord {
    Direction direction = Direction::Across;
    int firstCell = 0;
    int length = 0;
    QString number;  // empty where no marker stands for the word
    QString clue;    // empty without a number, a clue box or a text in it

    friend bool operator==(const ShownWord &, const ShownWord &) = default;
};

// A cell of the puzzle on screen: a shown cell that holds a letter, and in guess mode every shown
// cell, filled or not (the cells that held no letter were hidden when guess mode began).
bool isPuzzleCell(const FormState &state, int cell);

// The word through cell `cell` (0..224) along `direction`; none when the cell is in no such word.
std::optional<ShownWord> shownWordThrough(const FormState &state, int cell, Direction direction);

// Every word along `direction`, in the order of their first cells: row by row for the across
// words, column by column for the down words, the order of their numbers.
std::vector<ShownWord> shownWordsAlong(const FormState &state, Direction direction);

}  // namespace krossvord::state

#endif
