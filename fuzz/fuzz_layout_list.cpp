// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the composer's list of words, through the reader and the layout of what it reads.

#include "FuzzCheck.h"

#include "layout/LayoutMessages.h"
#include "layout/ListLayout.h"
#include "layout/WordListFile.h"
#include "puzzle/Alphabet.h"
#include "storage/ClueFile.h"

#include <QByteArray>
#include <QSet>

#include <cstddef>
#include <cstdint>

using namespace krossvord;

// Reads the input as a list of words with clues and, if the reader accepts it, checks each entry
// and lays the list out. A refused list ends the run once its message is recognised. The layout
// relies on the entries having passed, and its result is checked by count alone.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const Result<std::vector<layout::ListEntry>> list = layout::readLayoutList(bytes);
    if (!list.ok()) {
        // Filling %1 with nothing leaves the fixed opening of the message, so any lines at fault
        // may follow it.
        fuzzCheck(list.error().text == layout::message::kEmptyList ||
                      list.error().text.startsWith(layout::message::kListRefused.arg(QString())),
                  "a list at fault is named in one message");
        return 0;
    }
    fuzzCheck(!list.value().empty(), "a list without fault has entries");
    QSet<QString> words;
    int line = 0;
    for (const layout::ListEntry &entry : list.value()) {
        fuzzCheck(russianWord(entry.word) == entry.word, "a word is Russian capitals, composed");
        fuzzCheck(entry.word.size() >= kShortestWord && entry.word.size() <= kLongestWord,
                  "a word fits the grid");
        fuzzCheck(!words.contains(entry.word), "no word twice");
        words.insert(entry.word);
        fuzzCheck(storage::isStorableClue(entry.clue), "every clue can be stored");
        // Starting from 0, this makes line numbers begin at 1 and rise strictly; gaps such as 2,
        // 5, 6 are allowed.
        fuzzCheck(entry.line > line, "entries keep the list's order");
        line = entry.line;
    }
    // A small budget keeps each input quick; what is laid out must still be Save's words.
    const layout::ListLayout layout = layout::layOutList(list.value(), 1, {2000, std::chrono::milliseconds(1000)});
    // With 20 entries, 17 placed words must leave exactly 3 left out.
    fuzzCheck(layout.words.size() + static_cast<std::size_t>(layout.leftOut.size()) == list.value().size(),
              "every word is placed or named as left out");
    return 0;
}
