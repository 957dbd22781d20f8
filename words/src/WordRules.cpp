// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/WordRules.h"

#include "puzzle/Alphabet.h"

#include <algorithm>

namespace krossvord::words {

// Compares two words letter by letter by alphabetIndex, not character code; a prefix precedes the
// longer word, and equal words give false.
bool alphabeticallyBefore(QStringView a, QStringView b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](QChar x, QChar y) {
        return alphabetIndex(x) < alphabetIndex(y);
    });
}

}  // namespace krossvord::words
