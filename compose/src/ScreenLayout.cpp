#include "compose/ScreenLayout.h"

#include "compose/ComposeMessages.h"
#include "compose/ComposerDictionary.h"
#include "compose/NumberMarkers.h"
#include "compose/WordScanner.h"

#include "layout/LayoutMessages.h"
#include "layout/ListLayout.h"
#include "layout/Packing.h"
#include "layout/WordListFile.h"
#include "puzzle/LetterGrid.h"
#include "puzzle/NamedItems.h"

#include <QStringList>

#include <algorithm>

namespace krossvord::compose {

namespace {

// The window lays out every list the same way.
constexpr quint64 kScreenSeed = 0;

ScreenEdit screenBefore(const FormState &state)
{
    ScreenEdit edit;
    edit.captionsBefore = cellCaptions(state);
    edit.cluesBefore = state.txt;
    edit.markersBefore = state.lblNum;
    return edit;
}

// The markers Save would leave for the step's captions: the numbering its clue boxes follow.
void markWordsAfter(ScreenEdit &edit)
{
    FormState marked;
    marked.lblNum = edit.markersBefore;
    markWords(marked, wordsOf(edit.captionsAfter));
    edit.markersAfter = marked.lblNum;
}

QString leftOutReport(const packing::ListLayout &layout)
{
    QStringList lines;
    if (!layout.leftOut.isEmpty())
        lines << packing::message::kLeftOut.arg(namedAtMost(layout.leftOut, QStringLiteral(", ")));
    if (!layout.cluesWithoutBox.isEmpty())
        lines << packing::message::kCluesWithoutBox.arg(namedAtMost(layout.cluesWithoutBox, QStringLiteral(", "))).arg(kClueCount);
    return lines.join(u'\n');
}

// The clue boxes after words were added: each clue of a word on the screen goes with its word to
// the box of its new number; a box's text that belongs to no word stays where it is unless a word
// takes that box. What finds no box is named in `homeless`, by its start in quotes.
QString quotedStart(const QString &clue)
{
    return QStringLiteral("«%1»").arg(namedStart(clue));
}

std::array<QString, kClueCount> cluesFollowingTheirWords(const std::vector<PlacedWord> &before,
                                                          const std::vector<PlacedWord> &after,
                                                          const std::array<QString, kClueCount> &clues,
                                                          QStringList &homeless)
{
    std::array<QString, kClueCount> moved;
    for (std::size_t place = 0; place < before.size() && place < std::size_t{kClueCount}; ++place) {
        if (clues[place].isEmpty())
            continue;
        const auto now = std::find(after.begin(), after.end(), before[place]);
        const std::size_t newPlace = static_cast<std::size_t>(now - after.begin());
        if (newPlace < std::size_t{kClueCount})
            moved[newPlace] = clues[place];
        else
            homeless << quotedStart(clues[place]);
    }
    for (std::size_t box = before.size(); box < std::size_t{kClueCount}; ++box) {
        if (clues[box].isEmpty())
            continue;
        if (box >= after.size())
            moved[box] = clues[box];
        else
            homeless << quotedStart(clues[box]);
    }
    return moved;
}

}  // namespace

void fillScreenFrom(FormState &state, EditHistory &history, Dialogs &dialogs, const std::vector<QString> &candidates)
{
    if (inGuessMode(state))
        return;
    const packing::Packed filled = packing::fill(charsOf(cellCaptions(state)), candidates, kScreenSeed);
    if (filled.placements.empty())
        return;

    ScreenEdit edit = screenBefore(state);
    const GridLetters added = lettersOf(filled.letters);
    for (int cell = 0; cell < kCellCount; ++cell)
        edit.captionsAfter[cell] = state.Label1[cell].caption.isEmpty() ? added[cell] : state.Label1[cell].caption;
    QStringList homeless;
    edit.cluesAfter = cluesFollowingTheirWords(wordsOnGrid(state), wordsOf(edit.captionsAfter), state.txt, homeless);
    markWordsAfter(edit);
    history.apply(state, edit);
    if (!homeless.isEmpty())
        dialogs.showMessage(packing::message::kCluesWithoutBoxAfterFill.arg(namedAtMost(homeless, QStringLiteral("; "))).arg(kClueCount),
                            message::kProgramTitle);
}

void fillScreenFromDictionary(FormState &state, EditHistory &history, Dialogs &dialogs, words::BackgroundWords &words)
{
    if (inGuessMode(state))
        return;
    const words::Dictionary *dictionary = composerDictionary(words, dialogs);
    if (!dictionary) {
        dialogs.showMessage(message::kWordsLoadingForFill, message::kProgramTitle);
        return;
    }
    std::vector<QString> candidates;
    candidates.reserve(static_cast<std::size_t>(dictionary->size()));
    for (int id = 0; id < dictionary->size(); ++id)
        candidates.push_back(dictionary->word(id));
    fillScreenFrom(state, history, dialogs, candidates);
}

void layOutListOnScreen(FormState &state, EditHistory &history, Dialogs &dialogs, const QString &listPath)
{
    if (inGuessMode(state))
        return;
    const storage::Result<std::vector<packing::ListEntry>> list = packing::readLayoutListFile(listPath);
    if (!list.ok()) {
        dialogs.showMessage(list.error().text, message::kErrorTitle);
        return;
    }
    const packing::ListLayout layout = packing::layOutList(list.value(), kScreenSeed);
    ScreenEdit edit = screenBefore(state);
    edit.captionsAfter = lettersOf(layout.letters);
    edit.cluesAfter = layout.clues;
    markWordsAfter(edit);
    history.apply(state, edit);
    if (const QString report = leftOutReport(layout); !report.isEmpty())
        dialogs.showMessage(report, message::kProgramTitle);
}

}  // namespace krossvord::compose
