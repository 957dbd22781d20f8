// krossvord-layout: the composer's list of words and clues laid out in the grid and stored as the
// program's puzzle, through Save's own storing step, so that the next Open shows it.

#include "tools/common/StoringMessages.h"
#include "tools/common/StoringTool.h"
#include "tools/common/ToolSupport.h"

#include "layout/LayoutMessages.h"
#include "layout/ListLayout.h"
#include "layout/WordListFile.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <optional>

using namespace krossvord;

namespace {

// Tells three cases apart: a missing option gives the seed 0, a number gives itself, and text that
// is no number gives nullopt. So "12" yields 12 and "12x" yields nullopt, which main turns into
// exit code 2. The plain 0 is a value inside the optional, not its absence.
std::optional<quint64> seedOf(const QCommandLineParser &parser, const QCommandLineOption &seed)
{
    if (!parser.isSet(seed))
        return 0;
    bool ok = false;
    const quint64 value = parser.value(seed).toULongLong(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

// `listed` is the number of entries read, so the tally sets the placed words against it: 18 words
// laid out from 20 entries fill the text with 18 and 20.
void reportLayout(const packing::ListLayout &layout, std::size_t listed)
{
    tools::report(packing::gridText(layout.letters) +
                  packing::message::kPlaced.arg(layout.words.size()).arg(listed).arg(layout.crossings));
    tools::report(layout.leftOut.isEmpty() ? packing::message::kNoneLeftOut
                                           : packing::message::kLeftOut.arg(layout.leftOut.join(QStringLiteral(", "))));
}

}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("krossvord-layout"));

    QCommandLineParser parser;
    const QCommandLineOption replace(QStringLiteral("replace"), tools::message::kReplaceHelp);
    const QCommandLineOption seed(QStringLiteral("seed"), packing::message::kSeedHelp, QStringLiteral("N"));
    tools::processCommandLine(parser, app, packing::message::kToolDescription, {replace, seed}, QStringLiteral("LIST.txt"));

    const std::optional<QString> file = tools::singleFile(parser);
    if (!file) {
        tools::tell(packing::message::kOneListFile);
        return 2;
    }
    // The seed is checked before the list is opened, so a bad command line ends with code 2 and no
    // file read.
    const std::optional<quint64> seedValue = seedOf(parser, seed);
    if (!seedValue) {
        tools::tell(packing::message::kSeedNotANumber);
        return 2;
    }
    // An empty problem text is the sign of success here; the entries are used only after this
    // test.
    const packing::WordListRead read = packing::readWordListFile(*file);
    if (!read.problem.isEmpty())
        return tools::refuseStoring(read.problem);

    const packing::ListLayout layout = packing::layOutList(read.entries, *seedValue);
    // Storing comes before the report, so a refused puzzle prints no grid; the non-zero result
    // becomes the exit code.
    if (const int refused =
            tools::storeAsThePuzzle(tools::dataFolder(parser), parser.isSet(replace), layout.words, layout.clues))
        return refused;

    // Clues without a box are only a warning: the layout is already stored and the run still ends
    // with 0.
    if (!layout.cluesWithoutBox.isEmpty())
        tools::tell(packing::message::kCluesWithoutBox.arg(layout.cluesWithoutBox.join(QStringLiteral(", "))).arg(kClueCount));
    reportLayout(layout, read.entries.size());
    tools::report(packing::message::kStored);
    return 0;
}
