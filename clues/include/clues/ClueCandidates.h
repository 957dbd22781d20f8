// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_CLUES_CLUECANDIDATES_H
#define KROSSVORD_CLUES_CLUECANDIDATES_H

#include "clues/ClueLibrary.h"
#include "clues/SameRoot.h"
#include "clues/Thesaurus.h"
#include "storage/base/DataFolder.h"
#include "words/Dictionary.h"

#include <QString>

#include <functional>
#include <vector>

namespace krossvord::clues {

enum class ClueSource { Library, Thesaurus };

// A clue offered for a word.
struct ClueCandidate {
    QString clue;
    ClueSource source = ClueSource::Thesaurus;
    int times = 0;          // how often the composer gave it, for the library's
    qint64 lastStored = 0;  // milliseconds since 1970, for the library's

    friend bool operator==(const ClueCandidate &, const ClueCandidate &) = default;
};

// How well a solver knows a word (higher is better); words it does not know score 0.
using WordScore = std::function<int(const QString &word)>;

// The dictionary's scores (a word it does not hold scores 0); the dictionary must outlive it.
WordScore scoreIn(const words::Dictionary &dictionary);

// A thesaurus term as a clue: its first letter a capital.
QString asClue(const QString &term);

// The thesaurus' clues for the answer, best first: the better known its word (a phrase by its
// last word, by `score`), then a synonym before a similar and a related term, then the
// thesaurus' order.
// None shares the answer's root (sharesRoot).
std::vector<ClueCandidate> thesaurusCandidates(const Thesaurus &thesaurus, RussianStemmer &stemmer,
                                               const QString &answer, const WordScore &score = {});

// The composer's own clues first as the library gives them, then the thesaurus' that differ
// from them.
std::vector<ClueCandidate> candidatesFrom(const std::vector<LibraryClue> &own, std::vector<ClueCandidate> thesaurus);

// The derived thesaurus beside the program.
Result<Thesaurus> loadThesaurus(const storage::DataFolder &folder);

}  // namespace krossvord::clues

#endif
