// SPDX-License-Identifier: GPL-3.0-or-later
// derive-nouns: the build's noun list, from the installed hunspell-ru dictionary and our own
// supplement, less the words of our exclusion lists, each noun scored, written beside the
// program with the sources' notices and a mark that the list is derived from the dictionary.

#include "storage/files/OutputFiles.h"
#include "tools/common/ToolSupport.h"
#include "words/WordList.h"
#include "words/WordRules.h"
#include "words/derive/HunspellFiles.h"
#include "words/derive/NounDerivation.h"
#include "words/derive/WordScore.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <optional>

using namespace krossvord;
using namespace krossvord::words;
using krossvord::tools::tell;

namespace {

// Runs as one pass: check the options, read the sources, derive and score the nouns, sort them,
// write one file. The read helpers tell their own problem and return nothing, so main() has only
// to stop with code 1; a missing option gives 2. Scoring needs the score sources filled first, and
// the grouped output relies on the sort before it. The output is written last, so a failure in
// reading leaves it untouched.
std::optional<QString> readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        tell(QStringLiteral("derive-nouns: cannot read %1").arg(path));
        return std::nullopt;
    }
    return QString::fromUtf8(file.readAll());
}

// The text is turned back into bytes because parseWordList() takes UTF-8. A single bad line
// refuses the whole list, and the message gets all the bad lines at once, so that they can be
// corrected in one go.
std::optional<std::vector<QString>> readList(const QString &path)
{
    const std::optional<QString> text = readText(path);
    if (!text)
        return std::nullopt;
    ParsedWordList list = parseWordList(text->toUtf8());
    if (!list.badLines.empty()) {
        tell(badLinesMessage(path, list.badLines));
        return std::nullopt;
    }
    return std::move(list.words);
}

// Puts the whole preamble into comment lines: "# " before a text, a bare "#" for an empty line,
// which avoids trailing spaces. The notices follow the fixed lines in the order given, and one
// more empty line parts them from the nouns.
QByteArray header(const QStringList &notices)
{
    QStringList lines{
        QStringLiteral("Существительные для подсказок программы «Кроссворд», по одному в строке."),
        QStringLiteral("Изменённая версия словаря hunspell-ru (ru_RU.dic, ru_RU.aff): из него взяты только"),
        QStringLiteral("нарицательные существительные в именительном падеже, прописными буквами, и к ним"),
        QStringLiteral("добавлены слова программы (words/data/supplement.txt). Слова идут от самой высокой"),
        QStringLiteral("оценки к самой низкой; строка «#= N» начинает слова с оценкой N (0–100), посчитанной"),
        QStringLiteral("по списку слов Tesseract (tesseract-ocr-rus) и тезаурусу mythes-ru."),
        QStringLiteral("Modified version: derived from the hunspell-ru dictionary (common nouns in the"),
        QStringLiteral("nominative only, in capitals, with words of our own added), scored with the word"),
        QStringLiteral("list of Tesseract's Russian data and the Russian thesaurus. Their notices:"),
    };
    // Trimming drops the line break at the end of a notice file, which split() would otherwise
    // turn into an extra empty line.
    for (const QString &notice : notices) {
        lines << QString();
        lines += notice.trimmed().split(u'\n');
    }
    lines << QString();
    QByteArray text;
    for (const QString &line : lines)
        text += (line.isEmpty() ? QStringLiteral("#") : QStringLiteral("# ") + line).toUtf8() + '\n';
    return text;
}

// Holds a noun with its score worked out once, so that the sort compares numbers and does not call
// wordScore() for each comparison.
struct ScoredNoun {
    QString word;
    int score = 0;
};

}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption dicOption(QStringLiteral("dic"), QStringLiteral("hunspell .dic"), QStringLiteral("FILE"));
    const QCommandLineOption affOption(QStringLiteral("aff"), QStringLiteral("hunspell .aff"), QStringLiteral("FILE"));
    const QCommandLineOption supplementOption(QStringLiteral("supplement"), QStringLiteral("nouns of our own"),
                                              QStringLiteral("FILE"));
    const QCommandLineOption excludeOption(QStringLiteral("exclude"), QStringLiteral("words never listed"),
                                           QStringLiteral("FILE"));
    const QCommandLineOption recognisedOption(QStringLiteral("recognised"), QStringLiteral("Tesseract's word list"),
                                              QStringLiteral("FILE"));
    const QCommandLineOption thesaurusOption(QStringLiteral("thesaurus"), QStringLiteral("mythes .idx"),
                                             QStringLiteral("FILE"));
    const QCommandLineOption anchorsOption(QStringLiteral("anchors"), QStringLiteral("everyday words"),
                                           QStringLiteral("FILE"));
    const QCommandLineOption noticeOption(QStringLiteral("notice"), QStringLiteral("a source's notice"),
                                          QStringLiteral("FILE"));
    const QCommandLineOption outputOption(QStringLiteral("output"), QStringLiteral("the list"), QStringLiteral("FILE"));
    parser.addOptions({dicOption, affOption, supplementOption, excludeOption, recognisedOption, thesaurusOption,
                       anchorsOption, noticeOption, outputOption});
    // process() ends the program itself on an option it does not know, so the check below has only
    // to look for missing ones.
    parser.process(app);
    // --exclude and --notice are left out of this check: both may be absent, and both may be given
    // several times, as their values are read in loops further down.
    for (const QCommandLineOption &needed : {dicOption, affOption, supplementOption, recognisedOption, thesaurusOption,
                                             anchorsOption, outputOption}) {
        if (!parser.isSet(needed)) {
            tell(QStringLiteral("derive-nouns: --%1 is missing").arg(needed.names().front()));
            return 2;
        }
    }

    // All six files are read before the results are tested, so one run tells of each that cannot
    // be used instead of stopping at the first.
    const std::optional<QString> dic = readText(parser.value(dicOption));
    const std::optional<QString> aff = readText(parser.value(affOption));
    const std::optional<QString> recognised = readText(parser.value(recognisedOption));
    const std::optional<QString> thesaurus = readText(parser.value(thesaurusOption));
    const std::optional<std::vector<QString>> supplement = readList(parser.value(supplementOption));
    const std::optional<std::vector<QString>> anchors = readList(parser.value(anchorsOption));
    if (!dic || !aff || !recognised || !thesaurus || !supplement || !anchors)
        return 1;
    QSet<QString> excluded;
    for (const QString &path : parser.values(excludeOption)) {
        const std::optional<std::vector<QString>> words = readList(path);
        if (!words)
            return 1;
        // The lists are merged into one set, so a word standing in several of them does no harm.
        // Words are later looked up exactly as spelled here, with no folding of case.
        excluded.unite(QSet<QString>(words->begin(), words->end()));
    }
    QStringList notices;
    for (const QString &path : parser.values(noticeOption)) {
        const std::optional<QString> notice = readText(path);
        if (!notice)
            return 1;
        notices << *notice;
    }

    // wordScore() reads these sources for each noun, so they must be complete before the scoring
    // loop starts.
    ScoreSources sources;
    addRecognisedWords(sources, *recognised);
    sources.thesaurus = thesaurusHeadwords(*thesaurus);
    // Anchors are stored under scoreKey(), not as written in the list; a plain word put in here
    // would be a different kind of key.
    for (const QString &anchor : *anchors)
        sources.anchors.insert(scoreKey(anchor));

    std::vector<DerivedNoun> nouns = deriveNouns(parseDictionary(*dic), parseSuffixRules(*aff));
    // A set of the dictionary's nouns, taken before the supplement is added, makes each lookup
    // quick while the vector itself grows.
    QSet<QString> derived;
    for (const DerivedNoun &noun : nouns)
        derived.insert(noun.word);
    // A word the dictionary already gave keeps its derived entry. A new one comes with its own
    // lower-case spelling as the only item beside it, since no dictionary entry stands behind it.
    for (const QString &word : *supplement) {
        if (!derived.contains(word))
            nouns.push_back({word, {word.toLower()}});
    }

    // Exclusion comes after the supplement has joined, so it also removes a word that the
    // supplement names.
    std::vector<ScoredNoun> scored;
    for (const DerivedNoun &noun : nouns) {
        if (!excluded.contains(noun.word))
            scored.push_back({noun.word, wordScore(noun, sources)});
    }
    // Highest score first, and alphabetically within one score. This keeps equal scores side by
    // side, which the grouping below needs, and gives equal scores a settled order.
    std::sort(scored.begin(), scored.end(), [](const ScoredNoun &a, const ScoredNoun &b) {
        return a.score != b.score ? a.score > b.score : alphabeticallyBefore(a.word, b.word);
    });

    QByteArray list = header(notices);
    // Starts empty, and an empty optional differs from any number, so the first noun opens a group
    // even when its score is 0. Scores 90, 90, 40 give "#= 90", two words, "#= 40", one word.
    std::optional<int> group;
    for (const ScoredNoun &noun : scored) {
        if (group != noun.score) {
            group = noun.score;
            list += QByteArrayLiteral("#= ") + QByteArray::number(noun.score) + '\n';
        }
        list += noun.word.toUtf8() + '\n';
    }
    // Paths and contents are two lists matched here with one element each. The result is set only
    // on failure, and its text is already fit to be shown.
    if (const krossvord::MaybeError failed =
            krossvord::storage::writeOutputFiles({parser.value(outputOption)}, {list})) {
        tell(failed->text);
        return 1;
    }
    return 0;
}
