// SPDX-License-Identifier: GPL-3.0-or-later
#include "compose/WordSuggestions.h"

#include "compose/ComposeMessages.h"
#include "compose/ComposerDictionary.h"
#include "compose/WordScanner.h"
#include "puzzle/LetterGrid.h"


namespace krossvord::compose {

namespace {

// Offers words for the slot under the keyboard cursor and writes a chosen one into the grid.
// suggestionsAtCursor finds the slot, fetches the dictionary and has suggestionList search it with
// a snapshot of the letters and shown cells. The caller then hands the SuggestionList back to the
// functions that filter, describe and take entries, which are indices into found.fitting. Words
// are looked up through list.dictionary, which is null while loading; the list is empty then, so
// no lookup happens.
words::SlotGrid slotGrid(const FormState &state)
{
    words::SlotGrid grid;
    grid.letters = charsOf(cellCaptions(state));
    for (int cell = 0; cell < kCellCount; ++cell)
        grid.open[cell] = state.Label1[cell].visible;
    return grid;
}

// "буква" after 1, 21, 31…, "буквы" after 2–4, 22–24…, "букв" after the rest and 11–14.
QString letters(qsizetype count)
{
    const qsizetype last = count % 10;
    // Tested on the last two digits, since the last one misleads here: 112 ends in 2, but 112 %
    // 100 = 12 takes the form for many.
    const bool teen = count % 100 >= 11 && count % 100 <= 14;
    const QString &word = teen || last == 0 || last >= 5 ? message::kLettersMany
                          : last == 1                     ? message::kLetterOne
                                                          : message::kLettersFew;
    return word.arg(count);
}

QString folded(QString text, words::YoMatching yo)
{
    return yo == words::YoMatching::Same ? text.replace(u'Ё', u'Е') : text;
}

}  // namespace

std::optional<SuggestionSlot> suggestionSlot(const FormState &state)
{
    const std::optional<int> cell = state.cursor.cell;
    // The order of the tests matters: the cell must be known to exist and to be in range before it
    // indexes Label1.
    if (inGuessMode(state) || !state.blnComposer || !cell || !isCellIndex(*cell) || !state.Label1[*cell].visible)
        return std::nullopt;
    return SuggestionSlot{*cell, state.cursor.direction};
}

SuggestionList suggestionList(const words::Dictionary &dictionary, const FormState &state, const SuggestionSlot &slot,
                              words::YoMatching yo)
{
    return {slot, words::suggestForSlot(dictionary, slotGrid(state), slot.cell, slot.direction, yo), &dictionary, yo};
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
    if (!dictionary)
        return SuggestionList{*slot, {}, nullptr, yo, true};
    return suggestionList(*dictionary, state, *slot, yo);
}

std::vector<int> entriesHolding(const SuggestionList &list, const QString &typed)
{
    const std::vector<words::Suggestion> &fitting = list.found.fitting;
    // Upper case comes before the folding, because folded replaces only the capital Ё; a typed ё
    // becomes Ё and then Е.
    const QString wanted = folded(typed.toUpper(), list.yo);
    std::vector<int> beginning;
    std::vector<int> further;
    for (std::size_t entry = 0; entry < fitting.size(); ++entry) {
        const QString word = folded(list.dictionary->word(fitting[entry].wordId), list.yo);
        // For "ОР", the word ОРДЕН gives 0 and goes first, ГОРА gives 1 and goes further down, and
        // ЛЕС gives -1 and is left out. An empty text is found at 0 in every word, which keeps the
        // whole list.
        const qsizetype at = word.indexOf(wanted);
        if (at == 0)
            beginning.push_back(static_cast<int>(entry));
        else if (at > 0)
            further.push_back(static_cast<int>(entry));
    }
    beginning.insert(beginning.end(), further.begin(), further.end());
    return beginning;
}

QString suggestionHeading(const SuggestionList &list, int shown, const QString &typed)
{
    const int total = static_cast<int>(list.found.fitting.size());
    // Must be asked before the total: a loading list is empty as well and would be reported as
    // having no fitting words.
    if (list.loading)
        return message::kWordsLoading;
    if (total == 0)
        return message::kNoSuggestions;
    if (typed.isEmpty())
        return message::kSuggestionsCount.arg(total);
    return message::kSuggestionsShownOf.arg(total).arg(shown).arg(typed.toUpper());
}

// Does not check `entry`, which must be a valid index into found.fitting; takeSuggestion does
// check it.
QString suggestionLine(const SuggestionList &list, int entry)
{
    const std::vector<words::Suggestion> &fitting = list.found.fitting;
    const words::Suggestion &s = fitting[static_cast<std::size_t>(entry)];
    const QString &word = list.dictionary->word(s.wordId);
    QString text = message::kSuggestionWord.arg(word, letters(word.size()));
    // The starts of one word stand together in the list.
    const auto sameWord = [&](int other) {
        return other >= 0 && other < static_cast<int>(fitting.size()) && fitting[static_cast<std::size_t>(other)].wordId == s.wordId;
    };
    // Looking at the two neighbours is enough, because equal words are adjacent; sameWord answers
    // false beyond either end of the list.
    if (sameWord(entry - 1) || sameWord(entry + 1)) {
        const Direction direction = list.slot.direction;
        // Rows and columns are shown counted from 1: a word of 5 letters starting in column index
        // 3 gives first = 4 and last = 4 + 5 - 1 = 8.
        const int first = (direction == Direction::Across ? cellColumn(s.firstCell) : cellRow(s.firstCell)) + 1;
        const QString &cells = direction == Direction::Across ? message::kSuggestionColumns : message::kSuggestionRows;
        text = cells.arg(text).arg(first).arg(first + word.size() - 1);
    }
    return s.own ? message::kOwnSuggestion.arg(text) : text;
}

void takeSuggestion(FormState &state, EditHistory &history, const SuggestionList &list, int entry)
{
    if (entry < 0 || entry >= static_cast<int>(list.found.fitting.size()))
        return;
    const words::Suggestion &chosen = list.found.fitting[static_cast<std::size_t>(entry)];
    const QString &word = list.dictionary->word(chosen.wordId);
    std::vector<CaptionEdit> edits;
    for (qsizetype i = 0; i < word.size(); ++i) {
        const int cell = letterCell(chosen.firstCell, list.slot.direction, static_cast<int>(i));
        // Letters already in the slot are skipped, so crossing words stay as they are.
        if (state.Label1[cell].caption.isEmpty())
            edits.push_back({cell, {}, QString(word[i]), state.cursor.cell});
    }
    // All the letters go in with one call, so that undoing takes back the whole word and not one
    // letter.
    history.apply(state, edits);
}

}  // namespace krossvord::compose
