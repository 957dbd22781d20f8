#include "compose/ClueSuggestions.h"

#include "compose/ComposeMessages.h"
#include "compose/WordScanner.h"
#include "state/MarkedWords.h"

#include <QDateTime>

#include <algorithm>

namespace krossvord::compose {

std::optional<QString> clueBoxWord(const FormState &state, int box)
{
    if (box < 0 || box >= kClueCount)
        return {};
    const std::optional<int> cell = markedCell(state.lblNum[static_cast<std::size_t>(box)]);
    if (!cell)
        return {};
    // Which of the markers on that cell this one is: the lower number goes to the across word.
    int rank = 0;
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
    return starting[static_cast<std::size_t>(std::min<int>(rank, static_cast<int>(starting.size()) - 1))];
}

ClueSources::ClueSources(storage::DataFolder folder) : folder_(std::move(folder)) {}

ClueSources::~ClueSources() = default;

std::vector<clues::ClueCandidate> ClueSources::candidatesFor(const QString &word, const words::Dictionary *dictionary,
                                                             Dialogs &dialogs)
{
    if (!library_) {
        library_ = std::make_unique<clues::ClueLibrary>(folder_.clueLibraryPath());
        if (const storage::MaybeError error = library_->open()) {
            dialogs.showMessage(error->text, message::kErrorTitle);
            libraryTold_ = true;
        }
    }
    std::vector<clues::LibraryClue> own;
    storage::Result<std::vector<clues::LibraryClue>> read = library_->cluesOf(word);
    if (read.ok())
        own = std::move(read).value();
    else if (!libraryTold_) {
        dialogs.showMessage(read.error().text, message::kErrorTitle);
        libraryTold_ = true;
    }

    if (!thesaurus_ && !thesaurusTold_) {
        storage::Result<clues::Thesaurus> loaded = clues::loadThesaurus(folder_);
        if (loaded.ok())
            thesaurus_ = std::move(loaded).value();
        else {
            dialogs.showMessage(loaded.error().text, message::kErrorTitle);
            thesaurusTold_ = true;
        }
    }
    std::vector<clues::ClueCandidate> fromThesaurus;
    if (thesaurus_)
        fromThesaurus = clues::thesaurusCandidates(*thesaurus_, stemmer_, word,
                                                   dictionary ? clues::scoreIn(*dictionary) : clues::WordScore{});
    return clues::candidatesFrom(own, std::move(fromThesaurus));
}

std::optional<ClueSuggestionList> clueSuggestionList(const FormState &state, int box, ClueSources &sources,
                                                     const words::Dictionary *dictionary, Dialogs &dialogs)
{
    if (inGuessMode(state))
        return {};
    const std::optional<QString> word = clueBoxWord(state, box);
    if (!word)
        return ClueSuggestionList{message::kNoWordForClue.arg(box + 1), {}, {}};
    const std::vector<clues::ClueCandidate> candidates = sources.candidatesFor(*word, dictionary, dialogs);
    if (candidates.empty())
        return ClueSuggestionList{message::kNoCluesForWord.arg(*word), {}, {}};
    ClueSuggestionList list{message::kCluesForWord.arg(*word).arg(candidates.size()), {}, {}};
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
