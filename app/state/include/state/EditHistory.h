// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_EDITHISTORY_H
#define KROSSVORD_EDITHISTORY_H

#include "state/FormState.h"

#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class QUndoStack;

namespace krossvord::inline state {

// One grid edit: a cell's caption set or emptied, and where it leaves the cursor.
struct CaptionEdit {
    int cell = 0;  // 0..224
    QString before;
    QString after;
    std::optional<int> cursorAfter;
};

// Many cells and clue boxes changed as one step, such as a layout put on the screen: the
// captions of the cells, by cell, the clue boxes' texts, by box, and the number markers, before
// and after.
struct ScreenEdit {
    GridLetters captionsBefore;
    GridLetters captionsAfter;
    std::array<QString, kClueCount> cluesBefore;
    std::array<QString, kClueCount> cluesAfter;
    std::array<MarkerState, kMarkerCount> markersBefore;
    std::array<MarkerState, kMarkerCount> markersAfter;
};

// The grid edits that can be taken back and done again, on Qt's undo stack. Undo and redo
// touch nothing but the window state each edit was applied to.
class EditHistory {
public:
    EditHistory();
    ~EditHistory();
    EditHistory(const EditHistory &) = delete;
    EditHistory &operator=(const EditHistory &) = delete;

    // Puts the edit on the grid (again, when it is there already) and keeps it for undo.
    // An edit of a cell outside the grid is ignored.
    void apply(FormState &state, const CaptionEdit &edit);

    // Puts the edits on the grid in order and keeps them for undo as one step: undo leaves the
    // cursor on the first edit's cell, redo where the last edit leaves it.
    void apply(FormState &state, const std::vector<CaptionEdit> &edits);

    // Puts the step on the screen and keeps it for undo as one step; the cursor stays. Typing
    // into a clue box is no step of the history: undo and redo change a box only while it holds
    // the text the step (or its undo) left there, and a box typed into since keeps the typing.
    void apply(FormState &state, const ScreenEdit &edit);

    // Undo puts the cursor on the cell it restores; redo puts it where the edit left it.
    // Both do nothing when there is nothing to undo or redo.
    void undo();
    void redo();

    // Forgets every edit.
    void clear();

    bool canUndo() const;
    bool canRedo() const;

private:
    std::unique_ptr<QUndoStack> stack_;
};

}  // namespace krossvord::state

#endif
