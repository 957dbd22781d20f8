// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_FORMSTATE_H
#define KROSSVORD_FORMSTATE_H

#include "puzzle/Grid.h"
#include "puzzle/LetterGrid.h"
#include "puzzle/Numbering.h"
#include "state/GridCursor.h"

#include <QString>

#include <array>

namespace krossvord::inline state {

inline constexpr int kPaletteSize = 32;

// A grid cell: its caption is its letter, the empty caption an empty cell.
struct CellState {
    QString caption;
    bool visible = true;
};

// A number marker: a small red number standing on a word's first cell.
// Its position (twips) is the only record of the cell it marks.
struct MarkerState {
    QString caption = QStringLiteral("7");
    float left = 10560.0f;
    float top = 120.0f;
    bool visible = false;

    // The marker sizes itself to its caption.
    float width() const;
};

// Twips taken by one digit of a marker's caption; a one-digit marker is 120 wide.
inline constexpr float kMarkerDigitWidth = 120.0f;
inline constexpr float kMarkerHeight = 195.0f;

// Width of a self-sizing label in the markers' font (markers and clue numbers): one digit
// width per character of its caption.
float captionWidth(const QString &caption);

// The logical state of every control of the main window and the window's own variables.
// The puzzle on screen is this state: there is no separate document.
struct FormState {
    std::array<CellState, kCellCount> Label1;
    std::array<MarkerState, kMarkerCount> lblNum;
    std::array<QString, kClueCount> lblTask;  // clue numbers beside the boxes
    std::array<QString, kClueCount> txt;      // clue boxes
    qint16 chb = 0;                           // guess-mode check box: 1 checked, 0 not
    bool cmdStartVisible = true;

    qint16 intLetter = 0;  // selected palette button
    GridRows strGrid;  // [row][column], captured by Save
    qint16 intWord = 0;    // running word number of the scanner
    bool blnComposer = false;
    GridLetters strAnswers;

    GridCursor cursor;
    // The composer changed a cell or a clue by hand since start-up, the last Save or the last
    // Open (PuzzleEdits.h).
    bool editedSinceStored = false;

    FormState();
};

// Guess mode is on while the check box is checked; composer mode otherwise.
bool inGuessMode(const FormState &state);

}  // namespace krossvord::state

#endif
