// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a thesaurus file: the reader keeps only non-empty terms under non-empty headwords,
// what it writes reads back the same, and the clues it gives are capitalised and never share
// their answer's root.

#include "FuzzCheck.h"
#include "clues/ClueCandidates.h"
#include "clues/Thesaurus.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

using namespace krossvord;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const Result<clues::Thesaurus> read = clues::readThesaurus(bytes, QStringLiteral("/т.dat"));
    if (!read.ok()) {
        fuzzCheck(!read.error().text.isEmpty(), "a refused thesaurus is told why");
        return 0;
    }
    const clues::Thesaurus &thesaurus = read.value();
    fuzzCheck(thesaurus.size() > 0, "a thesaurus read has an entry");
    clues::RussianStemmer stemmer;
    int looked = 0;
    for (auto entry = thesaurus.entries().cbegin(); entry != thesaurus.entries().cend(); ++entry) {
        fuzzCheck(!entry.key().isEmpty() && !entry.value().empty(), "a headword has terms");
        for (const clues::ThesaurusTerm &term : entry.value())
            fuzzCheck(!term.text.isEmpty() && !term.text.contains(u'|'), "a term is text without a bar");
        // The candidates of a few headwords: each is a thesaurus term, raised, off the root.
        if (++looked > 8)
            continue;
        for (const clues::ClueCandidate &candidate : clues::thesaurusCandidates(thesaurus, stemmer, entry.key())) {
            fuzzCheck(candidate.clue == clues::asClue(candidate.clue), "a clue starts with a capital");
            fuzzCheck(!clues::sharesRoot(stemmer, entry.key(), candidate.clue), "a clue is off its answer's root");
        }
    }
    const Result<clues::Thesaurus> again = clues::readThesaurus(clues::thesaurusText(thesaurus), QString());
    fuzzCheck(again.ok() && again.value().entries() == thesaurus.entries(), "a written thesaurus reads back the same");
    return 0;
}
