// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/EditHistory.h"

#include "state/PuzzleEdits.h"

#include <QUndoCommand>
#include <QUndoStack>

#include <memory>
#include <utility>

namespace krossvord::inline state {

namespace {

class CaptionEditCommand : public QUndoCommand {
public:
    CaptionEditCommand(FormState &state, CaptionEdit edit, QUndoCommand *group = nullptr)
        : QUndoCommand(group), state_(state), edit_(std::move(edit))
    {
    }

    void redo() override
    {
        state_.Label1[edit_.cell].caption = edit_.after;
        state_.cursor.cell = edit_.cursorAfter;
        noteHandEdit(state_);
    }

    void undo() override
    {
        state_.Label1[edit_.cell].caption = edit_.before;
        state_.cursor.cell = edit_.cell;
        noteHandEdit(state_);
    }

private:
    FormState &state_;
    const CaptionEdit edit_;
};

class ScreenEditCommand : public QUndoCommand {
public:
    ScreenEditCommand(FormState &state, ScreenEdit edit) : state_(state), edit_(std::move(edit)) {}

    void redo() override { show(edit_.captionsAfter, edit_.cluesBefore, edit_.cluesAfter, edit_.markersAfter); }
    void undo() override { show(edit_.captionsBefore, edit_.cluesAfter, edit_.cluesBefore, edit_.markersBefore); }

private:
    // Every later change of a cell is on the stack and was taken back before this step, so the
    // cells are as this step found them; no edit on the stack moves a marker. Typing into a clue
    // box is not on the stack: a box whose text is no longer `from` holds the composer's later
    // typing and stays as it is.
    void show(const GridLetters &captions, const std::array<QString, kClueCount> &from,
              const std::array<QString, kClueCount> &to, const std::array<MarkerState, kMarkerCount> &markers)
    {
        for (int cell = 0; cell < kCellCount; ++cell)
            state_.Label1[cell].caption = captions[cell];
        state_.lblNum = markers;
        for (int box = 0; box < kClueCount; ++box) {
            if (state_.txt[box] == from[box])
                state_.txt[box] = to[box];
        }
        noteHandEdit(state_);
    }

    FormState &state_;
    const ScreenEdit edit_;
};

}  // namespace

EditHistory::EditHistory() : stack_(std::make_unique<QUndoStack>()) {}

EditHistory::~EditHistory() = default;

void EditHistory::apply(FormState &state, const CaptionEdit &edit)
{
    if (!isCellIndex(edit.cell))
        return;
    stack_->push(new CaptionEditCommand(state, edit));
}

void EditHistory::apply(FormState &state, const std::vector<CaptionEdit> &edits)
{
    // Qt redoes a group's edits in order and undoes them in reverse.
    auto group = std::make_unique<QUndoCommand>();
    for (const CaptionEdit &edit : edits) {
        if (isCellIndex(edit.cell))
            new CaptionEditCommand(state, edit, group.get());
    }
    if (group->childCount() > 0)
        stack_->push(group.release());
}

void EditHistory::apply(FormState &state, const ScreenEdit &edit)
{
    stack_->push(new ScreenEditCommand(state, edit));
}

void EditHistory::undo()
{
    stack_->undo();
}

void EditHistory::redo()
{
    stack_->redo();
}

void EditHistory::clear()
{
    stack_->clear();
}

bool EditHistory::canUndo() const
{
    return stack_->canUndo();
}

bool EditHistory::canRedo() const
{
    return stack_->canRedo();
}

}  // namespace krossvord::state
