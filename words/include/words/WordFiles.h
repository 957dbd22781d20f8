// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_WORDS_WORDFILES_H
#define KROSSVORD_WORDS_WORDFILES_H

#include <QString>

namespace krossvord::words {

// The two word lists beside the program: the nouns the build derives from the Russian
// dictionary, and the composer's own, which the composer writes (it need not exist).
struct WordFiles {
    QString folder;

    QString derivedListPath() const { return folder + QStringLiteral("/krossvord-words.txt"); }
    QString ownListPath() const { return folder + QStringLiteral("/krossvord-own-words.txt"); }
};

}  // namespace krossvord::words

#endif
