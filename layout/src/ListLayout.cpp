#include "layout/ListLayout.h"

#include "FormState.h"

#include <QHash>

namespace krossvord::packing {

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

    // The grid holds no run but the placed words, so Save's scan finds exactly them.
    FormState grid;
    for (int cell = 0; cell < kCellCount; ++cell)
        if (!packed.letters[cell].isNull())
            grid.Label1[cell].caption = packed.letters[cell];
    layout.words = compose::wordsOnGrid(std::move(grid));

    QHash<QString, const ListEntry *> entryOf;
    for (const ListEntry &entry : entries)
        entryOf.insert(entry.word, &entry);
    for (std::size_t number = 0; number < layout.words.size(); ++number) {
        const ListEntry *entry = entryOf.value(layout.words[number].text);
        if (entry == nullptr || entry->clue.isEmpty())
            continue;
        if (number < std::size_t{kClueCount})
            layout.clues[number] = entry->clue;
        else
            layout.cluesWithoutBox << entry->word;
    }
    return layout;
}

}  // namespace krossvord::packing
