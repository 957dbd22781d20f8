/*
 * Picks the nouns out of the dictionary's entries in several passes. The first filters by flags
 * and spelling and gathers, for each plural-looking candidate, the forms its singular could have.
 * One scan over all entries, filtered ones included, keeps the probes that really occur. The last
 * pass drops ё twins and plurals with a singular, and turns the rest into grid words. Candidates
 * are pointers into the caller's vector, which must stay unchanged during the call.
 */
#include "words/derive/NounDerivation.h"

#include "puzzle/Numbering.h"
#include "words/WordRules.h"

#include <QSet>

#include <algorithm>
#include <optional>

namespace krossvord::words {

namespace {

const QString kNounFlags = QStringLiteral("KJIHFNGOE");

// The test for empty flags is needed because all_of is true for an empty range, which would let
// unflagged entries in.
bool onlyNounFlags(const QString &flags)
{
    return !flags.isEmpty() && std::all_of(flags.begin(), flags.end(), [](QChar flag) { return kNounFlags.contains(flag); });
}

// In Unicode ё lies outside the run а to я, so it is compared apart. Refusing empty words also
// matters to isPluralEntry, which reads the last letter.
bool lowerCaseRussian(const QString &word)
{
    return !word.isEmpty() && std::all_of(word.begin(), word.end(), [](QChar c) {
        return (c >= u'а' && c <= u'я') || c == u'ё';
    });
}

bool isComparative(const DictionaryEntry &entry)
{
    return entry.flags.contains(u'E') && entry.word.endsWith(QStringLiteral("ее"));
}

bool isPossessiveAdjective(const DictionaryEntry &entry)
{
    return entry.flags.contains(u'O') && entry.word.endsWith(QStringLiteral("ий"));
}

// The word must not be empty, because of back(); deriveNouns calls this only for words that passed
// lowerCaseRussian.
bool isPluralEntry(const DictionaryEntry &entry)
{
    return entry.flags.contains(u'O') && QStringLiteral("ыиая").contains(entry.word.back());
}

QString withoutYo(QString word)
{
    return word.replace(u'ё', u'е');
}

// The instrumental singulars a plural's noun would have: хребты → хребтом, зубья → зубом,
// щенята → щенком, чудеса → чудом, колёса → колесом.
std::vector<QString> singularProbes(const QString &plural)
{
    // For "щенята" the stems are "щенят", "щеня" and "щен", and the last with "ком" gives
    // "щенком". Other plurals keep the first stem alone.
    std::vector<QString> stems{plural.chopped(1)};
    if (plural.endsWith(QStringLiteral("ья")) || plural.endsWith(QStringLiteral("ята"))
        || plural.endsWith(QStringLiteral("ата")) || plural.endsWith(QStringLiteral("еса"))) {
        stems.push_back(plural.chopped(2));
        stems.push_back(plural.chopped(3));
    }
    static const QStringList endings{QStringLiteral("ом"), QStringLiteral("ем"), QStringLiteral("ём"),
                                     QStringLiteral("ою"), QStringLiteral("ею"), QStringLiteral("ой"),
                                     QStringLiteral("ёй"), QStringLiteral("ком")};
    std::vector<QString> probes;
    for (const QString &stem : stems) {
        for (const QString &ending : endings) {
            probes.push_back(stem + ending);
            // The stem may lose its ё in the singular: "колёс" becomes "колес" and gives
            // "колесом". Stems without ё yield the same probe twice, which does no harm in a set
            // or a search.
            probes.push_back(withoutYo(stem) + ending);
        }
    }
    return probes;
}

// The probes that are forms of some entry of the dictionary.
QSet<QString> formsAmong(const QSet<QString> &probes, const std::vector<DictionaryEntry> &entries,
                         const SuffixRules &rules)
{
    QSet<QString> found;
    // Forms are tested as they are made and only matches are kept, so the full list of forms is
    // never held.
    for (const DictionaryEntry &entry : entries) {
        for (const QString &form : formsOf(entry, rules)) {
            if (probes.contains(form))
                found.insert(form);
        }
    }
    return found;
}

}  // namespace

std::vector<QString> deriveNouns(const std::vector<DictionaryEntry> &entries, const SuffixRules &rules)
{
    std::vector<const DictionaryEntry *> candidates;
    QSet<QString> probes;
    for (const DictionaryEntry &entry : entries) {
        if (!onlyNounFlags(entry.flags) || !lowerCaseRussian(entry.word) || isComparative(entry)
            || isPossessiveAdjective(entry))
            continue;
        candidates.push_back(&entry);
        if (isPluralEntry(entry)) {
            for (QString &probe : singularProbes(entry.word))
                probes.insert(std::move(probe));
        }
    }
    // All probes are gathered beforehand so that the forms of the dictionary are built once, not
    // once per plural.
    const QSet<QString> singulars = formsAmong(probes, entries, rules);
    const auto hasSingular = [&singulars](const QString &plural) {
        const std::vector<QString> probesOfPlural = singularProbes(plural);
        return std::any_of(probesOfPlural.begin(), probesOfPlural.end(),
                           [&singulars](const QString &probe) { return singulars.contains(probe); });
    };

    // A ё-word listed again with е under the same flags is one word spelt twice.
    QSet<QString> yoTwins;
    for (const DictionaryEntry *entry : candidates) {
        if (entry->word.contains(u'ё'))
            yoTwins.insert(withoutYo(entry->word) + u'/' + entry->flags);
    }

    QSet<QString> nouns;
    for (const DictionaryEntry *entry : candidates) {
        // A word with ё cannot match here, as the recorded keys have their ё replaced; only the
        // е-spelling is dropped.
        if (yoTwins.contains(entry->word + u'/' + entry->flags))
            continue;
        if (isPluralEntry(*entry) && hasSingular(entry->word))
            continue;
        // Words that gridWord turns down are left out, and the set merges entries that end up as
        // the same capitals.
        if (const std::optional<QString> capitals = gridWord(entry->word))
            nouns.insert(*capitals);
    }
    std::vector<QString> sorted(nouns.begin(), nouns.end());
    // A QSet has no fixed order. Plain comparison of code units would put Ё before А, hence the
    // comparison function.
    std::sort(sorted.begin(), sorted.end(), alphabeticallyBefore);
    return sorted;
}

}  // namespace krossvord::words
