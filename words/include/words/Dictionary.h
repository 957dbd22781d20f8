// SPDX-License-Identifier: GPL-3.0-or-later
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

// The score of a word of the composer's own list: above every derived word's.
inline constexpr int kOwnWordScore = 100;
// The score of a derived word that nothing scores (a hand-made list): in the middle, so that the
// fill's least score lets it in.
inline constexpr int kUnscoredWordScore = 50;

// What a dictionary is made of: the derived nouns with their scores (0–100; none given, all
// kUnscoredWordScore),
// the composer's own words, and the words the composer bans.
struct WordLists {
    std::vector<QString> derived;
    std::vector<int> derivedScores;  // one per derived word, or empty
    std::vector<QString> own;
    std::vector<QString> banned;
};

// Both word lists as one: the composer's own words first, in alphabetical order, then the
// derived nouns from the highest score down, each score's words in alphabetical order; a word is
// known by its id, its place in that order. A pattern is answered from an index (one bitset per
// length, place and letter, ANDed), never by scanning the words.
class Dictionary {
public:
    Dictionary() = default;

    // Words of capitals; those that are not 2 to 15 Russian letters are left out, a word of both
    // lists counts as the composer's own, and a banned word is in neither.
    explicit Dictionary(const WordLists &lists);
    Dictionary(const std::vector<QString> &derived, const std::vector<QString> &own)
        : Dictionary(WordLists{derived, {}, own, {}})
    {
    }

    int size() const { return static_cast<int>(words_.size()); }

    // `id` in 0..size()-1.
    const QString &word(int id) const { return words_[static_cast<std::size_t>(id)]; }
    bool isOwn(int id) const { return id < ownCount_; }
    // How likely a solver knows the word, 0–100; kOwnWordScore for the composer's own.
    int score(int id) const { return scores_[static_cast<std::size_t>(id)]; }

    std::optional<int> find(QStringView word) const;
    bool contains(QStringView word) const { return find(word).has_value(); }

    // The ids of the words that match, in id order (own words first, then by score).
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
    std::vector<int> scores_;
    int ownCount_ = 0;
    QHash<QString, int> ids_;
    std::array<LengthIndex, kLongestWord + 1> byLength_;
};

}  // namespace krossvord::words

#endif
