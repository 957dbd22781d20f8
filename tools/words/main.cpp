// krossvord-words: the words of both lists that match a pattern, one a line, the composer's own
// first, then in alphabetical order.

#include "WordsToolMessages.h"
#include "tools/common/ToolSupport.h"
#include "words/Dictionary.h"
#include "words/Pattern.h"
#include "words/WordLoading.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <limits>
#include <optional>

using namespace krossvord;
using krossvord::tools::report;
using krossvord::tools::tell;

namespace {

// Scripts can tell an empty result from a bad call by these codes; 0 means at least one word was
// printed.
constexpr int kNoMatch = 1;
constexpr int kBadCommandLine = 2;

// A missing option gives the largest int, in effect no limit. Anything but a whole number above
// zero gives nullopt: "5" yields 5, while "0", "-3" and "5x" yield nullopt.
std::optional<int> limitOf(const QCommandLineParser &parser, const QCommandLineOption &option)
{
    if (!parser.isSet(option))
        return std::numeric_limits<int>::max();
    bool ok = false;
    const int limit = parser.value(option).toInt(&ok);
    return ok && limit > 0 ? std::optional(limit) : std::nullopt;
}

}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("krossvord-words"));

    QCommandLineParser parser;
    parser.setApplicationDescription(tools::message::kWordsToolDescription);
    parser.addHelpOption();
    const QCommandLineOption limitOption(QStringLiteral("limit"), tools::message::kLimitHelp, QStringLiteral("N"));
    const QCommandLineOption folderOption(QStringLiteral("folder"), tools::message::kListFolderHelp, QStringLiteral("PATH"));
    parser.addOption(limitOption);
    parser.addOption(folderOption);
    parser.addPositionalArgument(QStringLiteral("PATTERN"), tools::message::kPatternHelp);
    parser.process(app);

    const QStringList arguments = parser.positionalArguments();
    // An unquoted "?" may be expanded by the shell into several file names, which then arrive here
    // as several arguments.
    if (arguments.size() != 1) {
        tell(tools::message::kOnePattern);
        return kBadCommandLine;
    }
    const std::optional<words::Pattern> pattern = words::Pattern::parse(arguments.front());
    if (!pattern) {
        tell(tools::message::kBadPattern.arg(arguments.front()));
        return kBadCommandLine;
    }
    // Pattern and limit are both checked before the lists are loaded, so a bad call ends early.
    const std::optional<int> limit = limitOf(parser, limitOption);
    if (!limit) {
        tell(tools::message::kBadLimit);
        return kBadCommandLine;
    }

    const words::LoadedWords loaded = words::loadWords({tools::dataFolder(parser).path});
    // Messages from loading do not end the run; whatever was loaded is still searched.
    for (const QString &message : loaded.messages)
        tell(message);

    // The ids come with the composer's own words first, then alphabetically, so no sorting is
    // needed and a limit cuts from the end of that order.
    const std::vector<int> ids = loaded.dictionary.match(*pattern);
    if (ids.empty()) {
        tell(tools::message::kNoMatchingWords.arg(arguments.front()));
        return kNoMatch;
    }
    // The limit is at least 1, so the cast keeps its value; a negative one would turn into a huge
    // number.
    for (std::size_t i = 0; i < ids.size() && i < static_cast<std::size_t>(*limit); ++i)
        report(loaded.dictionary.word(ids[i]));
    return 0;
}
