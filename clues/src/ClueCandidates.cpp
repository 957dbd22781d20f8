// SPDX-License-Identifier: GPL-3.0-or-later
#include "clues/ClueCandidates.h"

#include "clues/CluesMessages.h"
#include "storage/base/FileErrors.h"
#include "storage/files/ReadOnlyFile.h"

#include <QSet>

#include <algorithm>

namespace krossvord::clues {

namespace {

// The one place that ranks a term by how well its word is known.
int termScore(const QString &term, const WordScore &score)
{
    // Without a scorer every term gets 0, so the ranking falls back to the relation alone.
    if (!score)
        return 0;
    // A term of several words is judged by its last one: «домашний кот» gets the score of «кот».
    const QStringList words = clueWords(term);
    return words.isEmpty() ? 0 : score(words.back());
}

}  // namespace

WordScore scoreIn(const words::Dictionary &dictionary)
{
    // The dictionary is held by reference, so it must outlive the returned function. A word it
    // does not hold scores 0.
    return [&dictionary](const QString &word) {
        const std::optional<int> id = dictionary.find(word.toUpper());
        return id ? dictionary.score(*id) : 0;
    };
}

QString asClue(const QString &term)
{
    // front() may not be called on an empty string.
    if (term.isEmpty())
        return term;
    return term.front().toUpper() + term.mid(1);
}

std::vector<ClueCandidate> thesaurusCandidates(const Thesaurus &thesaurus, RussianStemmer &stemmer,
                                               const QString &answer, const WordScore &score)
{
    struct Ranked {
        ClueCandidate candidate;
        int score;
        Relation relation;
    };
    std::vector<Ranked> ranked;
    // Compared in lower case; of two equal terms the first keeps its place and relation.
    QSet<QString> seen;
    for (const ThesaurusTerm &term : thesaurus.termsOf(answer)) {
        const QString clue = asClue(term.text);
        if (seen.contains(clue.toLower()) || sharesRoot(stemmer, answer, clue))
            continue;
        seen.insert(clue.toLower());
        ranked.push_back({ClueCandidate{clue, ClueSource::Thesaurus}, termScore(term.text, score), term.relation});
    }
    // The higher score goes first: a Similar term at 70 comes before a Synonym at 40. At equal
    // scores the enum's order decides, Synonym first, and the stable sort keeps the thesaurus's
    // order for the rest.
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked &a, const Ranked &b) {
        return a.score != b.score ? a.score > b.score : a.relation < b.relation;
    });
    std::vector<ClueCandidate> candidates;
    candidates.reserve(ranked.size());
    for (Ranked &one : ranked)
        candidates.push_back(std::move(one.candidate));
    return candidates;
}

std::vector<ClueCandidate> candidatesFrom(const std::vector<LibraryClue> &own, std::vector<ClueCandidate> thesaurus)
{
    std::vector<ClueCandidate> candidates;
    QSet<QString> given;
    // The composer's own clues come first, in the order given; a thesaurus term equal to one of
    // them but for capitals is left out.
    for (const LibraryClue &clue : own) {
        candidates.push_back(ClueCandidate{clue.clue, ClueSource::Library, clue.times, clue.lastStored});
        given.insert(clue.clue.toLower());
    }
    for (ClueCandidate &candidate : thesaurus) {
        if (!given.contains(candidate.clue.toLower()))
            candidates.push_back(std::move(candidate));
    }
    return candidates;
}

Result<Thesaurus> loadThesaurus(const storage::DataFolder &folder)
{
    const QString path = folder.thesaurusPath();
    storage::ReadOnlyFile file(path);
    if (!file.isRegular())
        return storage::fileError(message::kThesaurusNotRead, path);
    // One byte above the limit is asked for, so that a file of exactly 16 MiB can be told from a
    // larger one without reading all of the latter.
    const std::optional<QByteArray> bytes = file.readUpTo(kMaxThesaurusBytes + 1);
    if (!bytes)
        return storage::fileError(message::kThesaurusNotRead, path);
    return readThesaurus(*bytes, path);
}

}  // namespace krossvord::clues
