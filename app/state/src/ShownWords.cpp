// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/ShownWords.h"

#include "state/MarkedWords.h"

namespace krossvord::inline state {

namespace {

// Finds the words on screen by following runs of puzzle cells. One entry point steps back from a
// given cell to the start of its run, the other scans the grid for starts; both have startsWord
// confirm the first cell before wordFrom measures the run and attaches its marker. Nothing is
// cached, so results reflect the state at the time of the call.
bool puzzleCellAt(const FormState &state, std::optional<int> cell)
{
    return cell && isPuzzleCell(state, *cell);
}

bool startsWord(const FormState &state, int cell, Direction direction)
{
    return isPuzzleCell(state, cell) && !puzzleCellAt(state, cellOn(cell, direction, -1))
        && puzzleCellAt(state, cellOn(cell, direction, 1));
}

// Save numbers the across words first, so where two words start on one cell the across word's
// marker is the first there and the down word's the second.
void markWord(const FormState &state, ShownWord &word)
{
    const std::vector<MarkedWord> marked = wordsMarkedOn(state, word.firstCell);
    // A down word alone on its first cell takes entry 0; sharing that cell with an across word, it
    // takes entry 1. With too few markers there, number and clue stay empty.
    const std::size_t place =
        word.direction == Direction::Down && startsWord(state, word.firstCell, Direction::Across) ? 1 : 0;
    if (place < marked.size()) {
        word.number = marked[place].number;
        word.clue = marked[place].clue;
    }
}

// The word that starts on `first`, which starts one.
ShownWord wordFrom(const FormState &state, int first, Direction direction)
{
    ShownWord word{direction, first, 1, {}, {}};
    // The length doubles as the offset of the next cell to test: starting at 1, two further puzzle
    // cells bring it to 3.
    while (puzzleCellAt(state, cellOn(first, direction, word.length)))
        ++word.length;
    markWord(state, word);
    return word;
}

}  // namespace

bool isPuzzleCell(const FormState &state, int cell)
{
    const CellState &shown = state.Label1[cell];
    return shown.visible && (inGuessMode(state) || !shown.caption.isEmpty());
}

std::optional<ShownWord> shownWordThrough(const FormState &state, int cell, Direction direction)
{
    if (!isPuzzleCell(state, cell))
        return std::nullopt;
    int first = cell;
    while (const std::optional<int> before = cellOn(first, direction, -1)) {
        if (!isPuzzleCell(state, *before))
            break;
        first = *before;
    }
    // A lone cell has no puzzle cell after it, so it is rejected here.
    if (!startsWord(state, first, direction))
        return std::nullopt;
    return wordFrom(state, first, direction);
}

std::vector<ShownWord> shownWordsAlong(const FormState &state, Direction direction)
{
    std::vector<ShownWord> words;
    for (int line = 0; line < kGridSide; ++line) {
        for (int place = 0; place < kGridSide; ++place) {
            const int cell = direction == Direction::Across ? cellIndex(line, place) : cellIndex(place, line);
            if (startsWord(state, cell, direction))
                words.push_back(wordFrom(state, cell, direction));
        }
    }
    return words;
}

}  // namespace krossvord::state
