// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/ListLayout.h"

#include "Board.h"

#include <QHash>

#include <algorithm>

namespace krossvord::layout {

namespace {

// The words of the layout's letters numbered, each list word's clue in the box of its number.
void numberWithClues(ListLayout &layout, const std::vector<ListEntry> &entries)
{
    // The grid holds no run but the placed words, so Save's scan finds exactly them.
    layout.words = wordsOf(lettersOf(layout.letters));

    QHash<QString, const ListEntry *> entryOf;
    for (const ListEntry &entry : entries)
        entryOf.insert(entry.word, &entry);
    for (std::size_t place = 0; place < layout.words.size(); ++place) {
        const ListEntry *entry = entryOf.value(layout.words[place].text);
        if (entry == nullptr || entry->clue.isEmpty())
            continue;
        // The search places no more words than there are boxes.
        const std::optional<int> number = wordNumber(place);
        if (const std::optional<int> box = number ? clueBox(*number) : std::nullopt)
            layout.clues[*box] = entry->clue;
    }
}

}  // namespace

ListLayout layOutList(const std::vector<ListEntry> &entries, quint64 seed, const Budget &budget)
{
    std::vector<QString> words;
    for (const ListEntry &entry : entries)
        words.push_back(entry.word);
    const Packed packed = pack(words, seed, budget);

    ListLayout layout;
    layout.letters = packed.letters;
    layout.crossings = packed.crossings;
    layout.budgetSpent = packed.budgetSpent;

    std::vector<bool> placed(entries.size(), false);
    for (const Placement &placement : packed.placements)
        placed[placement.word] = true;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (!placed[i])
            layout.leftOut << entries[i].word;

    numberWithClues(layout, entries);
    return layout;
}

Packed fillLayout(ListLayout &layout, const std::vector<ListEntry> &entries, const std::vector<FillWord> &candidates,
                  quint64 seed, const FillRules &rules)
{
    const Packed filled = fill(layout.letters, candidates, seed, rules);
    layout.letters = filled.letters;
    layout.crossings = filled.crossings;
    layout.clues = {};
    numberWithClues(layout, entries);
    // A word of the list left out may have come in from the dictionary.
    layout.leftOut.removeIf([&layout](const QString &word) {
        return std::any_of(layout.words.begin(), layout.words.end(), [&word](const PlacedWord &placed) { return placed.text == word; });
    });
    return filled;
}

}  // namespace krossvord::layout
