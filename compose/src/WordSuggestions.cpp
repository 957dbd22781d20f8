#include "compose/WordSuggestions.h"

#include "compose/ComposeMessages.h"
#include "compose/ComposerDictionary.h"
#include "compose/WordScanner.h"
#include "puzzle/LetterGrid.h"

#include <QHash>

namespace krossvord::compose {

namespace {

words::SlotGrid slotGrid(const FormState &state)
{
    words::SlotGrid grid;
    grid.letters = charsOf(cellCaptions(state));
    for (int cell = 0; cell < kCellCount; ++cell)
        grid.open[cell] = state.Label1[cell].visible;
    return grid;
}

QString heading(const words::SlotSuggestions &found)
{
    if (found.total == 0)
        return message::kNoSuggestions;
    if (found.total > static_cast<int>(found.shown.size()))
        return message::kSuggestionsShownOf.arg(found.total).arg(found.shown.size());
    return message::kSuggestionsCount.arg(found.total);
}

// A word that fits at more than one start is told apart by the cells it takes, counted from 1
// along the slot's row or column.
std::vector<QString> lines(const words::Dictionary &dictionary, const words::SlotSuggestions &found, Direction direction)
{
    QHash<int, int> placements;
    for (const words::Suggestion &s : found.shown)
        ++placements[s.wordId];
    std::vector<QString> texts;
    for (const words::Suggestion &s : found.shown) {
        const QString &word = dictionary.word(s.wordId);
        QString text = word;
        if (placements.value(s.wordId) > 1) {
            const int first = (direction == Direction::Across ? cellColumn(s.firstCell) : cellRow(s.firstCell)) + 1;
            const QString &cells = direction == Direction::Across ? message::kSuggestionColumns : message::kSuggestionRows;
            text = cells.arg(text).arg(first).arg(first + word.size() - 1);
        }
        if (s.own)
            text = message::kOwnSuggestion.arg(text);
        texts.push_back(text);
    }
    return texts;
}

}  // namespace

std::optional<SuggestionSlot> suggestionSlot(const FormState &state)
{
    const std::optional<int> cell = state.cursor.cell;
    if (inGuessMode(state) || !state.blnComposer || !cell || !isCellIndex(*cell) || !state.Label1[*cell].visible)
        return std::nullopt;
    return SuggestionSlot{*cell, state.cursor.direction};
}

SuggestionList suggestionList(const words::Dictionary &dictionary, const FormState &state, const SuggestionSlot &slot,
                              words::YoMatching yo)
{
    SuggestionList list{slot, words::suggestForSlot(dictionary, slotGrid(state), slot.cell, slot.direction, yo), {}, {}};
    list.heading = heading(list.found);
    list.lines = lines(dictionary, list.found, slot.direction);
    for (const words::Suggestion &s : list.found.shown)
        list.words.push_back(dictionary.word(s.wordId));
    return list;
}

std::optional<SuggestionList> suggestionsAtCursor(FormState &state, words::BackgroundWords &words, Dialogs &dialogs,
                                                  words::YoMatching yo)
{
    const std::optional<SuggestionSlot> slot = suggestionSlot(state);
    if (!slot)
        return std::nullopt;
    // The keyboard is in use: the cursor shows the cell the words are for.
    state.cursor.drawn = true;
    const words::Dictionary *dictionary = composerDictionary(words, dialogs);
    if (!dictionary) {
        SuggestionList waiting{*slot, {}, message::kWordsLoading, {}, {}, true};
        return waiting;
    }
    return suggestionList(*dictionary, state, *slot, yo);
}

void takeSuggestion(FormState &state, EditHistory &history, const SuggestionList &list, int index)
{
    if (index < 0 || index >= static_cast<int>(list.found.shown.size()))
        return;
    const words::Suggestion &chosen = list.found.shown[static_cast<std::size_t>(index)];
    const QString &word = list.words[static_cast<std::size_t>(index)];
    std::vector<CaptionEdit> edits;
    for (qsizetype i = 0; i < word.size(); ++i) {
        const int cell = letterCell(chosen.firstCell, list.slot.direction, static_cast<int>(i));
        if (state.Label1[cell].caption.isEmpty())
            edits.push_back({cell, {}, QString(word[i]), state.cursor.cell});
    }
    history.apply(state, edits);
}

}  // namespace krossvord::compose
