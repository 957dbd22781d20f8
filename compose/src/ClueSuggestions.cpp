// SPDX-License-Identifier: GPL-3.0-or-later
#include "compose/ClueSuggestions.h"

#include "compose/ComposeMessages.h"
#include "compose/WordScanner.h"
#include "state/MarkedWords.h"
#include "storage/ClueFile.h"

#include <QDateTime>
#include <QFileInfo>

#include <algorithm>

namespace krossvord::compose {

// Finds the word a clue box belongs to, gathers candidate clues for it from the composer's library
// and a thesaurus, and offers them as a list or writes them into empty boxes. clueSuggestionList
// goes from box to word through clueBoxWord, while clueEmptyBoxes is handed its words; both then
// ask ClueSources::candidatesFor. ClueSources opens its readers at the first request and keeps
// them, with flags that hold back repeated error messages. Those messages travel back in the
// caller's `told` list, so candidatesFor itself shows nothing.
std::optional<QString> clueBoxWord(const FormState &state, int box)
{
    if (box < 0 || box >= kClueCount)
        return {};
    const std::optional<int> cell = markedCell(state.lblNum[static_cast<std::size_t>(box)]);
    if (!cell)
        return {};
    // Which of the markers on that cell this one is: the lower number goes to the across word.
    int rank = 0;
    // Only lower-numbered markers count: with boxes 3 and 7 marked on one cell, box 3 gets rank 0
    // and box 7 rank 1.
    for (int number = 0; number < box; ++number) {
        if (markedCell(state.lblNum[static_cast<std::size_t>(number)]) == cell)
            ++rank;
    }
    std::vector<QString> starting;
    for (const PlacedWord &word : wordsOnGrid(state)) {
        if (numberCell(word) == cell)
            starting.push_back(word.text);
    }
    if (starting.empty())
        return {};
    // The captions may have changed since the markers were placed, so the rank can exceed the
    // words now starting here: rank 1 with a single word gives min(1, 0) = 0, that word. The empty
    // case has to be gone by now, or the index would be -1.
    return starting[static_cast<std::size_t>(std::min<int>(rank, static_cast<int>(starting.size()) - 1))];
}

// Only keeps the folders and the function; files are first read in candidatesFor.
ClueSources::ClueSources(storage::DataFolder libraryFolder, storage::DataFolder thesaurusFolder,
                         std::function<const words::Dictionary *()> dictionary)
    : libraryFolder_(std::move(libraryFolder)), thesaurusFolder_(std::move(thesaurusFolder)),
      dictionary_(std::move(dictionary))
{
}

ClueSources::~ClueSources() = default;

// Each source fails on its own: its list stays empty and the other still contributes. The flag
// libraryTold_ covers opening and reading alike, so a library that fails both ways at different
// requests is reported once.
std::vector<clues::ClueCandidate> ClueSources::candidatesFor(const QString &word, QStringList &told)
{
    if (!library_) {
        library_ = std::make_unique<clues::ClueLibrary>(libraryFolder_.clueLibraryPath());
        if (const MaybeError error = library_->open()) {
            if (!libraryTold_)
                told << error->text;
            libraryTold_ = true;
            // A library another program holds now may be free at the next suggestion.
            library_.reset();
        }
    }
    std::vector<clues::LibraryClue> own;
    if (library_) {
        Result<std::vector<clues::LibraryClue>> read = library_->cluesOf(word);
        if (read.ok()) {
            own = std::move(read).value();
        } else if (!libraryTold_) {
            told << read.error().text;
            libraryTold_ = true;
        }
    }

    // Unlike the library, the thesaurus is tried once: a failure sets thesaurusTold_, which bars
    // another load, and a success leaves it in thesaurus_ for later requests.
    if (!thesaurus_ && !thesaurusTold_) {
        Result<clues::Thesaurus> loaded = clues::loadThesaurus(thesaurusFolder_);
        if (loaded.ok())
            thesaurus_ = std::move(loaded).value();
        else if (QFileInfo::exists(thesaurusFolder_.thesaurusPath()))
            told << loaded.error().text;
        // A folder without the thesaurus (not the program's) offers the library's clues alone.
        thesaurusTold_ = !thesaurus_;
    }
    std::vector<clues::ClueCandidate> fromThesaurus;
    if (thesaurus_) {
        // Asked for at every request, because the function may have no dictionary to give yet; the
        // candidates then get a default WordScore.
        const words::Dictionary *dictionary = dictionary_ ? dictionary_() : nullptr;
        fromThesaurus = clues::thesaurusCandidates(*thesaurus_, stemmer_, word,
                                                   dictionary ? clues::scoreIn(*dictionary) : clues::WordScore{});
    }
    return clues::candidatesFrom(own, std::move(fromThesaurus));
}

// Box k belongs to word k, so one index serves both lists. Boxes out of range or already holding
// text are passed over and do not appear in the returned list of words without a clue.
QStringList clueEmptyBoxes(const std::vector<PlacedWord> &words, const std::vector<std::size_t> &boxes,
                           ClueTexts &clues, ClueSources &sources, QStringList &told)
{
    QStringList unclued;
    for (const std::size_t box : boxes) {
        if (box >= words.size() || box >= clues.size() || !clues[box].isEmpty())
            continue;
        const std::vector<clues::ClueCandidate> candidates = sources.candidatesFor(words[box].text, told);
        // Save refuses the whole puzzle over one unstorable clue, so such a candidate is skipped
        // and the next in order is taken. A word whose candidates are all unstorable counts as
        // having none.
        const auto storable = std::find_if(candidates.begin(), candidates.end(), [](const clues::ClueCandidate &candidate) {
            return storage::isStorableClue(candidate.clue);
        });
        if (storable == candidates.end())
            unclued << words[box].text;
        else
            clues[box] = storable->clue;
    }
    return unclued;
}

// Returns nothing in guess mode only; a box without a word or a word without clues still gives a
// list, whose heading says so and whose entries are empty.
std::optional<ClueSuggestionList> clueSuggestionList(const FormState &state, int box, ClueSources &sources,
                                                     Dialogs &dialogs)
{
    if (inGuessMode(state))
        return {};
    const std::optional<QString> word = clueBoxWord(state, box);
    if (!word)
        return ClueSuggestionList{message::kNoWordForClue.arg(box + 1), {}, {}};
    QStringList told;
    const std::vector<clues::ClueCandidate> candidates = sources.candidatesFor(*word, told);
    for (const QString &text : told)
        dialogs.showMessage(text, message::kErrorTitle);
    if (candidates.empty())
        return ClueSuggestionList{message::kNoCluesForWord.arg(*word), {}, {}};
    ClueSuggestionList list{message::kCluesForWord.arg(*word).arg(candidates.size()), {}, {}};
    // `clues` and `lines` grow in step, so the index of a shown line is also the index of the
    // plain clue behind it.
    for (const clues::ClueCandidate &candidate : candidates) {
        list.clues.push_back(candidate.clue);
        if (candidate.source == clues::ClueSource::Library) {
            const QString date = QDateTime::fromMSecsSinceEpoch(candidate.lastStored).toString(QStringLiteral("dd.MM.yyyy"));
            list.lines.push_back(message::kOwnClueLine.arg(candidate.clue).arg(candidate.times).arg(date));
        } else {
            list.lines.push_back(candidate.clue);
        }
    }
    return list;
}

}  // namespace krossvord::compose
