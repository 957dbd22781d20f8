// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/derive/NounDerivation.h"

#include "puzzle/Alphabet.h"
#include "puzzle/Numbering.h"
#include "words/WordRules.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <optional>

namespace krossvord::words {

namespace {

const QString kNounFlags = QStringLiteral("KJIHFNGOE");
const QString kVowels = QStringLiteral("аеёиоуыэюя");

// The test for empty flags is needed because all_of is true for an empty range, which would let
// unflagged entries in.
bool onlyNounFlags(const QString &flags)
{
    return !flags.isEmpty() && std::all_of(flags.begin(), flags.end(), [](QChar flag) { return kNounFlags.contains(flag); });
}

bool lowerCaseRussian(const QString &word)
{
    return !word.isEmpty() && std::all_of(word.begin(), word.end(), isRussianLowerCase);
}

bool isVowel(QChar c)
{
    return kVowels.contains(c);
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

bool isNounEntry(const DictionaryEntry &entry)
{
    return onlyNounFlags(entry.flags) && lowerCaseRussian(entry.word) && !isComparative(entry)
        && !isPossessiveAdjective(entry);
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

// What the dictionary's entries make: every entry's word, and for each form that a flagged entry
// makes of its word, the words it is made of.
struct DictionaryForms {
    QSet<QString> entryWords;
    QHash<QString, QStringList> madeOf;  // a form (not the entry's own word) → the entries' words

    explicit DictionaryForms(const std::vector<DictionaryEntry> &entries, const SuffixRules &rules)
    {
        for (const DictionaryEntry &entry : entries) {
            entryWords.insert(entry.word);
            if (entry.flags.isEmpty())
                continue;
            for (const QString &form : formsOf(entry, rules)) {
                if (form != entry.word)
                    madeOf[form].append(entry.word);
            }
        }
    }

    bool known(const QString &word) const { return entryWords.contains(word) || madeOf.contains(word); }

    // An entry of its own that no flagged entry makes as another word's form: how the dictionary
    // lists the forms of a noun whose stem changes.
    bool listedAlone(const QString &word) const { return entryWords.contains(word) && !madeOf.contains(word); }
};

// The forms of a noun whose stem changes, as one stem and its endings.
struct StemChange {
    QString stem;
    enum Kind { Hard, Soft, Feminine } kind;
};

// The stems an unflagged word's forms may be built on: the word itself (стол-а), without its
// final ь or й (кра-я), and without the fleeting vowel of its last syllable (ковр-а, угл-я,
// любв-и, воробь-я, льд-а).
std::vector<StemChange> stemChanges(const QString &word)
{
    std::vector<StemChange> stems;
    const QChar last = word.back();
    const bool soft = last == u'ь' || last == u'й';
    const QString core = soft ? word.chopped(1) : word;
    if (!soft && !isVowel(last))
        stems.push_back({word, StemChange::Hard});
    if (soft)
        stems.push_back({core, StemChange::Soft});
    if (last == u'ь')
        stems.push_back({core, StemChange::Feminine});
    if (last == u'й' && word.endsWith(QStringLiteral("ей")) && word.size() >= 4)
        stems.push_back({word.chopped(2) + u'ь', StemChange::Soft});
    const qsizetype n = core.size();
    if (n >= 3 && QStringLiteral("оеё").contains(core[n - 2]) && !isVowel(core[n - 3]) && !isVowel(core[n - 1])) {
        const QString fleeting = core.left(n - 2) + core[n - 1];
        if (last == u'ь') {
            stems.push_back({fleeting, StemChange::Soft});
            stems.push_back({fleeting, StemChange::Feminine});
        } else if (!soft) {
            stems.push_back({fleeting, StemChange::Hard});
            if (core[n - 2] != u'о')
                stems.push_back({core.left(n - 2) + u'ь' + core[n - 1], StemChange::Hard});
        }
    }
    return stems;
}

// The singular's genitive, dative and instrumental endings of each kind of stem, then the
// plural's, which are counted as forms when listed but not asked for.
const QStringList &requiredEndings(StemChange::Kind kind, int caseIndex)
{
    static const std::array<std::array<QStringList, 3>, 3> endings{{
        {{{QStringLiteral("а")}, {QStringLiteral("у")}, {QStringLiteral("ом"), QStringLiteral("ем"), QStringLiteral("ём")}}},
        {{{QStringLiteral("я")}, {QStringLiteral("ю")}, {QStringLiteral("ем"), QStringLiteral("ём")}}},
        {{{QStringLiteral("и")}, {QStringLiteral("и")}, {}}},
    }};
    return endings[static_cast<std::size_t>(kind)][static_cast<std::size_t>(caseIndex)];
}

const QStringList kPluralEndings{QStringLiteral("ы"), QStringLiteral("и"), QStringLiteral("я"), QStringLiteral("ов"),
                                 QStringLiteral("ев"), QStringLiteral("ёв"), QStringLiteral("ей"), QStringLiteral("ам"),
                                 QStringLiteral("ям"), QStringLiteral("ами"), QStringLiteral("ями"), QStringLiteral("ах"),
                                 QStringLiteral("ях"), QStringLiteral("е")};

// The forms of an unflagged word when it is a noun whose stem changes: its genitive, dative and
// instrumental singular are entries of their own, and the same stem makes no adjective's
// (-ого, -его) or past tense's (-о) form. Nothing otherwise.
std::optional<std::vector<QString>> stemChangingNounForms(const QString &word, const DictionaryForms &dictionary)
{
    if (word.size() < 2 || std::none_of(word.begin(), word.end(), isVowel) || dictionary.madeOf.contains(word))
        return std::nullopt;
    for (const StemChange &change : stemChanges(word)) {
        const QString &stem = change.stem;
        if (dictionary.known(stem + QStringLiteral("ого")) || dictionary.known(stem + QStringLiteral("его"))
            || dictionary.known(stem + u'о'))
            continue;
        std::vector<QString> forms{word};
        bool complete = true;
        for (int caseIndex = 0; caseIndex < 3 && complete; ++caseIndex) {
            QStringList wanted = requiredEndings(change.kind, caseIndex);
            for (QString &ending : wanted)
                ending.prepend(stem);
            if (change.kind == StemChange::Feminine && caseIndex == 2)
                wanted = {word + u'ю'};
            const auto found = std::find_if(wanted.begin(), wanted.end(),
                                            [&](const QString &form) { return dictionary.listedAlone(form); });
            complete = found != wanted.end();
            if (complete && std::find(forms.begin(), forms.end(), *found) == forms.end())
                forms.push_back(*found);
        }
        if (!complete)
            continue;
        // A word in -ей whose stem already declines without the ь is that stem's plural (углей).
        if (word.endsWith(QStringLiteral("ей")) && dictionary.listedAlone(word.chopped(2) + u'я'))
            return std::nullopt;
        for (const QString &ending : kPluralEndings) {
            const QString form = stem + ending;
            if (dictionary.entryWords.contains(form) && std::find(forms.begin(), forms.end(), form) == forms.end())
                forms.push_back(form);
        }
        return forms;
    }
    return std::nullopt;
}

// An instrumental listed with flags of its own beside its noun in -а or -я, whose flags make
// only the instrumental's other spelling (курицей/H, which makes курицею, beside курица/H).
bool isListedInstrumental(const DictionaryEntry &entry, const SuffixRules &rules, const QSet<QString> &nounWords)
{
    if (!entry.word.endsWith(QStringLiteral("ей")) && !entry.word.endsWith(QStringLiteral("ой"))
        && !entry.word.endsWith(QStringLiteral("ёй")))
        return false;
    const QString stem = entry.word.chopped(2);
    if (!nounWords.contains(stem + u'а') && !nounWords.contains(stem + u'я'))
        return false;
    const std::vector<QString> forms = formsOf(entry, rules);
    return std::all_of(forms.begin(), forms.end(), [&stem](const QString &form) {
        static const QStringList endings{QStringLiteral("ей"), QStringLiteral("ею"), QStringLiteral("ой"),
                                         QStringLiteral("ою"), QStringLiteral("ёй"), QStringLiteral("ёю")};
        return form.size() == stem.size() + 2 && form.startsWith(stem) && endings.contains(form.right(2));
    });
}

}  // namespace

std::vector<DerivedNoun> deriveNouns(const std::vector<DictionaryEntry> &entries, const SuffixRules &rules)
{
    const DictionaryForms dictionary(entries, rules);

    // The nouns whose stem changes, and their forms, which are no nouns of their own.
    std::vector<std::pair<const DictionaryEntry *, std::vector<QString>>> stemChanging;
    QSet<QString> theirForms;
    for (const DictionaryEntry &entry : entries) {
        if (!entry.flags.isEmpty() || !lowerCaseRussian(entry.word))
            continue;
        if (std::optional<std::vector<QString>> forms = stemChangingNounForms(entry.word, dictionary)) {
            theirForms.unite(QSet<QString>(forms->begin() + 1, forms->end()));
            stemChanging.emplace_back(&entry, std::move(*forms));
        }
    }

    std::vector<const DictionaryEntry *> candidates;
    QSet<QString> nounWords;
    for (const DictionaryEntry &entry : entries) {
        if (!isNounEntry(entry) || theirForms.contains(entry.word))
            continue;
        candidates.push_back(&entry);
        nounWords.insert(entry.word);
    }
    const auto hasSingular = [&](const QString &plural) {
        const std::vector<QString> probesOfPlural = singularProbes(plural);
        return std::any_of(probesOfPlural.begin(), probesOfPlural.end(),
                           [&](const QString &probe) { return dictionary.known(probe) || theirForms.contains(probe); });
    };

    // A ё-word listed again with е under the same flags is one word spelt twice.
    QSet<QString> yoTwins;
    for (const DictionaryEntry *entry : candidates) {
        if (entry->word.contains(u'ё'))
            yoTwins.insert(withoutYo(entry->word) + u'/' + entry->flags);
    }

    QHash<QString, DerivedNoun> nouns;
    const auto add = [&nouns](const QString &word, std::vector<QString> forms) {
        const std::optional<QString> capitals = gridWord(word);
        if (!capitals)
            return;
        DerivedNoun &noun = nouns[*capitals];
        noun.word = *capitals;
        for (QString &form : forms) {
            if (std::find(noun.forms.begin(), noun.forms.end(), form) == noun.forms.end())
                noun.forms.push_back(std::move(form));
        }
    };
    for (const DictionaryEntry *entry : candidates) {
        if (yoTwins.contains(entry->word + u'/' + entry->flags))
            continue;
        if (isPluralEntry(*entry) && hasSingular(entry->word))
            continue;
        if (isListedInstrumental(*entry, rules, nounWords))
            continue;
        add(entry->word, formsOf(*entry, rules));
    }
    // The same for the unflagged words, whose flags cannot tell the two spellings apart.
    QSet<QString> yoSpelt;
    for (const DictionaryEntry &entry : entries) {
        if (entry.flags.isEmpty() && entry.word.contains(u'ё'))
            yoSpelt.insert(withoutYo(entry.word));
    }
    for (auto &[entry, forms] : stemChanging) {
        if (!yoSpelt.contains(entry->word))
            add(entry->word, std::move(forms));
    }

    std::vector<DerivedNoun> sorted;
    sorted.reserve(static_cast<std::size_t>(nouns.size()));
    for (DerivedNoun &noun : nouns)
        sorted.push_back(std::move(noun));
    std::sort(sorted.begin(), sorted.end(),
              [](const DerivedNoun &a, const DerivedNoun &b) { return alphabeticallyBefore(a.word, b.word); });
    return sorted;
}

}  // namespace krossvord::words
