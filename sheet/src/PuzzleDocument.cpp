// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/PuzzleDocument.h"

#include "storage/StoredWords.h"

#include <algorithm>

namespace krossvord::sheet {

PuzzleDocument documentOf(const Puzzle &puzzle)
{
    return {lettersOf(puzzle), numberedWords(puzzle), puzzle.clues};
}

PuzzleDocument documentOf(const std::vector<storage::StoredRecord> &records, const std::vector<QString> &clueLines)
{
    Puzzle puzzle;
    puzzle.words = storage::placedWordsOf(records);
    // Copies only as many lines as both sides have: surplus lines are dropped, and clues without a
    // line stay as the new puzzle has them.
    std::copy_n(clueLines.begin(), std::min(clueLines.size(), puzzle.clues.size()), puzzle.clues.begin());
    return documentOf(puzzle);
}

// A list, because an across and a down word can start in the same cell; empty when no word starts
// there.
std::vector<int> PuzzleDocument::numbersAt(int cell) const
{
    std::vector<int> numbers;
    for (const NumberedWord &word : words)
        if (word.firstCell == cell)
            numbers.push_back(word.number);
    return numbers;
}

QString PuzzleDocument::clueOf(int number) const
{
    // A number without a clue box gives the same empty text as an empty box.
    const std::optional<int> box = clueBox(number);
    return box ? clues[*box] : QString();
}

}  // namespace krossvord::sheet
