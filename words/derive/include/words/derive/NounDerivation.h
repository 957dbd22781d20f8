#ifndef KROSSVORD_NOUNDERIVATION_H
#define KROSSVORD_NOUNDERIVATION_H

#include "words/derive/HunspellFiles.h"

#include <QString>

#include <vector>

namespace krossvord::words {

// The common nouns in the nominative of a hunspell-ru dictionary, in capitals, 2 to 15 letters,
// each once, in alphabetical order. An entry counts when its flags are all noun flags and its
// word is in lower case (capitals mark names and abbreviations), except:
// - a comparative (flag E on a word in -ее),
// - a possessive adjective (flag O on a word in -ий),
// - the nominative plural of a noun that has a singular (flag O on a plural ending whose
//   singular instrumental is a form of the dictionary); plural-only nouns stay,
// - the е-spelling of a word that is also listed with ё under the same flags.
// Unflagged entries are left out: oblique forms and other parts of speech hide among them.
std::vector<QString> deriveNouns(const std::vector<DictionaryEntry> &entries, const SuffixRules &rules);

}  // namespace krossvord::words

#endif
