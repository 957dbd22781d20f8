// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_CLUESUGGESTIONS_H
#define KROSSVORD_CLUESUGGESTIONS_H

#include "clues/ClueCandidates.h"
#include "clues/ClueLibrary.h"
#include "clues/SameRoot.h"
#include "clues/Thesaurus.h"
#include "state/Dialogs.h"
#include "state/FormState.h"
#include "storage/base/DataFolder.h"
#include "words/Dictionary.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace krossvord::compose {

// The word of clue box `box` (0..34) by the numbering the markers show: the grid word that starts
// on the cell of the marker of the box's number (the across word before the down word where two
// markers share a cell); none when the marker is hidden or no word starts there.
std::optional<QString> clueBoxWord(const FormState &state, int box);

// The clue library of one folder and the thesaurus of another (the program's), each opened at
// its first use, not at start-up; a library or thesaurus that cannot be read is told once. The
// thesaurus is then left out; the library is tried again at the next use (another program may
// have held it).
class ClueSources {
public:
    // `dictionary` gives the word scores the thesaurus' clues are ranked by, or null while the
    // dictionary is not read.
    ClueSources(storage::DataFolder libraryFolder, storage::DataFolder thesaurusFolder,
                std::function<const words::Dictionary *()> dictionary = {});
    ~ClueSources();

    // The word's candidates, the composer's own first (newest first), then the thesaurus' best
    // first. What could not be read is added to `told`, once.
    std::vector<clues::ClueCandidate> candidatesFor(const QString &word, QStringList &told);

private:
    storage::DataFolder libraryFolder_;
    storage::DataFolder thesaurusFolder_;
    std::function<const words::Dictionary *()> dictionary_;
    std::unique_ptr<clues::ClueLibrary> library_;
    bool libraryTold_ = false;
    std::optional<clues::Thesaurus> thesaurus_;
    bool thesaurusTold_ = false;
    clues::RussianStemmer stemmer_;
};

// What the list under a clue box shows: one line, or a heading and one line a candidate.
struct ClueSuggestionList {
    QString heading;
    std::vector<QString> lines;
    std::vector<QString> clues;  // the clue each line writes into the box
};

// In composer mode, the list for `box`; in guess mode none (the solver gets no answers).
std::optional<ClueSuggestionList> clueSuggestionList(const FormState &state, int box, ClueSources &sources,
                                                     Dialogs &dialogs);

// Gives each of `boxes` that is empty the best candidate for its word that a clue box can hold
// (`words` in numbering order: word k has box k); a box with text keeps it. Returns the words left
// without one. What could not be read is added to `told`.
QStringList clueEmptyBoxes(const std::vector<PlacedWord> &words, const std::vector<std::size_t> &boxes,
                           ClueTexts &clues, ClueSources &sources, QStringList &told);

}  // namespace krossvord::compose

#endif
