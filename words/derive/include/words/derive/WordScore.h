// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_WORDSCORE_H
#define KROSSVORD_WORDSCORE_H

#include "words/derive/NounDerivation.h"

#include <QSet>
#include <QString>
#include <QStringView>

namespace krossvord::words {

// What the score of a noun is built from, all read at build time. Words are in lower case with
// Ё as Е, so that either spelling counts.
struct ScoreSources {
    QSet<QString> recognised;       // Tesseract's Russian word list, as it spells them
    QSet<QString> recognisedFolded;  // the same in lower case (a name stands there capitalised)
    QSet<QString> thesaurus;        // the Russian thesaurus's headwords
    QSet<QString> anchors;          // our own everyday words
};

// The key the sources are looked up by: lower case, Ё as Е.
QString scoreKey(QStringView word);

// Tesseract's word list (one word a line, any case) as the score reads it.
void addRecognisedWords(ScoreSources &sources, QStringView wordList);

// The headwords of a mythes thesaurus index (its first line the encoding, then `word|offset`).
QSet<QString> thesaurusHeadwords(QStringView index);

// How likely a solver knows the noun, 0–100:
//   30 when Tesseract lists its nominative in lower case (10 when only capitalised),
//   + 5 for each other form Tesseract lists (at most 25),
//   + 15 when it is a headword of the thesaurus,
//   + 10 for 4–8 letters, + 5 for 9–10, − 15 for 2, − 10 for 13–15,
//   − 10 for a derivational suffix (-ость, -ание/-ение, -ище, a diminutive's),
// at least 0; an anchor gets at least 95.
int wordScore(const DerivedNoun &noun, const ScoreSources &sources);

inline constexpr int kAnchorScore = 95;

}  // namespace krossvord::words

#endif
