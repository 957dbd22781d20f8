// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_WORDS_PATTERN_H
#define KROSSVORD_WORDS_PATTERN_H

#include "puzzle/Alphabet.h"

#include <QChar>
#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace krossvord::words {

// A set of letters of the alphabet: bit i stands for alphabetLetter(i).
using LetterSet = quint64;
inline constexpr LetterSet kAnyLetter = (LetterSet{1} << kAlphabetSize) - 1;

// `capital` a capital of the Russian alphabet.
inline LetterSet letterSetOf(QChar capital)
{
    return LetterSet{1} << alphabetIndex(capital);
}

// Whether Е and Ё are one letter when words are matched (as crosswords usually write Ё) or two.
enum class YoMatching { Same, Apart };

// The set with Ё wherever it has Е and the other way round, when they are one letter.
LetterSet withYo(LetterSet letters, YoMatching yo);

// The letters a word of a given length may have at each place: a known letter, any letter, or
// (for a place that crosses other words) a set of them.
class Pattern {
public:
    // A pattern of `length` places, any letter at each.
    explicit Pattern(int length);

    // Russian letters (lower case raised, Й and Ё their own letters) and '?' for any one letter;
    // none for an empty text or any other character.
    static std::optional<Pattern> parse(const QString &text);

    int length() const { return static_cast<int>(allowed_.size()); }

    // `position` is in 0..length()-1 for all three; `capital` a capital of the Russian alphabet.
    void setLetter(int position, QChar capital) { allowed_[position] = letterSetOf(capital); }
    void restrict(int position, LetterSet letters) { allowed_[position] &= letters; }
    LetterSet allowed(int position) const { return allowed_[position]; }

    // Whether a word of capitals has the pattern's length and an allowed letter at each place.
    bool matches(QStringView word) const;

    // The same pattern with Е and Ё one letter at each place, when they are.
    Pattern withYo(YoMatching yo) const;

private:
    std::vector<LetterSet> allowed_;
};

}  // namespace krossvord::words

#endif
