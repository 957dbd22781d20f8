// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/Puzzle.h"

namespace krossvord::inline puzzle {

Puzzle puzzleOf(const GridLetters &letters, const ClueTexts &clues)
{
    Puzzle puzzle;
    // The order of wordsOf() is kept because a word's place in the list decides its number.
    for (PlacedWord &word : wordsOf(letters))
        puzzle.words.emplace_back(std::move(word));
    puzzle.clues = clues;
    return puzzle;
}

std::vector<NumberedWord> numberedWords(const Puzzle &puzzle)
{
    std::vector<NumberedWord> numbered;
    for (std::size_t place = 0; place < puzzle.words.size(); ++place) {
        const std::optional<int> number = wordNumber(place);
        // Places only grow, so once one is past the last number, all later ones are too.
        if (!number)
            break;
        const std::optional<PlacedWord> &word = puzzle.words[place];
        // The skipped place still uses up its number: with the second of three words empty, the
        // others are 1 and 3.
        if (!word)
            continue;
        // A start at row 0, column 15 gives cell 15 a number but leaves the list of cells empty,
        // since forEachPlacedLetter() refuses a start off the grid.
        if (const std::optional<int> cell = numberCell(*word))
            numbered.push_back({*number, word->direction, *cell, word->text, cellsOf(*word)});
    }
    return numbered;
}

GridLetters lettersOf(const Puzzle &puzzle)
{
    GridLetters letters;
    for (const std::optional<PlacedWord> &word : puzzle.words) {
        if (!word)
            continue;
        forEachPlacedLetter(*word, [&letters](int cell, const QString &letter) { letters[cell] = letter; });
    }
    return letters;
}

}  // namespace krossvord::puzzle
