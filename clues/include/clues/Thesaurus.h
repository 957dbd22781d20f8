// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_CLUES_THESAURUS_H
#define KROSSVORD_CLUES_THESAURUS_H

#include "puzzle/Result.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>

#include <vector>

namespace krossvord::clues {

// A thesaurus larger than this is no thesaurus; Debian's Russian one takes under 3 MiB.
inline constexpr qsizetype kMaxThesaurusBytes = 16 * 1024 * 1024;

// How a term stands to its headword, in the order a clue prefers them. Antonyms are no clue and
// are not read.
enum class Relation { Synonym, Similar, Related };

struct ThesaurusTerm {
    QString text;  // as the thesaurus writes it, a note in brackets taken out
    Relation relation = Relation::Synonym;

    friend bool operator==(const ThesaurusTerm &, const ThesaurusTerm &) = default;
};

// The terms of each headword, found by any spelling of the word (capitals or not, Ё or Е).
class Thesaurus {
public:
    // Adds a term to a headword unless it has it already.
    void add(const QString &headword, const ThesaurusTerm &term);

    // The word's terms in the order they were added; empty when it is no headword.
    const std::vector<ThesaurusTerm> &termsOf(const QString &word) const;

    // Every headword as the thesaurus writes it, with its terms.
    const QHash<QString, std::vector<ThesaurusTerm>> &entries() const { return entries_; }

    qsizetype size() const { return entries_.size(); }

private:
    QHash<QString, std::vector<ThesaurusTerm>> entries_;  // by the headword's lookup key
    // The texts of each headword with more terms than are searched one by one.
    static constexpr std::size_t kTermsSearched = 32;
    QHash<QString, QSet<QString>> manyTerms_;
};

// The key a headword is found by: lower case, Ё as Е.
QString headwordKey(const QString &word);

// Reads a thesaurus in the plain-text format of MyThes: the first line names the encoding (UTF-8
// is the one read), then each entry is `headword|count` followed by its meanings, one a line,
// `(relation)|term|term…`. Any content is read without trusting its counts; a file in another
// encoding, or holding no entry, gets a message naming `path`.
Result<Thesaurus> readThesaurus(const QByteArray &bytes, const QString &path);

// The thesaurus in the same format, its headwords in alphabetical order; what readThesaurus
// reads back as it was.
QByteArray thesaurusText(const Thesaurus &thesaurus);

}  // namespace krossvord::clues

#endif
