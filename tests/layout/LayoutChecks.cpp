// SPDX-License-Identifier: GPL-3.0-or-later
#include "LayoutChecks.h"

#include "puzzle/Numbering.h"

#include <QSet>

#include <algorithm>

namespace krossvord::test {

namespace {

// Gives the grid back as the words that a scan of its letters finds, so the checks can hold a
// layout's own account against what really stands on the grid. A null QChar marks an empty cell
// and is skipped.
std::vector<PlacedWord> runsOf(const std::array<QChar, kCellCount> &letters)
{
    GridLetters grid;
    for (int cell = 0; cell < kCellCount; ++cell)
        if (!letters[cell].isNull())
            grid[cell] = letters[cell];
    return wordsOf(grid);
}

// Counts the cells that lie in both an across and a down run. The direction codes are OR-ed per
// cell, so only a cell holding both codes reaches 3, and two runs of the same direction could not
// add up to a crossing.
int crossingsOf(const std::vector<PlacedWord> &runs)
{
    std::array<int, kCellCount> directions{};
    for (const PlacedWord &run : runs)
        for (const int cell : cellsOf(run))
            directions[cell] |= directionCode(run.direction);
    return static_cast<int>(std::count(directions.begin(), directions.end(), 3));
}

}  // namespace

// Returns the first fault it meets. It checks the placements one by one, then scans the grid and
// compares both ways, so stray letters that form a run no placement accounts for are found too.
QString packingFault(const std::vector<QString> &words, const layout::Packed &packed)
{
    QSet<int> placedWords;
    QSet<QString> placements;
    for (const layout::Placement &placement : packed.placements) {
        // Must come before the word is looked up, since the number is used as an index into the
        // list.
        if (placement.word < 0 || placement.word >= static_cast<int>(words.size()))
            return QStringLiteral("a placement names no word of the list");
        const QString &word = words[placement.word];
        if (placedWords.contains(placement.word))
            return QStringLiteral("%1 is placed twice").arg(word);
        placedWords.insert(placement.word);
        const int row = cellRow(placement.start);
        const int column = cellColumn(placement.start);
        const bool across = placement.direction == Direction::Across;
        // Stands before the spelling loop because letterCell would otherwise lead past the array
        // or into the next row. An across word of 5 letters starting at column kGridSide - 4 gives
        // kGridSide + 1 and is refused.
        if (!isCellIndex(placement.start) || (across ? column : row) + word.size() > kGridSide)
            return QStringLiteral("%1 runs off the grid").arg(word);
        for (qsizetype i = 0; i < word.size(); ++i)
            if (packed.letters[letterCell(placement.start, placement.direction, static_cast<int>(i))] != word[i])
                return QStringLiteral("the grid does not spell %1 where it is placed").arg(word);
        placements.insert(QStringLiteral("%1 %2 %3 %4").arg(word).arg(row).arg(column).arg(directionCode(placement.direction)));
    }
    const std::vector<PlacedWord> runs = runsOf(packed.letters);
    QSet<QString> runTexts;
    for (const PlacedWord &run : runs)
        runTexts.insert(QStringLiteral("%1 %2 %3 %4").arg(run.text).arg(run.row).arg(run.column).arg(directionCode(run.direction)));
    // The sets compare text, row, column and direction. They drop duplicates, so the sizes are
    // compared as well: two placements of equal text on the same cells give one key and one run.
    if (runTexts != placements || runs.size() != packed.placements.size())
        return QStringLiteral("the runs of the grid are not the placed words");
    if (runs.size() > std::size_t{layout::kMostWords})
        return QStringLiteral("more words than markers");
    if (crossingsOf(runs) != packed.crossings)
        return QStringLiteral("%1 crossings counted, %2 on the grid").arg(packed.crossings).arg(crossingsOf(runs));
    return {};
}

// The scan must equal layout.words including its order, because from there on a run's position in
// the vector is taken as its number and so as its clue box.
QString listLayoutFault(const std::vector<layout::ListEntry> &entries, const layout::ListLayout &layout)
{
    const std::vector<PlacedWord> runs = runsOf(layout.letters);
    if (runs != layout.words)
        return QStringLiteral("the numbered words are not Save's scan of the grid");
    if (runs.size() > std::size_t{layout::kMostWords})
        return QStringLiteral("more words than markers");
    if (crossingsOf(runs) != layout.crossings)
        return QStringLiteral("the crossing count is wrong");
    QStringList leftOut;
    for (const layout::ListEntry &entry : entries) {
        const auto count = std::count_if(runs.begin(), runs.end(),
                                         [&](const PlacedWord &run) { return run.text == entry.word; });
        if (count > 1)
            return QStringLiteral("%1 is placed twice").arg(entry.word);
        // Gathered in list order, so the comparison below also fails when the right words are
        // named in another order.
        if (count == 0)
            leftOut << entry.word;
    }
    if (leftOut != layout.leftOut)
        return QStringLiteral("left out: %1, named: %2").arg(leftOut.join(u' '), layout.leftOut.join(u' '));
    // Here each listed word has one run or is left out. With 5 entries and 2 left out, 4 runs make
    // 6, so one run is foreign. For a list of differing words this also means the search below
    // finds an entry for each run.
    if (runs.size() + static_cast<std::size_t>(leftOut.size()) != entries.size())
        return QStringLiteral("a run of the grid is no word of the list");
    for (std::size_t place = 0; place < runs.size(); ++place) {
        const auto entry = std::find_if(entries.begin(), entries.end(),
                                        [&](const layout::ListEntry &e) { return e.word == runs[place].text; });
        if (place >= std::size_t{kClueCount})
            return QStringLiteral("%1 is numbered past the clue boxes").arg(entry->word);
        if (layout.clues[place] != entry->clue)
            return QStringLiteral("box %1 does not hold the clue of %2").arg(place + 1).arg(entry->word);
    }
    // The loop above covered the boxes with a word; the ones after the last run must be empty.
    for (std::size_t box = runs.size(); box < std::size_t{kClueCount}; ++box)
        if (!layout.clues[box].isEmpty())
            return QStringLiteral("box %1 has a clue but no word").arg(box + 1);
    return {};
}

// Flood fill: each letter not yet seen starts a new piece and pulls in what it touches by a side.
// Letters that touch only at a corner stay apart, and an empty grid gives 0.
int pieceCount(const std::array<QChar, kCellCount> &letters)
{
    std::array<bool, kCellCount> seen{};
    int pieces = 0;
    for (int first = 0; first < kCellCount; ++first) {
        if (letters[first].isNull() || seen[first])
            continue;
        ++pieces;
        std::vector<int> open{first};
        seen[first] = true;
        while (!open.empty()) {
            const int cell = open.back();
            open.pop_back();
            const int row = cellRow(cell);
            const int column = cellColumn(cell);
            for (const auto &[dr, dc] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
                const std::optional<int> next = cellAt(row + dr, column + dc);
                if (next && !letters[*next].isNull() && !seen[*next]) {
                    // Marked when pushed, not when popped, so a cell reached from two neighbours
                    // is put on the stack once.
                    seen[*next] = true;
                    open.push_back(*next);
                }
            }
        }
    }
    return pieces;
}

// Keeps the order of the words, so the word number in a placement made by the fill indexes the
// caller's own list as well.
std::vector<layout::FillWord> equallyScored(const std::vector<QString> &words, int score)
{
    std::vector<layout::FillWord> scored;
    for (const QString &word : words)
        scored.push_back({word, score});
    return scored;
}

}  // namespace krossvord::test
