// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/Dictionary.h"

#include "puzzle/Alphabet.h"
#include "words/WordRules.h"

#include <QSet>

#include <algorithm>
#include <bit>

namespace krossvord::words {

namespace {

// Merges the two word lists into one numbered store and answers pattern queries over it with
// bitsets. The constructor drops words that do not fit or are banned, orders each list, and hands
// out ids in that order, own words first. Once the ids are fixed, buildIndex records for each
// length, place and letter which words have that letter there. match unites the bitsets of a
// place's allowed letters and intersects the places, so its ids come out ascending, which is the
// ranking.
bool fitsTheGrid(const QString &word)
{
    return word.size() >= kShortestWord && word.size() <= kLongestWord
        && std::all_of(word.begin(), word.end(), isRussianCapital);
}

struct ScoredWord {
    QString word;
    int score = 0;
};

// The words of one list that go in, from the highest score down, then alphabetically.
std::vector<ScoredWord> orderedWords(const std::vector<QString> &words, const std::vector<int> &scores,
                                     const QSet<QString> &banned)
{
    std::vector<ScoredWord> ordered;
    ordered.reserve(words.size());
    for (std::size_t i = 0; i < words.size(); ++i) {
        const QString &word = words[i];
        // Scores may be shorter than words: a word without one gets kUnscoredWordScore, and a
        // given score is clamped so that none exceeds kOwnWordScore.
        if (fitsTheGrid(word) && !banned.contains(word))
            ordered.push_back({word, i < scores.size() ? std::clamp(scores[i], 0, kOwnWordScore) : kUnscoredWordScore});
    }
    const auto before = [](const ScoredWord &a, const ScoredWord &b) {
        return a.score != b.score ? a.score > b.score : alphabeticallyBefore(a.word, b.word);
    };
    // The derived list comes in this order already; checking is cheaper than sorting again.
    if (!std::is_sorted(ordered.begin(), ordered.end(), before))
        std::sort(ordered.begin(), ordered.end(), before);
    return ordered;
}

}  // namespace

Dictionary::Dictionary(const WordLists &lists)
{
    const QSet<QString> banned(lists.banned.begin(), lists.banned.end());
    const std::size_t most = lists.derived.size() + lists.own.size();
    ids_.reserve(static_cast<qsizetype>(most));
    words_.reserve(most);
    scores_.reserve(most);
    const std::vector<int> ownScores(lists.own.size(), kOwnWordScore);
    // Own words must go first: a word in both lists then keeps its own id and score, and ids below
    // ownCount_ are exactly the own words.
    for (const auto &[list, scores] : {std::pair{&lists.own, &ownScores}, std::pair{&lists.derived, &lists.derivedScores}}) {
        // A word already in, from the own list or higher up, stays where it is.
        for (ScoredWord &entry : orderedWords(*list, *scores, banned)) {
            if (ids_.contains(entry.word))
                continue;
            // The id is taken before the word is appended, so it equals the word's index in words_
            // and scores_.
            ids_.insert(entry.word, size());
            words_.push_back(std::move(entry.word));
            scores_.push_back(entry.score);
        }
        if (list == &lists.own)
            ownCount_ = size();
    }
    buildIndex();
}

void Dictionary::buildIndex()
{
    // Ids are added in ascending order, which match relies on to return them ranked.
    for (int id = 0; id < size(); ++id)
        byLength_[static_cast<std::size_t>(word(id).size())].ids.push_back(id);
    for (std::size_t length = kShortestWord; length < byLength_.size(); ++length) {
        LengthIndex &index = byLength_[length];
        // Rounded up to whole 64-bit blocks: 65 words take 2, no words take 0.
        index.blocks = (index.ids.size() + 63) / 64;
        index.bits.assign(length * kAlphabetSize * index.blocks, 0);
        for (std::size_t j = 0; j < index.ids.size(); ++j) {
            const QString &text = word(index.ids[j]);
            for (std::size_t place = 0; place < length; ++place) {
                const std::size_t letter = static_cast<std::size_t>(alphabetIndex(text[static_cast<qsizetype>(place)]));
                // Bit j stands for the j-th word of this length, not for its id: j = 69 is bit 5
                // of block 1.
                index.bits[(place * kAlphabetSize + letter) * index.blocks + j / 64] |= quint64{1} << (j % 64);
            }
        }
    }
}

std::optional<int> Dictionary::find(QStringView word) const
{
    // The spelling must be exact, so Е and Ё differ here.
    const auto found = ids_.constFind(word.toString());
    return found == ids_.constEnd() ? std::nullopt : std::optional(*found);
}

std::vector<int> Dictionary::match(const Pattern &pattern) const
{
    if (pattern.length() < kShortestWord || pattern.length() > kLongestWord)
        return {};
    const LengthIndex &index = byLength_[static_cast<std::size_t>(pattern.length())];
    // Starts with every word accepted; each restricted place then only clears bits. A place that
    // allows no letter clears them all.
    std::vector<quint64> result(index.blocks, ~quint64{0});
    std::vector<quint64> place(index.blocks);
    for (int i = 0; i < pattern.length(); ++i) {
        const LetterSet allowed = pattern.allowed(i);
        if (allowed == kAnyLetter)
            continue;
        // The words with any allowed letter here: the union of those letters' bitsets.
        std::fill(place.begin(), place.end(), 0);
        // Each step drops the lowest set bit, so the loop runs once for each allowed letter.
        for (LetterSet rest = allowed & kAnyLetter; rest != 0; rest &= rest - 1) {
            const quint64 *bits = index.bitset(i, std::countr_zero(rest));
            for (std::size_t block = 0; block < index.blocks; ++block)
                place[block] |= bits[block];
        }
        for (std::size_t block = 0; block < index.blocks; ++block)
            result[block] &= place[block];
    }
    std::vector<int> ids;
    for (std::size_t block = 0; block < index.blocks; ++block) {
        for (quint64 bits = result[block]; bits != 0; bits &= bits - 1) {
            const std::size_t j = block * 64 + static_cast<std::size_t>(std::countr_zero(bits));
            // Bits past the last word stay set when no place is restricted: with 65 words, 63 bits
            // of the second block stand for nothing.
            if (j < index.ids.size())
                ids.push_back(index.ids[j]);
        }
    }
    return ids;
}

// Counts reserved capacity of the bitsets and id lists alone, without the words, scores or ids_.
std::size_t Dictionary::indexBytes() const
{
    std::size_t bytes = 0;
    for (const LengthIndex &index : byLength_)
        bytes += index.bits.capacity() * sizeof(quint64) + index.ids.capacity() * sizeof(int);
    return bytes;
}

}  // namespace krossvord::words
