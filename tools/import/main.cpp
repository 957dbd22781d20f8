// krossvord-import: an ipuz crossword of up to 15 × 15 cells becomes the program's stored puzzle,
// through Save's own storing step, so that the next Open shows it.

#include "ImportToolMessages.h"
#include "compose/StoreMessages.h"
#include "sheet/IpuzReader.h"
#include "sheet/PuzzleImport.h"
#include "tools/common/StoringMessages.h"
#include "tools/common/StoringTool.h"
#include "tools/common/ToolSupport.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <optional>

using namespace krossvord;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("krossvord-import"));

    QCommandLineParser parser;
    const QCommandLineOption replace(QStringLiteral("replace"), tools::message::kReplaceHelp);
    tools::processCommandLine(parser, app, tools::message::kImportToolDescription, replace, QStringLiteral("FILE.ipuz"));

    // Without a usable file argument the run ends here with code 2, before any input is read.
    const std::optional<QString> file = tools::singleFile(parser);
    if (!file) {
        tools::tell(tools::message::kOneIpuzFile);
        return 2;
    }
    // Each stage hands its value on only after its ok() test: the bytes, then the parsed
    // crossword, then the plan. The storing call comes after all of these checks.
    const storage::Result<QByteArray> bytes = tools::readInput(*file, sheet::kMaxIpuzBytes);
    if (!bytes.ok())
        return tools::refuseStoring(bytes.error().text);

    const auto read = sheet::readIpuz(bytes.value());
    if (!read.ok())
        return tools::refuseStoring(read.error().text);
    const sheet::ImportPlan plan = sheet::planImport(read.value());
    // A file can parse without error and still yield no words, so this is tested apart from
    // read.ok().
    if (plan.words.empty())
        return tools::refuseStoring(tools::message::kNoWordInTheSolution);
    if (const std::optional<QString> message = sheet::unstorableClueMessage(plan))
        return tools::refuseStoring(*message);

    // A non-zero result is both the sign of refusal and the exit code; zero lets the run go on.
    if (const int refused = tools::storeAsThePuzzle(tools::dataFolder(parser), parser.isSet(replace), plan.words, plan.clues))
        return refused;

    // The puzzle is stored by now: what follows only informs, and the exit code stays 0.
    if (!plan.notStored.isEmpty())
        tools::tell(sheet::notStoredWarning(plan.notStored));
    if (const std::optional<QString> unnumbered = compose::wordsPastTheMarkersMessage(plan.words.size()))
        tools::tell(*unnumbered);
    // The list can hold empty strings, so its size would overstate the count: three clues with one
    // empty are reported as 2.
    const auto clues = std::count_if(plan.clues.begin(), plan.clues.end(), [](const QString &clue) { return !clue.isEmpty(); });
    tools::report(tools::message::kImported.arg(plan.words.size()).arg(clues));
    return 0;
}
