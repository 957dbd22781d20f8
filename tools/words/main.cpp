// SPDX-License-Identifier: GPL-3.0-or-later
// krossvord-words: the words of both lists that match a pattern, one a line, the composer's own
// first, then from the highest score down.

#include "WordsToolMessages.h"
#include "tools/common/ToolSupport.h"
#include "words/Dictionary.h"
#include "words/Pattern.h"
#include "words/WordLoading.h"

#include <QCoreApplication>

#include <limits>
#include <optional>

using namespace krossvord;
using krossvord::tools::report;
using krossvord::tools::tell;

namespace {

// Answers one query from the command line. The options and the pattern are checked first, so that
// a bad value ends the run before any word list is loaded. The pattern then serves twice: it
// decides which words are loaded, and it is matched against the dictionary made of them. The ids
// that come back are thinned by score, cut to the limit and written out in dictionary order. Bad
// input ends with kBadCommandLine, an empty result with kNoMatch and printed words with 0.
constexpr int kNoMatch = 1;
using tools::kBadCommandLine;

// An empty optional means a bad value, not a missing option: without the option the limit is the
// largest int. Text that is no number, 0 and negative numbers are all refused.
std::optional<int> limitOf(const tools::CommandLine &line, const QString &option)
{
    if (!line.isSet(option))
        return std::numeric_limits<int>::max();
    bool ok = false;
    const int limit = line.value(option).toInt(&ok);
    return ok && limit > 0 ? std::optional(limit) : std::nullopt;
}

// Without the option the minimum is 0, which drops nothing, since scores start there. Both ends
// are accepted: 0 and kOwnWordScore, which is 100; 101 or -1 gives an empty optional, as text
// does.
std::optional<int> minimumScoreOf(const tools::CommandLine &line, const QString &option)
{
    if (!line.isSet(option))
        return 0;
    bool ok = false;
    const int score = line.value(option).toInt(&ok);
    return ok && score >= 0 && score <= words::kOwnWordScore ? std::optional(score) : std::nullopt;
}

}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("krossvord-words"));

    const QString limitOption = QStringLiteral("limit");
    const QString minScoreOption = QStringLiteral("min-score");
    const QString scoresOption = QStringLiteral("scores");
    const QString yoApartOption = QStringLiteral("yo-apart");
    const tools::ToolSyntax syntax{
        .description = tools::message::kWordsToolDescription,
        .options = {{limitOption, tools::message::kLimitHelp, QStringLiteral("N")},
                    {minScoreOption, tools::message::kMinScoreHelp, QStringLiteral("N")},
                    {scoresOption, tools::message::kScoresHelp},
                    {yoApartOption, tools::message::kYoApartHelp},
                    tools::folderOption(tools::message::kListFolderHelp)},
        .argumentName = QStringLiteral("ОБРАЗЕЦ"),
        .argumentHelp = tools::message::kPatternHelp,
        .exitCodes = {{0, tools::message::kWordsFoundMeaning}, {kNoMatch, tools::message::kNoWordsMeaning}},
    };
    tools::CommandLine line;
    // A value here is the exit code of a run that is already over, so nothing may be asked of the
    // line before this check.
    if (const std::optional<int> ended = line.read(syntax))
        return *ended;

    const QStringList &arguments = line.arguments();
    // The count has to be settled first, because front() below needs a list that is not empty.
    if (arguments.size() != 1) {
        tell(tools::message::kOnePattern);
        return kBadCommandLine;
    }
    const words::YoMatching yo = line.isSet(yoApartOption) ? words::YoMatching::Apart : words::YoMatching::Same;
    const std::optional<words::Pattern> pattern = words::Pattern::parse(arguments.front());
    if (!pattern) {
        tell(tools::message::kBadPattern.arg(arguments.front()));
        return kBadCommandLine;
    }
    const std::optional<int> limit = limitOf(line, limitOption);
    if (!limit) {
        tell(tools::message::kBadLimit);
        return kBadCommandLine;
    }
    const std::optional<int> minimumScore = minimumScoreOf(line, minScoreOption);
    if (!minimumScore) {
        tell(tools::message::kBadMinScore);
        return kBadCommandLine;
    }

    // Only the words that match are read into the dictionary: one query needs no more.
    const words::Pattern query = pattern->withYo(yo);
    // The loader gets the same query that match() uses below, with the choice about ё already in
    // it; a different one here could leave out words that match() should find.
    const words::LoadedWords loaded = words::loadWords({tools::dataFolder(line).path}, &query);
    for (const QString &message : loaded.messages)
        tell(message);

    const words::Dictionary &dictionary = loaded.dictionary;
    std::vector<int> ids = dictionary.match(query);
    // Erasing keeps the order of the remaining ids, which the output and the limit rely on. A word
    // that scores exactly the minimum stays.
    std::erase_if(ids, [&](int id) { return dictionary.score(id) < *minimumScore; });
    if (ids.empty()) {
        tell(tools::message::kNoMatchingWords.arg(arguments.front()));
        return kNoMatch;
    }
    // The words come by id: the own ones first, then from the highest score down.
    // One write for all the lines: a flush for each would cost more than the query.
    const bool withScores = line.isSet(scoresOption);
    QStringList lines;
    // The limit is positive by now, so the cast cannot wrap. With five ids and a limit of 3, the
    // words at 0, 1 and 2 are written, the best placed ones.
    for (std::size_t i = 0; i < ids.size() && i < static_cast<std::size_t>(*limit); ++i)
        lines << (withScores ? dictionary.word(ids[i]) + u'\t' + QString::number(dictionary.score(ids[i])) : dictionary.word(ids[i]));
    report(lines.join(u'\n'));
    return 0;
}
