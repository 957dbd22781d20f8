// SPDX-License-Identifier: GPL-3.0-or-later
// krossvord-import: an ipuz crossword of up to 15 × 15 cells becomes the program's stored puzzle,
// through Save's own storing step, so that the next Open shows it.

#include "ImportToolMessages.h"
#include "compose/StoreMessages.h"
#include "sheet/IpuzReader.h"
#include "sheet/PuzzleImport.h"
#include "tools/common/ToolSupport.h"
#include "tools/storing/StoringMessages.h"
#include "tools/storing/StoringTool.h"

#include <QCoreApplication>

#include <optional>

using namespace krossvord;

// Reads one ipuz file, plans the words and clues it gives, and stores them as the folder's puzzle.
// Each step needs the result of the one before, and a failure ends the run at once with its reason
// told. Notes about what was left out come only after the puzzle is stored, and they leave the
// exit code at 0.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("krossvord-import"));

    const QString replace = QStringLiteral("replace");
    const tools::ToolSyntax syntax{
        .description = tools::message::kImportToolDescription,
        .options = {{replace, tools::message::kReplaceHelp}, tools::folderOption()},
        .argumentName = QStringLiteral("ФАЙЛ.ipuz"),
        .argumentHelp = tools::message::kIpuzFileHelp,
        .exitCodes = {{0, tools::message::kImportedMeaning}, {1, tools::message::kNotStoredMeaning}},
    };
    tools::CommandLine line;
    if (const std::optional<int> ended = line.read(syntax))
        return *ended;

    const std::optional<QString> file = line.singleArgument();
    if (!file) {
        tools::tell(tools::message::kOneIpuzFile);
        return tools::kBadCommandLine;
    }
    const Result<QByteArray> bytes = tools::readInput(*file, sheet::kMaxIpuzBytes);
    if (!bytes.ok())
        return tools::refuseStoring(bytes.error().text);

    const auto read = sheet::readIpuz(bytes.value());
    if (!read.ok())
        return tools::refuseStoring(read.error().text);
    const sheet::ImportPlan plan = sheet::planImport(read.value());
    // A file can be read well and still give no word. Stopping here keeps an empty list from
    // reaching storeAsThePuzzle, where the replace switch would let it past the check for a stored
    // puzzle.
    if (plan.words.empty())
        return tools::refuseStoring(tools::message::kNoWordInTheSolution);
    if (const std::optional<QString> message = sheet::unstorableClueMessage(plan))
        return tools::refuseStoring(*message);

    // Anything but 0 is an exit code whose reason has already been told, so it is passed on
    // without another message.
    if (const int refused = tools::storeAsThePuzzle(tools::dataFolder(line), line.isSet(replace), plan.words, plan.clues))
        return refused;

    if (!plan.notStored.isEmpty())
        tools::tell(sheet::notStoredWarning(plan.notStored));
    if (const std::optional<QString> unnumbered = compose::wordsPastTheMarkersMessage(plan.words.size()))
        tools::tell(*unnumbered);
    // An empty entry is a place without a clue, so only filled ones count: the entries "a", "",
    // "b" are reported as 2.
    const auto clues = std::count_if(plan.clues.begin(), plan.clues.end(), [](const QString &clue) { return !clue.isEmpty(); });
    tools::report(tools::message::kImported.arg(plan.words.size()).arg(clues));
    return 0;
}
