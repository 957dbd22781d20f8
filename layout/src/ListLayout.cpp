#include "layout/ListLayout.h"

#include "Board.h"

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
    layout.words = wordsOf(lettersOf(packed.letters));

    QHash<QString, const ListEntry *> entryOf;
    for (const ListEntry &entry : entries)
        entryOf.insert(entry.word, &entry);
    for (std::size_t place = 0; place < layout.words.size(); ++place) {
        const ListEntry *entry = entryOf.value(layout.words[place].text);
        if (entry == nullptr || entry->clue.isEmpty())
            continue;
        const std::optional<int> number = wordNumber(place);
        const std::optional<int> box = number ? clueBox(*number) : std::nullopt;
        if (box)
            layout.clues[*box] = entry->clue;
        else
            layout.cluesWithoutBox << entry->word;
    }
    return layout;
}

}  // namespace krossvord::packing
