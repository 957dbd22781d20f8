// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/PuzzleImport.h"

#include "SheetMessages.h"
#include "puzzle/NamedItems.h"
#include "storage/StorageMessages.h"

#include <algorithm>

namespace krossvord::sheet {

namespace {

// Our cell of a clue's first cell written [x, y] counting from `first`, if it is on the grid.
std::optional<int> cellOf(const IpuzCrossword &crossword, const QPoint &written, int first)
{
    // With `first` 1, [3, 1] becomes column 2, row 0; with `first` 0 it stays column 3, row 1.
    const int column = written.x() - first;
    const int row = written.y() - first;
    if (column < 0 || row < 0 || column >= crossword.width || row >= crossword.height)
        return std::nullopt;
    return cellIndex(row, column);
}

std::optional<int> startCellOf(const IpuzCrossword &crossword, const IpuzClue &clue, int first)
{
    // A written first cell is decisive: if it falls off the grid, the clue's numbered cell is not
    // tried instead.
    if (clue.firstCell)
        return cellOf(crossword, *clue.firstCell, first);
    return clue.numberedCell;
}

// Gives the word's index in `words`. The direction has to match too, since an across and a down
// word may share their first cell.
std::optional<std::size_t> wordOf(const std::vector<PlacedWord> &words, Direction direction, std::optional<int> start)
{
    if (!start)
        return std::nullopt;
    const auto found = std::find_if(words.begin(), words.end(), [&](const PlacedWord &word) {
        return word.direction == direction && cellIndex(word.row, word.column) == *start;
    });
    return found == words.end() ? std::nullopt : std::optional<std::size_t>(found - words.begin());
}

// Writers disagree on whether the top-left cell is [1, 1] or [0, 0]: the counting under which
// more clues start a word wins, [1, 1] on a tie.
int firstCoordinate(const IpuzCrossword &crossword, const std::vector<PlacedWord> &words)
{
    const auto matches = [&](int first) {
        return std::count_if(crossword.clues.begin(), crossword.clues.end(), [&](const IpuzClue &clue) {
            // Clues without a written first cell are not counted, as their start is the same under
            // both countings.
            return clue.firstCell && wordOf(words, clue.direction, startCellOf(crossword, clue, first));
        });
    };
    return matches(0) > matches(1) ? 0 : 1;
}

}  // namespace

// Follows each clue from its start cell to a word, from the word to its number and from the number
// to a clue box. A clue that fails at one of these steps goes to `notStored` with the reason.
ImportPlan planImport(const IpuzCrossword &crossword)
{
    ImportPlan plan;
    plan.words = wordsOf(crossword.letters);
    // Needs the words already read from the letters, because the countings are compared by the
    // words they hit.
    const int first = firstCoordinate(crossword, plan.words);
    for (const IpuzClue &clue : crossword.clues) {
        if (clue.text.isEmpty())
            continue;  // an empty box loses nothing
        const std::optional<std::size_t> word = wordOf(plan.words, clue.direction, startCellOf(crossword, clue, first));
        const std::optional<int> number = word ? wordNumber(*word) : std::nullopt;
        const std::optional<int> box = number ? clueBox(*number) : std::nullopt;
        QString reason;
        // The order matters: each test relies on the earlier ones having passed, so `number` and
        // `box` are dereferenced only when they hold a value. When two clues lead to one box, the
        // first keeps it and the second is reported.
        if (!word)
            reason = clue.number || clue.firstCell ? message::kNoSuchWord : message::kNoNumber;
        else if (!number)
            reason = message::kWordWithoutNumber;
        else if (!box)
            reason = message::kPastTheClueBoxes.arg(*number).arg(kClueCount);
        else if (!plan.clueNames[*box].isEmpty())
            reason = message::kSecondClue.arg(*number);
        else {
            plan.clues[*box] = clue.text;
            // A name that is not empty also marks the box as taken for the clues that follow.
            plan.clueNames[*box] = clue.name;
            continue;
        }
        plan.notStored << message::kLeftOut.arg(clue.name, reason);
    }
    for (const QString &list : crossword.otherLists)
        plan.notStored << message::kOtherList.arg(list);
    return plan;
}

QString notStoredWarning(const QStringList &notStored)
{
    // Empty text means there is nothing to warn about.
    if (notStored.isEmpty())
        return {};
    return message::kNotStoredClues.arg(namedAtMost(notStored, QStringLiteral("; ")));
}

std::optional<QString> unstorableClueMessage(const ImportPlan &plan)
{
    // Length is tested before the storage check so that the message can give the clue's actual
    // length beside the limit.
    const auto tooLong = std::find_if(plan.clues.begin(), plan.clues.end(),
                                      [](const QString &clue) { return clue.size() > kLongestClue; });
    // The position in `clues` is the box index, which finds the clue's name in `clueNames`.
    if (tooLong != plan.clues.end())
        return message::kClueTooLong.arg(plan.clueNames[tooLong - plan.clues.begin()])
            .arg(tooLong->size())
            .arg(kLongestClue);
    const std::optional<int> box = storage::firstUnstorableClue(plan.clues);
    if (!box)
        return std::nullopt;
    return storage::message::kUnstorableClue.arg(plan.clueNames[*box]).arg(kLongestClue);
}

}  // namespace krossvord::sheet
