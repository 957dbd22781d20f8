// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_CLUES_CLUELIBRARY_H
#define KROSSVORD_CLUES_CLUELIBRARY_H

#include "puzzle/Numbering.h"
#include "puzzle/PlacedWord.h"
#include "puzzle/Result.h"

#include <QSet>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

QT_FORWARD_DECLARE_CLASS(QSqlQuery)

namespace krossvord::clues {

// A word with a clue written for it.
struct CluedWord {
    QString word;  // Russian capitals
    QString clue;

    friend bool operator==(const CluedWord &, const CluedWord &) = default;
};

// A clue as the library remembers it; times in milliseconds since 1970 (UTC).
struct LibraryClue {
    QString clue;
    qint64 firstStored = 0;
    qint64 lastStored = 0;
    int times = 0;  // how many puzzles gave the word this clue

    friend bool operator==(const LibraryClue &, const LibraryClue &) = default;
};

// How long a call waits for another program's hold on the library before it says it is busy:
// short, since the window waits for it.
inline constexpr std::chrono::milliseconds kLibraryBusyTimeout{500};

// The composer's clue library: an SQLite file of its own beside the program, every clue ever
// stored with its word. Each change is one transaction: all of it is stored or none. One object
// is used on the thread that made it.
class ClueLibrary {
public:
    explicit ClueLibrary(QString path, std::chrono::milliseconds busyTimeout = kLibraryBusyTimeout);
    ~ClueLibrary();
    ClueLibrary(const ClueLibrary &) = delete;
    ClueLibrary &operator=(const ClueLibrary &) = delete;

    // A library's file that is damaged, or is not one, is refused with a message and is never
    // changed. A missing file is an empty library; the first change creates it. To be called
    // before anything else.
    MaybeError open();

    // The clues of a stored puzzle, which replaces the folder's previous one: a clue that puzzle
    // had already for the same word is not counted again, only its last storing moves on; the
    // very same clues again change nothing.
    MaybeError rememberPuzzle(const std::vector<CluedWord> &clues, qint64 now);

    // Clues brought in from elsewhere (an earlier puzzle, a list): each counts once.
    MaybeError addClues(const std::vector<CluedWord> &clues, qint64 now);

    // The word's clues, the last stored first (then the most often stored).
    Result<std::vector<LibraryClue>> cluesOf(const QString &word);

    // How many clues the library holds, for every word.
    Result<qint64> size();

private:
    MaybeError opened();
    // A library missing at open() that another object (a Save) has made since is opened now.
    MaybeError openedIfMadeSince();
    MaybeError connected(bool toWrite);
    MaybeError ensureCreated();
    MaybeError store(const std::vector<CluedWord> &clues, qint64 now, bool asPuzzle);
    // The clues of the puzzle stored last, each as its word, a line feed and its clue.
    Result<QSet<QString>> lastPuzzle();

    QString path_;
    std::chrono::milliseconds busyTimeout_;
    QString connectionName_;
    bool created_ = false;
    MaybeError refusal_;  // why open() refused the file: every later call is refused too
    std::unique_ptr<QSqlQuery> selectClues_;  // prepared once: the window asks many times
};

// The same clue written twice differs only in spacing: the text a clue is stored as, and the
// word as capitals (composed); none when the word is no grid word or the clue is empty.
std::optional<CluedWord> cluedWord(const QString &word, const QString &clue);

// The words of a puzzle in numbering order with the clues in their boxes: word k has box k's.
std::vector<CluedWord> cluedWordsOf(const std::vector<PlacedWord> &words, const ClueTexts &clues);

}  // namespace krossvord::clues

#endif
