// krossvord-words: the words of both lists that match a pattern, one a line, the composer's own
// first, then in alphabetical order.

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

constexpr int kNoMatch = 1;
using tools::kBadCommandLine;

std::optional<int> limitOf(const tools::CommandLine &line, const QString &option)
{
    if (!line.isSet(option))
        return std::numeric_limits<int>::max();
    bool ok = false;
    const int limit = line.value(option).toInt(&ok);
    return ok && limit > 0 ? std::optional(limit) : std::nullopt;
}

}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("krossvord-words"));

    const QString limitOption = QStringLiteral("limit");
    const tools::ToolSyntax syntax{
        .description = tools::message::kWordsToolDescription,
        .options = {{limitOption, tools::message::kLimitHelp, QStringLiteral("N")},
                    tools::folderOption(tools::message::kListFolderHelp)},
        .argumentName = QStringLiteral("ОБРАЗЕЦ"),
        .argumentHelp = tools::message::kPatternHelp,
        .exitCodes = {{0, tools::message::kWordsFoundMeaning}, {kNoMatch, tools::message::kNoWordsMeaning}},
    };
    tools::CommandLine line;
    if (const std::optional<int> ended = line.read(syntax))
        return *ended;

    const QStringList &arguments = line.arguments();
    if (arguments.size() != 1) {
        tell(tools::message::kOnePattern);
        return kBadCommandLine;
    }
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

    const words::LoadedWords loaded = words::loadWords({tools::dataFolder(line).path});
    for (const QString &message : loaded.messages)
        tell(message);

    const std::vector<int> ids = loaded.dictionary.match(*pattern);
    if (ids.empty()) {
        tell(tools::message::kNoMatchingWords.arg(arguments.front()));
        return kNoMatch;
    }
    for (std::size_t i = 0; i < ids.size() && i < static_cast<std::size_t>(*limit); ++i)
        report(loaded.dictionary.word(ids[i]));
    return 0;
}
