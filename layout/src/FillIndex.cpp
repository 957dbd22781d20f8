// SPDX-License-Identifier: GPL-3.0-or-later
#include "FillIndex.h"

namespace krossvord::layout {

// Groups the words by length in their given order, then sets one bit per word for its letter at
// each place, so that forEachFitting can AND 64 words at once. No word may be longer than
// kGridSide, the last length byLength_ has room for.
FillIndex::FillIndex(const std::vector<WordLetters> &words)
{
    for (std::size_t word = 0; word < words.size(); ++word)
        byLength_[words[word].letters.size()].ids.push_back(static_cast<int>(word));
    for (std::size_t length = 1; length < byLength_.size(); ++length) {
        Length &index = byLength_[length];
        // Rounded up: 65 words take two blocks, and the 63 spare bits stay 0.
        index.blocks = (index.ids.size() + 63) / 64;
        index.bits.assign(length * kLetterCodes * index.blocks, 0);
        for (std::size_t j = 0; j < index.ids.size(); ++j) {
            const WordLetters &word = words[static_cast<std::size_t>(index.ids[j])];
            for (std::size_t place = 0; place < length; ++place)
                index.bits[(place * kLetterCodes + word.letters[place]) * index.blocks + j / 64] |= std::uint64_t{1} << (j % 64);
        }
    }
}

}  // namespace krossvord::layout
