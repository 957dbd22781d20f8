// SPDX-License-Identifier: GPL-3.0-or-later
#include "compose/WordScanner.h"

namespace krossvord::compose {

namespace {

// Each word found advances intWord by one.
void scan(FormState &state, WordList &words, Direction direction)
{
    for (PlacedWord &word : wordsAlong(lettersOf(state.strGrid), direction)) {
        words.push_back(std::move(word));
        ++state.intWord;
    }
}

}  // namespace

GridLetters cellCaptions(const FormState &state)
{
    GridLetters letters;
    for (int cell = 0; cell < kCellCount; ++cell)
        letters[cell] = state.Label1[cell].caption;
    return letters;
}

void captureGrid(FormState &state)
{
    state.strGrid = rowsOf(cellCaptions(state));
}

WordList wordsOnGrid(const FormState &state)
{
    // Reads the captions directly and leaves strGrid and intWord alone, so it can be called
    // between Saves.
    return wordsOf(cellCaptions(state));
}

void ScanAcross(FormState &state, WordList &words)
{
    // Across words must go in first, as a word's place decides its number. Calling ScanDown again
    // afterwards would append the down words twice.
    scan(state, words, Direction::Across);
    ScanDown(state, words);
}

void ScanDown(FormState &state, WordList &words)
{
    scan(state, words, Direction::Down);
    // The next scan counts from 0 again.
    state.intWord = 0;
}

}  // namespace krossvord::compose
