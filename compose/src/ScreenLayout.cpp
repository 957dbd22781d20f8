// SPDX-License-Identifier: GPL-3.0-or-later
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
#include <numeric>

namespace krossvord::compose {

namespace {

// The window lays out every list the same way.
constexpr quint64 kScreenSeed = 0;

// Fills the "before" half of a step. The caller adds captionsAfter and cluesAfter, then
// markWordsAfter works out the markers, and only then may the step go to the history.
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
    // A scratch state lets markWords run without touching the screen. It needs captionsAfter to be
    // complete, since the words are read from it.
    FormState marked;
    marked.lblNum = edit.markersBefore;
    markWords(marked, wordsOf(edit.captionsAfter));
    edit.markersAfter = marked.lblNum;
}

QString leftOutReport(const layout::ListLayout &layout)
{
    // An empty text stands for nothing to report, and the callers drop it before joining their
    // lines.
    return layout.leftOut.isEmpty() ? QString() : layout::message::kLeftOut.arg(namedAtMost(layout.leftOut, QStringLiteral(", ")));
}

// A clue named in a message: its start, in quotes.
QString quotedStart(const QString &clue)
{
    return QStringLiteral("«%1»").arg(namedStart(clue));
}

// The clue boxes after words were added: each clue of a word on the screen goes with its word to
// the box of its new number; a box's text that belongs to no word stays where it is unless a word
// takes that box. What finds no box is named in `homeless`, by its start in quotes.
std::array<QString, kClueCount> cluesFollowingTheirWords(const std::vector<PlacedWord> &before,
                                                          const std::vector<PlacedWord> &after,
                                                          const std::array<QString, kClueCount> &clues,
                                                          QStringList &homeless)
{
    std::array<QString, kClueCount> moved;
    for (std::size_t place = 0; place < before.size() && place < std::size_t{kClueCount}; ++place) {
        if (clues[place].isEmpty())
            continue;
        // Words are matched by equality of the whole PlacedWord, not by text alone. The index
        // found is the new box: a word from place 2 that now stands at place 4 takes its clue from
        // box 2 to box 4, counted from 0.
        const auto now = std::find(after.begin(), after.end(), before[place]);
        const std::size_t newPlace = static_cast<std::size_t>(now - after.begin());
        // A word pushed to place kClueCount or beyond has no box any more, so its clue is named to
        // the composer and not silently lost.
        if (newPlace < std::size_t{kClueCount})
            moved[newPlace] = clues[place];
        else
            homeless << quotedStart(clues[place]);
    }
    for (std::size_t box = before.size(); box < std::size_t{kClueCount}; ++box) {
        if (clues[box].isEmpty())
            continue;
        // With 10 words before and 13 after, text in boxes 10 to 12 (from 0) gives way to new
        // words and is named, while text in box 13 stays.
        if (box >= after.size())
            moved[box] = clues[box];
        else
            homeless << quotedStart(clues[box]);
    }
    return moved;
}

// Clues the empty ones of `boxes` from `sources`; the message that names the words left without
// one and what could not be read, empty when there is nothing to say.
QString clueBoxes(const std::vector<PlacedWord> &words, const std::vector<std::size_t> &boxes, ClueTexts &clues,
                  ClueSources *sources)
{
    // A null `sources` means that no suggestions were asked for, so words without a clue are not
    // reported either.
    if (!sources)
        return {};
    QStringList told;
    const QStringList unclued = clueEmptyBoxes(words, boxes, clues, *sources, told);
    if (!unclued.isEmpty())
        told << message::kWordsWithoutClue.arg(namedAtMost(unclued, QStringLiteral(", ")));
    return told.join(u'\n');
}

void tell(Dialogs &dialogs, const QString &report)
{
    if (!report.isEmpty())
        dialogs.showMessage(report, message::kProgramTitle);
}

}  // namespace

// Builds the complete new screen in `edit` and hands it to the history in a single apply, which
// makes the fill one step. Until that call the captions, clues and markers are only read.
void fillScreenFrom(FormState &state, EditHistory &history, Dialogs &dialogs,
                    const std::vector<layout::FillWord> &candidates, const layout::FillRules &rules, ClueSources *clues)
{
    if (inGuessMode(state))
        return;
    const GridChars grid = charsOf(cellCaptions(state));
    const layout::Packed filled = layout::fill(grid, candidates, kScreenSeed, rules);
    QStringList report{layout::fillReport(grid, filled, rules)};
    // Returns before a step is built, so a fill that placed nothing leaves no entry in the
    // history.
    if (filled.placements.empty()) {
        dialogs.showMessage(report.front(), message::kProgramTitle);
        return;
    }

    ScreenEdit edit = screenBefore(state);
    const GridLetters added = lettersOf(filled.letters);
    // A cell that has a caption keeps it exactly; only empty cells take a letter from the fill.
    for (int cell = 0; cell < kCellCount; ++cell)
        edit.captionsAfter[cell] = state.Label1[cell].caption.isEmpty() ? added[cell] : state.Label1[cell].caption;
    QStringList homeless;
    // Both lists are in numbering order, so places are box numbers. This one must be read before
    // history.apply, while the state still has the old captions.
    const std::vector<PlacedWord> before = wordsOnGrid(state);
    const std::vector<PlacedWord> after = wordsOf(edit.captionsAfter);
    edit.cluesAfter = cluesFollowingTheirWords(before, after, state.txt, homeless);
    // With words A, B before and A, C, B after, newWords is {1}: the clue of B moves from box 1 to
    // box 2, and box 1 is free for a clue to C.
    std::vector<std::size_t> newWords;
    for (std::size_t place = 0; place < after.size(); ++place) {
        if (std::find(before.begin(), before.end(), after[place]) == before.end())
            newWords.push_back(place);
    }
    // Runs after the old clues have moved, because it fills only boxes that are still empty in
    // cluesAfter.
    const QString unclued = clueBoxes(after, newWords, edit.cluesAfter, clues);
    markWordsAfter(edit);
    history.apply(state, edit);
    if (!homeless.isEmpty())
        report << layout::message::kCluesWithoutBoxAfterFill.arg(namedAtMost(homeless, QStringLiteral("; "))).arg(kClueCount);
    report << unclued;
    // Parts with nothing to say are empty strings; left in, they would become blank lines in the
    // message.
    report.removeAll(QString());
    tell(dialogs, report.join(u'\n'));
}

void fillScreenFromDictionary(FormState &state, EditHistory &history, Dialogs &dialogs, words::BackgroundWords &words,
                              const layout::FillRules &rules, ClueSources *clues)
{
    // fillScreenFrom checks this too, but here it also keeps the dictionary's messages from being
    // shown in guess mode.
    if (inGuessMode(state))
        return;
    const words::Dictionary *dictionary = composerDictionary(words, dialogs);
    if (!dictionary) {
        dialogs.showMessage(message::kWordsLoadingForFill, message::kProgramTitle);
        return;
    }
    std::vector<layout::FillWord> candidates;
    candidates.reserve(static_cast<std::size_t>(dictionary->size()));
    // The candidates are passed on in the order of their ids, each with its score.
    for (int id = 0; id < dictionary->size(); ++id)
        candidates.push_back({dictionary->word(id), dictionary->score(id)});
    fillScreenFrom(state, history, dialogs, candidates, rules, clues);
}

void layOutListOnScreen(FormState &state, EditHistory &history, Dialogs &dialogs, const QString &listPath,
                        ClueSources *clues)
{
    if (inGuessMode(state))
        return;
    // The file is read before anything else, so a faulty list returns with the screen and the
    // history untouched.
    const Result<std::vector<layout::ListEntry>> list = layout::readLayoutListFile(listPath);
    if (!list.ok()) {
        dialogs.showMessage(list.error().text, message::kErrorTitle);
        return;
    }
    const layout::ListLayout layout = layout::layOutList(list.value(), kScreenSeed);
    ScreenEdit edit = screenBefore(state);
    edit.captionsAfter = lettersOf(layout.letters);
    // Replaces all the boxes at once, so clue texts of the previous puzzle do not linger under the
    // new numbers.
    edit.cluesAfter = layout.clues;
    // Every laid-out word that has a box is offered a clue: 3 words give boxes 0, 1, 2, and a
    // longer layout is cut at kClueCount. Boxes the list already filled are skipped further down.
    std::vector<std::size_t> boxes(std::min(layout.words.size(), std::size_t{kClueCount}));
    std::iota(boxes.begin(), boxes.end(), std::size_t{0});
    const QString unclued = clueBoxes(layout.words, boxes, edit.cluesAfter, clues);
    markWordsAfter(edit);
    history.apply(state, edit);
    QStringList report{leftOutReport(layout), unclued};
    report.removeAll(QString());
    tell(dialogs, report.join(u'\n'));
}

}  // namespace krossvord::compose
