// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_LAYOUT_FILLINDEX_H
#define KROSSVORD_LAYOUT_FILLINDEX_H

#include "Board.h"

#include <array>
#include <cstdint>
#include <vector>

namespace krossvord::layout {

// The letters a slot of the grid already holds: a letter code at each place, kNoLetter where the
// slot is empty.
struct SlotLetters {
    int length = 0;
    std::array<std::uint8_t, kGridSide> letters{};
};

// The fill's candidates indexed by length, place and letter: one bitset over each length's words
// (in candidate order, so best first) for every place and letter, ANDed for a slot's letters.
class FillIndex {
public:
    explicit FillIndex(const std::vector<WordLetters> &words);

    // Calls take(word) for the candidates that fit the slot's letters, best first, until it
    // returns false; `work` grows by each block read and each word given.
    template <typename Take>
    void forEachFitting(const SlotLetters &slot, qint64 &work, Take take) const
    {
        const Length &words = byLength_[static_cast<std::size_t>(slot.length)];
        for (std::size_t block = 0; block < words.blocks; ++block) {
            std::uint64_t fitting = ~std::uint64_t{0};
            for (int place = 0; place < slot.length && fitting != 0; ++place)
                if (slot.letters[place] != kNoLetter)
                    fitting &= words.bits[(static_cast<std::size_t>(place) * kLetterCodes + slot.letters[place]) * words.blocks + block];
            ++work;
            while (fitting != 0) {
                const int bit = __builtin_ctzll(fitting);
                fitting &= fitting - 1;
                ++work;
                if (!take(words.ids[block * 64 + static_cast<std::size_t>(bit)]))
                    return;
            }
        }
    }

private:
    struct Length {
        std::vector<int> ids;  // candidate indices, in order
        std::size_t blocks = 0;
        std::vector<std::uint64_t> bits;  // [place][letter][block]
    };
    std::array<Length, kGridSide + 1> byLength_;
};

}  // namespace krossvord::layout

#endif
