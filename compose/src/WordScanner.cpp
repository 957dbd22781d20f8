/*
 * Turns the grid's captions into the word list in numbering order. Save calls captureGrid and then
 * ScanAcross, which runs ScanDown itself, so the across words come before the down words;
 * wordsOnGrid reads the captions directly and leaves strGrid and intWord alone.
 */
#include "compose/WordScanner.h"

namespace krossvord::compose {

namespace {

GridLetters capturedLetters(const FormState &state)
{
    GridLetters letters;
    for (int row = 0; row < kGridSide; ++row)
        for (int column = 0; column < kGridSide; ++column)
            letters[cellIndex(row, column)] = state.strGrid[row][column];
    return letters;
}

// Each word found advances intWord by one.
void scan(FormState &state, WordList &words, Direction direction)
{
    // The letters come from strGrid, so a caption changed after captureGrid is not seen here.
    for (PlacedWord &word : wordsAlong(capturedLetters(state), direction)) {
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
    for (int row = 0; row < kGridSide; ++row)
        for (int column = 0; column < kGridSide; ++column)
            state.strGrid[row][column] = state.Label1[cellIndex(row, column)].caption;
}

WordList wordsOnGrid(const FormState &state)
{
    return wordsOf(cellCaptions(state));
}

void ScanAcross(FormState &state, WordList &words)
{
    scan(state, words, Direction::Across);
    ScanDown(state, words);
}

void ScanDown(FormState &state, WordList &words)
{
    scan(state, words, Direction::Down);
    // intWord has counted across and down words together; from 0 the next scan starts afresh.
    state.intWord = 0;
}

}  // namespace krossvord::compose
