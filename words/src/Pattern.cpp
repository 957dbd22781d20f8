// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/Pattern.h"

namespace krossvord::words {

// Builds letter sets for the places of a word and tests words against them. parse starts with any
// letter everywhere and narrows the places that name one, giving up at the first unknown
// character; matches tests each letter's bit. withYo widens a set holding Е or Ё to both and
// leaves others, even an empty one, alone.
LetterSet withYo(LetterSet letters, YoMatching yo)
{
    static const LetterSet both = letterSetOf(u'Е') | letterSetOf(u'Ё');
    return yo == YoMatching::Same && (letters & both) != 0 ? letters | both : letters;
}

Pattern::Pattern(int length) : allowed_(static_cast<std::size_t>(length), kAnyLetter) {}

std::optional<Pattern> Pattern::parse(const QString &text)
{
    const QString letters = composed(text);
    if (letters.isEmpty())
        return std::nullopt;
    Pattern pattern(static_cast<int>(letters.size()));
    for (int i = 0; i < pattern.length(); ++i) {
        if (letters[i] == u'?')
            continue;
        const std::optional<QChar> capital = russianCapital(letters[i]);
        if (!capital)
            return std::nullopt;
        pattern.setLetter(i, *capital);
    }
    return pattern;
}

bool Pattern::matches(QStringView word) const
{
    if (word.size() != length())
        return false;
    for (int i = 0; i < length(); ++i) {
        if (!isRussianCapital(word[i]) || (allowed_[i] & letterSetOf(word[i])) == 0)
            return false;
    }
    return true;
}

Pattern Pattern::withYo(YoMatching yo) const
{
    Pattern merged = *this;
    // The qualified name is needed: inside the class, plain withYo finds the member instead.
    for (LetterSet &letters : merged.allowed_)
        letters = words::withYo(letters, yo);
    return merged;
}

}  // namespace krossvord::words
