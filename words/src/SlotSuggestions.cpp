// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/SlotSuggestions.h"

#include "puzzle/Alphabet.h"

#include <algorithm>

namespace krossvord::words {

namespace {

bool holdsLetter(const SlotGrid &grid, std::optional<int> cell)
{
    return cell && !grid.letters[*cell].isNull();
}

// The letters next to `cell` in `direction` (`step` 1 after it, -1 before it), nearest last when
// going back.
QString runBeside(const SlotGrid &grid, int cell, Direction direction, int step)
{
    QString run;
    for (std::optional<int> next = cellOn(cell, direction, step); holdsLetter(grid, next);
         next = cellOn(*next, direction, step)) {
        if (step < 0)
            run.prepend(grid.letters[*next]);
        else
            run.append(grid.letters[*next]);
    }
    return run;
}

// The letter a cell's caption holds as a pattern place; a caption outside the alphabet fits no word.
LetterSet placedLetter(QChar letter, YoMatching yo)
{
    return isRussianCapital(letter) ? withYo(letterSetOf(letter), yo) : 0;
}

// The letters a new letter in the empty `cell` may be: any, when it has no neighbour in the
// other direction; otherwise those that make the run there a word.
LetterSet crossingLetters(const Dictionary &dictionary, const SlotGrid &grid, int cell, Direction direction,
                          YoMatching yo)
{
    const Direction other = otherDirection(direction);
    const QString before = runBeside(grid, cell, other, -1);
    const QString after = runBeside(grid, cell, other, 1);
    if (before.isEmpty() && after.isEmpty())
        return kAnyLetter;
    const QString run = before + u'?' + after;
    Pattern pattern(static_cast<int>(run.size()));
    for (int place = 0; place < pattern.length(); ++place) {
        if (place != before.size())
            pattern.restrict(place, placedLetter(run[place], yo));
    }
    LetterSet letters = 0;
    for (const int id : dictionary.match(pattern))
        letters |= letterSetOf(dictionary.word(id)[before.size()]);
    return withYo(letters, yo);
}

bool shownBefore(const Suggestion &a, const Suggestion &b)
{
    if (a.wordId != b.wordId)
        return a.wordId < b.wordId;
    if (a.crossed != b.crossed)
        return a.crossed > b.crossed;
    return a.firstCell < b.firstCell;
}

}  // namespace

SlotSuggestions suggestForSlot(const Dictionary &dictionary, const SlotGrid &grid, int cell, Direction direction,
                               YoMatching yo)
{
    SlotSuggestions result;
    if (!isCellIndex(cell) || !grid.open[cell])
        return result;

    // The slot's line, by place: the cursor's cell is place `cursor`.
    const int cursor = direction == Direction::Across ? cellColumn(cell) : cellRow(cell);
    std::array<int, kGridSide> cells{};
    std::array<LetterSet, kGridSide> allowed{};
    for (int place = 0; place < kGridSide; ++place) {
        cells[place] = *cellOn(cell, direction, place - cursor);
        const QChar letter = grid.letters[cells[place]];
        allowed[place] = letter.isNull() ? crossingLetters(dictionary, grid, cells[place], direction, yo) : placedLetter(letter, yo);
    }
    const auto empty = [&](int place) { return grid.letters[cells[place]].isNull(); };
    const auto open = [&](int place) { return grid.open[cells[place]]; };

    std::vector<Suggestion> fitting;
    for (int first = cursor; first >= 0 && open(first); --first) {
        if (first > 0 && !empty(first - 1))
            continue;
        for (int last = std::max(cursor, first + 1); last < kGridSide && open(last); ++last) {
            if (last + 1 < kGridSide && !empty(last + 1))
                continue;
            Pattern pattern(last - first + 1);
            int placed = 0;
            for (int place = first; place <= last; ++place) {
                pattern.restrict(place - first, allowed[place]);
                placed += empty(place) ? 0 : 1;
            }
            if (placed == pattern.length())
                continue;
            for (const int id : dictionary.match(pattern))
                fitting.push_back({id, cells[first], dictionary.isOwn(id), placed});
        }
    }

    std::sort(fitting.begin(), fitting.end(), shownBefore);
    result.fitting = std::move(fitting);
    return result;
}

}  // namespace krossvord::words
