// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_CLUES_SAMEROOT_H
#define KROSSVORD_CLUES_SAMEROOT_H

#include <QString>
#include <QStringList>

#include <memory>

namespace krossvord::clues {

// The words of a clue in lower case with Ё as Е, each a run of letters.
QStringList clueWords(const QString &clue);

// Snowball's Russian stemmer. One object per thread: the stemmer keeps its work between calls.
class RussianStemmer {
public:
    RussianStemmer();
    ~RussianStemmer();
    RussianStemmer(const RussianStemmer &) = delete;
    RussianStemmer &operator=(const RussianStemmer &) = delete;

    // The stem of one word, in lower case with Ё as Е.
    QString stem(const QString &word);

private:
    struct Stemmer;
    std::unique_ptr<Stemmer> stemmer_;
};

// Whether a clue holds its answer: a word of it is the answer or holds the answer's stem (a
// short stem only at the word's start).
bool holdsAnswer(RussianStemmer &stemmer, const QString &answer, const QString &clue);

// Whether a clue gives its answer away by sharing its root: a word of the clue holds the answer's
// stem, or begins with that stem or with the answer's first four letters (the whole answer when
// it is shorter), counting a consonant and its usual alternate as one letter (книГа and книЖка,
// руКа and руЧка).
bool sharesRoot(RussianStemmer &stemmer, const QString &answer, const QString &clue);

}  // namespace krossvord::clues

#endif
