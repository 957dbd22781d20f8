// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_WORDS_WORDRULES_H
#define KROSSVORD_WORDS_WORDRULES_H

#include <QStringView>

namespace krossvord::words {

// The order of the alphabet, Ё after Е, letter by letter; a word before its longer continuations.
// Both words are capitals of the Russian alphabet.
bool alphabeticallyBefore(QStringView a, QStringView b);

}  // namespace krossvord::words

#endif
