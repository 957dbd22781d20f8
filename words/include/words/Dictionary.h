#ifndef KROSSVORD_WORDS_DICTIONARY_H
#define KROSSVORD_WORDS_DICTIONARY_H

#include "puzzle/Numbering.h"
#include "words/Pattern.h"

#include <QHash>
#include <QString>
#include <QStringView>

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

namespace krossvord::words {

// Both word lists as one: the composer's own words first, then the derived nouns, each in
// alphabetical order; a word is known by its id, its place in that order. A pattern is answered
// from an index (one bitset per length, place and letter, ANDed), never by scanning the words.
class Dictionary {
public:
    Dictionary() = default;

    // Words of capitals; those that are not 2 to 15 Russian letters are left out, and a word of
    // both lists counts as the composer's own.
    Dictionary(const std::vector<QString> &derived, const std::vector<QString> &own);

    int size() const { return static_cast<int>(words_.size()); }

    // `id` in 0..size()-1.
    const QString &word(int id) const { return words_[static_cast<std::size_t>(id)]; }
    bool isOwn(int id) const { return id < ownCount_; }

    std::optional<int> find(QStringView word) const;
    bool contains(QStringView word) const { return find(word).has_value(); }

    // The ids of the words that match, in id order (own words first, then alphabetical).
    std::vector<int> match(const Pattern &pattern) const;

    // What the index takes in memory.
    std::size_t indexBytes() const;

private:
    // The words of one length: their ids in order and, for each place and letter, a bitset over
    // them (bit j for ids[j]).
    struct LengthIndex {
        std::vector<int> ids;
        std::size_t blocks = 0;  // 64-bit words per bitset
        std::vector<quint64> bits;  // [place][letter][block]

        const quint64 *bitset(int place, int letter) const
        {
            return bits.data() + (static_cast<std::size_t>(place) * kAlphabetSize + static_cast<std::size_t>(letter)) * blocks;
        }
    };

    void buildIndex();

    std::vector<QString> words_;
    int ownCount_ = 0;
    QHash<QString, int> ids_;
    std::array<LengthIndex, kLongestWord + 1> byLength_;
};

}  // namespace krossvord::words

#endif
