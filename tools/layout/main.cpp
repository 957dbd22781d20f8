// SPDX-License-Identifier: GPL-3.0-or-later
// krossvord-layout: the composer's list of words and clues laid out in the grid and stored as the
// program's puzzle, through Save's own storing step, so that the next Open shows it.

#include "compose/ClueSuggestions.h"
#include "compose/ComposeMessages.h"
#include "tools/common/ToolSupport.h"
#include "tools/storing/StoringMessages.h"
#include "tools/storing/StoringTool.h"

#include "layout/LayoutMessages.h"
#include "layout/ListLayout.h"
#include "layout/WordListFile.h"
#include "puzzle/NamedItems.h"
#include "settings/WordSettings.h"
#include "words/WordLoading.h"

#include <QCoreApplication>

#include <optional>

using namespace krossvord;

namespace {

// Makes a puzzle from a word list: the list is read, laid out with a seed, filled further from the
// dictionary on request, given clues where they are missing, then stored and reported. One
// ListLayout passes by reference through the fill and the clue step, so their order matters: words
// added by the fill have to be there before clueTheRest looks for empty clues. What the fill did
// is kept as text until storing has succeeded.
std::optional<quint64> seedOf(const tools::CommandLine &line, const QString &seed)
{
    // Without the switch the seed is 0, so plain runs over the same list start from the same seed.
    if (!line.isSet(seed))
        return 0;
    bool ok = false;
    const quint64 value = line.value(seed).toULongLong(&ok);
    // Empty means that the switch was given with something that is no unsigned 64-bit number, such
    // as "12x". It does not fall back to 0, so that main can refuse it.
    return ok ? std::optional(value) : std::nullopt;
}

// The placed count is what remains of the list after leftOut: 20 listed with 3 left out is
// reported as 17 of 20. leftOut must not be longer than listed, since the unsigned difference
// would wrap around.
void reportLayout(const layout::ListLayout &layout, std::size_t listed)
{
    tools::report(layout::gridText(layout.letters) +
                  layout::message::kPlaced.arg(listed - static_cast<std::size_t>(layout.leftOut.size())).arg(listed).arg(layout.crossings));
    tools::report(layout.leftOut.isEmpty() ? layout::message::kNoneLeftOut
                                           : layout::message::kLeftOut.arg(layout.leftOut.join(QStringLiteral(", "))));
}

// A line without a clue gets the best candidate of the folder's library or the thesaurus beside the
// tool; the words left without one are told.
void clueTheRest(layout::ListLayout &layout, const storage::DataFolder &folder)
{
    // The folder of the executable, which need not be the data folder passed in. The dictionary
    // for the clues is loaded from here.
    const storage::DataFolder programFolder{QCoreApplication::applicationDirPath()};
    const words::LoadedWords loaded = words::loadWords({programFolder.path});
    // The lambda hands out a pointer into loaded, so loaded has to outlive sources. Being declared
    // first, it is destroyed last.
    compose::ClueSources sources(folder, programFolder, [&loaded] { return &loaded.dictionary; });
    std::vector<std::size_t> boxes;
    // Only the first kClueCount words are offered for a clue: with a count of 2 and three words,
    // boxes 0 and 1 go in and the third word is passed over.
    for (std::size_t box = 0; box < layout.words.size() && box < std::size_t{kClueCount}; ++box)
        boxes.push_back(box);
    QStringList told;
    const QStringList unclued = compose::clueEmptyBoxes(layout.words, boxes, layout.clues, sources, told);
    for (const QString &text : told)
        tools::tell(text);
    if (!unclued.isEmpty())
        tools::tell(compose::message::kWordsWithoutClue.arg(namedAtMost(unclued, QStringLiteral(", "))));
}

// The layout filled further from the folder's dictionary by the rules of its settings, as
// Ctrl+Shift+L fills; what the fill did, to report.
QString fillFromTheDictionary(layout::ListLayout &layout, const std::vector<layout::ListEntry> &entries,
                           const storage::DataFolder &folder, quint64 seed)
{
    // These words come from the data folder, while clueTheRest loads those beside the program. The
    // loader's messages are told here and not there.
    const words::LoadedWords loaded = words::loadWords({folder.path});
    for (const QString &message : loaded.messages)
        tools::tell(message);
    std::vector<layout::FillWord> candidates;
    // The whole dictionary is offered with its scores; the two-letter and minimum score settings
    // travel to fillLayout in the rules.
    for (int id = 0; id < loaded.dictionary.size(); ++id)
        candidates.push_back({loaded.dictionary.word(id), loaded.dictionary.score(id)});
    const settings::WordSettings settings = settings::readWordSettings(folder.settingsPath());
    const layout::FillRules rules = layout::fillRules(settings.fillTwoLetters, settings.fillMinScore, settings.yoApart);
    // A copy and not a reference: the report needs the grid as it was before the fill, and layout
    // is handed to fillLayout to be changed.
    const GridChars before = layout.letters;
    const layout::Packed filled = layout::fillLayout(layout, entries, candidates, seed, rules);
    return layout::fillReport(before, filled, rules);
}

}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("krossvord-layout"));

    const QString replace = QStringLiteral("replace");
    const QString seed = QStringLiteral("seed");
    const QString fill = QStringLiteral("fill");
    const tools::ToolSyntax syntax{
        .description = layout::message::kToolDescription,
        .options = {{replace, tools::message::kReplaceHelp}, {seed, layout::message::kSeedHelp, QStringLiteral("N")},
                    {fill, layout::message::kFillHelp}, tools::folderOption()},
        .argumentName = QStringLiteral("СПИСОК.txt"),
        .argumentHelp = layout::message::kListFileHelp,
        .exitCodes = {{0, layout::message::kLaidOutMeaning}, {1, tools::message::kNotStoredMeaning}},
    };
    tools::CommandLine line;
    if (const std::optional<int> ended = line.read(syntax))
        return *ended;

    const std::optional<QString> file = line.singleArgument();
    if (!file) {
        tools::tell(layout::message::kOneListFile);
        return tools::kBadCommandLine;
    }
    const std::optional<quint64> seedValue = seedOf(line, seed);
    // This tests whether there is a seed at all and not its value, so a seed of 0 passes.
    if (!seedValue) {
        tools::tell(layout::message::kSeedNotANumber);
        return tools::kBadCommandLine;
    }
    const Result<std::vector<layout::ListEntry>> list = layout::readLayoutListFile(*file);
    if (!list.ok())
        return tools::refuseStoring(list.error().text);

    layout::ListLayout layout = layout::layOutList(list.value(), *seedValue);
    // The layout and the fill share one seed. Without the fill switch the text stays empty, and
    // the check near the end then prints no fill report.
    const QString filled = line.isSet(fill) ? fillFromTheDictionary(layout, list.value(), tools::dataFolder(line), *seedValue)
                                            : QString();
    clueTheRest(layout, tools::dataFolder(line));
    // The layout, the fill and the clues are worked out before this call. A refusal returns ahead
    // of the reports, so a layout that was not stored is not reported as placed.
    if (const int refused =
            tools::storeAsThePuzzle(tools::dataFolder(line), line.isSet(replace), layout.words, layout.clues))
        return refused;

    reportLayout(layout, list.value().size());
    if (!filled.isEmpty())
        tools::report(filled);
    tools::report(layout::message::kStored);
    return 0;
}
