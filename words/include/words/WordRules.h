#ifndef KROSSVORD_WORDS_WORDRULES_H
#define KROSSVORD_WORDS_WORDRULES_H

#include "puzzle/Grid.h"

#include <QStringView>

namespace krossvord::words {

// A word of the lists fits the grid: two letters at least (a run of one is no word), fifteen at most.
inline constexpr int kMinWordLength = 2;
inline constexpr int kMaxWordLength = kGridSide;

// The order of the alphabet, Ё after Е, letter by letter; a word before its longer continuations.
// Both words are capitals of the Russian alphabet.
bool alphabeticallyBefore(QStringView a, QStringView b);

}  // namespace krossvord::words

#endif
