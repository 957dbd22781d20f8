// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_NOUNDERIVATION_H
#define KROSSVORD_NOUNDERIVATION_H

#include "words/derive/HunspellFiles.h"

#include <QString>

#include <vector>

namespace krossvord::words {

// A noun of the list: its word in capitals and the forms of it the dictionary lists (lower case,
// the nominative first), which the score counts in other sources.
struct DerivedNoun {
    QString word;
    std::vector<QString> forms;
};

// The common nouns in the nominative of a hunspell-ru dictionary, in capitals, 2 to 15 letters,
// each once, in alphabetical order. An entry counts when its flags are all noun flags and its
// word is in lower case (capitals mark names and abbreviations), except:
// - a comparative (flag E on a word in -ее),
// - a possessive adjective (flag O on a word in -ий),
// - the nominative plural of a noun that has a singular (flag O on a plural ending whose
//   singular instrumental is a form of the dictionary); plural-only nouns stay,
// - an oblique form listed as an entry of its own (курицей beside курица, планет beside планета),
// - the е-spelling of a word that is also listed with ё under the same flags.
// An unflagged entry counts only as a noun whose stem changes (ковёр, воробей, край, уголь,
// любовь): the dictionary lists those without flags, each form as an entry of its own, and an
// unflagged word is taken when its genitive, dative and instrumental are such entries (and no
// adjective's or verb's forms); those forms are then no nouns of their own. Other unflagged
// entries are left out: oblique forms and other parts of speech hide among them.
std::vector<DerivedNoun> deriveNouns(const std::vector<DictionaryEntry> &entries, const SuffixRules &rules);

}  // namespace krossvord::words

#endif
