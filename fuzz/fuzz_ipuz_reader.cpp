// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as an ipuz file, through the reader and the import's numbering and clue boxes; an
// accepted file also goes through export and import again, which must give the same file, number
// every clue on its first cell and put every letter back in its place.

#include "FuzzCheck.h"
#include "puzzle/Alphabet.h"
#include "puzzle/Grid.h"
#include "sheet/IpuzReader.h"
#include "sheet/IpuzWriter.h"
#include "sheet/PuzzleImport.h"
#include "storage/StoredWords.h"
#include "storage/WordTable.h"

#include <QByteArray>

#include <algorithm>
#include <cstddef>
#include <cstdint>

using namespace krossvord;

namespace {

// Reads the input as a crossword, checks it, and plans its import; a refused input needs only a
// message. The plan is then turned into a document, exported, read and planned again, so that the
// second export can be compared with the first. checkCrossword and checkPlan look at the first
// pass, checkExport at the file that came back, and storedAfter links a plan to a document in both
// passes.
bool isRussianCapital(const QString &letter)
{
    // The size is tested first because front() must not be called on an empty string.
    return letter.size() == 1 && krossvord::isRussianCapital(letter.front());
}

void checkCrossword(const sheet::IpuzCrossword &crossword)
{
    fuzzCheck(crossword.width >= 1 && crossword.width <= kGridSide && crossword.height >= 1 &&
                  crossword.height <= kGridSide,
              "the grid is at most 15 × 15");
    for (int cell = 0; cell < kCellCount; ++cell) {
        const QString &letter = crossword.letters[cell];
        // Cells beyond the file's own size must be empty: in a file 5 wide, a cell whose
        // cellColumn is 5 may hold no letter.
        const bool inside = cellColumn(cell) < crossword.width && cellRow(cell) < crossword.height;
        fuzzCheck(letter.isEmpty() || (inside && isRussianCapital(letter)),
                  "a letter is one capital of the Russian alphabet inside the file's grid");
    }
    for (const sheet::IpuzClue &clue : crossword.clues) {
        fuzzCheck(clue.direction == Direction::Across || clue.direction == Direction::Down, "a clue goes across or down");
        // A clue may lack a numbered cell; only one that is present has to be in range.
        fuzzCheck(!clue.numberedCell || isCellIndex(*clue.numberedCell), "a numbered cell is on the grid");
        fuzzCheck(composed(clue.text) == clue.text, "a clue's text is composed");
    }
}

// Goes through the stored record form without writing a file, so what the export sees is the plan
// as records would carry it.
sheet::PuzzleDocument storedAfter(const sheet::ImportPlan &plan)
{
    const std::vector<storage::WordRecord> words = storage::recordsOf(plan.words);
    // Each word becomes a present StoredRecord; the empty kind, for a record that could not be
    // read, does not occur here.
    const std::vector<storage::StoredRecord> records(words.begin(), words.end());
    return sheet::documentOf(records, std::vector<QString>(plan.clues.begin(), plan.clues.end()));
}

void checkPlan(const sheet::IpuzCrossword &crossword, const sheet::ImportPlan &plan)
{
    // Counted by clueNames, not by clue text, and compared below with what the file offered. With
    // 10 clues that have text and 2 entries in otherLists, 9 stored clues require 3 in notStored.
    qsizetype stored = 0;
    for (int box = 0; box < kClueCount; ++box) {
        fuzzCheck(plan.clues[box].isEmpty() || box < static_cast<int>(plan.words.size()),
                  "a clue goes only into the box of a word");
        stored += plan.clueNames[box].isEmpty() ? 0 : 1;
    }
    const auto withText = std::count_if(crossword.clues.begin(), crossword.clues.end(),
                                        [](const sheet::IpuzClue &clue) { return !clue.text.isEmpty(); });
    fuzzCheck(stored + plan.notStored.size() == withText + crossword.otherLists.size(),
              "every clue with a text is stored or named as left out");
    const bool tooLong = std::any_of(plan.clues.begin(), plan.clues.end(),
                                     [](const QString &clue) { return clue.size() > kLongestClue; });
    // The check runs one way: an overlong clue must bring a message, but a message without one is
    // no failure. The plan still goes on through the export below.
    fuzzCheck(!tooLong || sheet::unstorableClueMessage(plan), "a clue longer than its box is refused");
}

// Our own export, read again: each clue's number stands on its first cell, and the letters are
// where the document has them.
void checkExport(const sheet::PuzzleDocument &document, const sheet::IpuzCrossword &again)
{
    for (const sheet::IpuzClue &clue : again.clues) {
        // Both values are optional, so this must hold before they are dereferenced in the next
        // check.
        fuzzCheck(clue.firstCell && clue.numberedCell, "an exported clue names its cells and its number");
        // firstCell counts from 1 with x across, while cellIndex takes the row first and counts
        // from 0: x 3, y 2 becomes cellIndex(1, 2).
        fuzzCheck(*clue.numberedCell == cellIndex(clue.firstCell->y() - 1, clue.firstCell->x() - 1),
                  "an exported clue's number stands on its first cell");
    }
    fuzzCheck(again.letters == document.letters, "export and import put every letter back in its place");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const Result<sheet::IpuzCrossword> result = sheet::readIpuz(bytes);
    if (!result.ok()) {
        fuzzCheck(!result.error().text.isEmpty(), "a refused file gets a message");
        return 0;
    }
    const sheet::IpuzCrossword &crossword = result.value();
    checkCrossword(crossword);
    const sheet::ImportPlan plan = sheet::planImport(crossword);
    checkPlan(crossword, plan);

    const sheet::PuzzleDocument stored = storedAfter(plan);
    const QByteArray exported = sheet::ipuzOf(stored);
    const auto again = sheet::readIpuz(exported);
    fuzzCheck(again.ok(), "our own export is read again");
    checkExport(stored, again.value());
    const sheet::ImportPlan replanned = sheet::planImport(again.value());
    fuzzCheck(replanned.notStored.isEmpty(), "our own export loses no clue");
    // The comparison is with the first export and not with the input, which may be laid out
    // differently or hold clues the plan left out.
    fuzzCheck(sheet::ipuzOf(storedAfter(replanned)) == exported, "export, import and export give the same file");
    return 0;
}
