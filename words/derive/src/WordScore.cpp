// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/derive/WordScore.h"

#include <QStringList>

#include <algorithm>

namespace krossvord::words {

namespace {

// Rates a noun by adding up points from word lists, its length and its ending. The sources are
// filled beforehand, and lookups meet them through scoreKey, so the sets must hold words spelt as
// that key is. wordScore adds the points first, then clamps the sum, and lets an anchor raise the
// result last.
constexpr int kNominativeListed = 30;
constexpr int kNominativeCapitalised = 10;
constexpr int kPerForm = 5;
constexpr int kMostForForms = 25;
constexpr int kInThesaurus = 15;
constexpr int kSuffixPenalty = 10;

// The tests run from short to long, so each needs only its upper bound: 11 letters fail the first
// five and get 0.
int lengthPoints(qsizetype letters)
{
    if (letters <= 2)
        return -15;
    if (letters == 3)
        return 0;
    if (letters <= 8)
        return 10;
    if (letters <= 10)
        return 5;
    if (letters <= 12)
        return 0;
    return -10;
}

// Abstract nouns, actions, augmentatives and diminutives: words a solver knows the root of
// rather than the word.
bool hasDerivationalSuffix(const QString &key)
{
    static const QStringList suffixes{
        QStringLiteral("ость"),  QStringLiteral("ание"),  QStringLiteral("ение"), QStringLiteral("ище"),
        QStringLiteral("очка"),  QStringLiteral("ечка"),  QStringLiteral("онька"), QStringLiteral("енька"),
        QStringLiteral("ышка"),  QStringLiteral("ишка"),  QStringLiteral("ышко"), QStringLiteral("ишко"),
        QStringLiteral("очек"),  QStringLiteral("ечек"),  QStringLiteral("ичек"), QStringLiteral("ечко"),
    };
    // The least length spares short words that merely end alike: кость has five letters and keeps
    // its points, радость has seven and loses some.
    return key.size() >= 6
        && std::any_of(suffixes.begin(), suffixes.end(), [&key](const QString &s) { return key.endsWith(s); });
}

}  // namespace

QString scoreKey(QStringView word)
{
    // Lowering comes first, so that a capital Ё is replaced too.
    return word.toString().toLower().replace(u'ё', u'е');
}

void addRecognisedWords(ScoreSources &sources, QStringView wordList)
{
    for (QStringView line : wordList.split(u'\n')) {
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        const QString spelt = line.toString().replace(u'ё', u'е');
        // The case is kept here, so a name such as Москва is found only in the folded set, and
        // wordScore can tell it from a common word.
        sources.recognised.insert(spelt);
        sources.recognisedFolded.insert(spelt.toLower());
    }
}

QSet<QString> thesaurusHeadwords(QStringView index)
{
    QSet<QString> headwords;
    bool first = true;
    for (const QStringView line : index.split(u'\n')) {
        if (std::exchange(first, false))
            continue;
        const qsizetype bar = line.indexOf(u'|');
        // Lines without a bar, or with nothing before it, give no headword.
        if (bar > 0)
            headwords.insert(scoreKey(line.left(bar).trimmed()));
    }
    return headwords;
}

int wordScore(const DerivedNoun &noun, const ScoreSources &sources)
{
    const QString key = scoreKey(noun.word);
    int score = 0;
    if (sources.recognised.contains(key))
        score += kNominativeListed;
    else if (sources.recognisedFolded.contains(key))
        score += kNominativeCapitalised;
    int formPoints = 0;
    for (const QString &form : noun.forms) {
        const QString formKey = scoreKey(form);
        // The nominative has had its points above, so its own key is not counted again as a form.
        if (formKey != key && sources.recognised.contains(formKey))
            formPoints += kPerForm;
    }
    score += std::min(formPoints, kMostForForms);
    if (sources.thesaurus.contains(key))
        score += kInThesaurus;
    score += lengthPoints(noun.word.size());
    if (hasDerivationalSuffix(key))
        score -= kSuffixPenalty;
    // A listed noun with three other listed forms, a thesaurus entry, seven letters and the ending
    // -ость gets 30 + 15 + 15 + 10 - 10 = 60. A two-letter noun found nowhere would get -15 and is
    // raised to 0.
    score = std::clamp(score, 0, 100);
    if (sources.anchors.contains(key))
        score = std::max(score, kAnchorScore);
    return score;
}

}  // namespace krossvord::words
