// SPDX-License-Identifier: GPL-3.0-or-later
#include "clues/SameRoot.h"

#include <libstemmer.h>

#include <QByteArray>

#include <algorithm>

namespace krossvord::clues {

namespace {

// Tells whether a clue gives its answer away by holding the answer itself or a word that looks
// like its kin. The clue is folded and split into words, while the answer is folded and cut to a
// stem. holdsAnswer looks for that stem as spelled, and sharesRoot asks it first, then compares
// word beginnings with alternating consonants merged. The caller lends one stemmer, which is
// reused from call to call.
QString folded(const QString &text)
{
    QString lower = text.toLower();
    lower.replace(QChar(u'ё'), QChar(u'е'));
    return lower;
}

// The consonants that alternate in Russian roots (друг/дружба, рука/ручка, муха/мушка, пустить/пущу), each
// written as the first of its group.
QChar alternationClass(QChar letter)
{
    // Expects lower case, since capitals fall through unchanged. "друг" becomes "груг" and
    // "дружба" becomes "гругба", so the two now begin alike.
    switch (letter.unicode()) {
    case u'ж': case u'з': case u'д':
        return QChar(u'г');
    case u'ч': case u'ц': case u'т':
        return QChar(u'к');
    case u'ш': case u'щ': case u'с':
        return QChar(u'х');
    default:
        return letter;
    }
}

QString alternationFolded(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (QChar letter : text)
        out.append(alternationClass(letter));
    return out;
}

constexpr qsizetype kSharedBeginning = 4;
// A stem this short is a syllable: it stands inside too many unrelated words.
constexpr qsizetype kShortestTellingStem = 3;
// A stem shorter than this (a two-letter word cut to one) stands for the whole word.
constexpr qsizetype kShortestStem = 2;

}  // namespace

QStringList clueWords(const QString &clue)
{
    QStringList words;
    QString word;
    for (QChar c : folded(clue)) {
        // Anything but a letter ends a word, so "кто-то" gives "кто" and "то".
        if (c.isLetter()) {
            word.append(c);
        } else if (!word.isEmpty()) {
            words.append(word);
            word.clear();
        }
    }
    if (!word.isEmpty())
        words.append(word);
    return words;
}

struct RussianStemmer::Stemmer {
    sb_stemmer *handle = sb_stemmer_new("russian", "UTF_8");
    ~Stemmer() { sb_stemmer_delete(handle); }
};

RussianStemmer::RussianStemmer() : stemmer_(std::make_unique<Stemmer>()) {}

// Defined here because unique_ptr can delete Stemmer only where the type is complete.
RussianStemmer::~RussianStemmer() = default;

QString RussianStemmer::stem(const QString &word)
{
    const QByteArray bytes = folded(word).toUtf8();
    // Without a stemmer the folded word stands in for its own stem.
    if (stemmer_->handle == nullptr)
        return QString::fromUtf8(bytes);
    const sb_symbol *stemmed = sb_stemmer_stem(stemmer_->handle, reinterpret_cast<const sb_symbol *>(bytes.constData()),
                                               static_cast<int>(bytes.size()));
    if (stemmed == nullptr)
        return QString::fromUtf8(bytes);
    // The symbols belong to the stemmer and the next call overwrites them, so they are copied out
    // at once. The length is in bytes, not letters.
    return QString::fromUtf8(reinterpret_cast<const char *>(stemmed), sb_stemmer_length(stemmer_->handle));
}

namespace {

bool holdsStem(const QString &clueWord, const QString &stem)
{
    // The stem "вод" is found inside "подводный"; a two-letter stem counts only at the start of a
    // word.
    return stem.size() >= kShortestTellingStem ? clueWord.contains(stem) : clueWord.startsWith(stem);
}

QString rootOf(RussianStemmer &stemmer, const QString &word)
{
    const QString stem = stemmer.stem(word);
    // The word must come in folded, because it may be returned uncut and compared with folded clue
    // words.
    return stem.size() < kShortestStem ? word : stem;
}

}  // namespace

bool holdsAnswer(RussianStemmer &stemmer, const QString &answer, const QString &clue)
{
    const QString word = folded(answer);
    const QString stem = rootOf(stemmer, word);
    const QStringList words = clueWords(clue);
    return std::any_of(words.begin(), words.end(),
                       [&](const QString &clueWord) { return clueWord == word || holdsStem(clueWord, stem); });
}

bool sharesRoot(RussianStemmer &stemmer, const QString &answer, const QString &clue)
{
    if (holdsAnswer(stemmer, answer, clue))
        return true;
    const QString word = folded(answer);
    // Merged only after stemming, since the stemmer needs the real spelling to find endings.
    const QString foldedStem = alternationFolded(rootOf(stemmer, word));
    const QString beginning = alternationFolded(QStringView(word).left(kSharedBeginning));
    for (const QString &clueWord : clueWords(clue)) {
        const QString foldedWord = alternationFolded(clueWord);
        // "мушка" becomes "мухка" and starts with the stem "мух". The second test serves stems
        // longer than the root: "дружб" does not begin "друг", but the first four letters of both
        // merge to "груг".
        if (foldedWord.startsWith(foldedStem) || foldedWord.left(kSharedBeginning) == beginning)
            return true;
    }
    return false;
}

}  // namespace krossvord::clues
