// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/GridTyping.h"

#include "state/WindowGeometry.h"

#include <optional>
#include <utility>

namespace krossvord::inline state {

namespace {

// One cell along a direction: 1 on, -1 back.
struct Step {
    Direction direction;
    int cells;
};

constexpr Step kLeft{Direction::Across, -1};
constexpr Step kRight{Direction::Across, 1};
constexpr Step kUp{Direction::Down, -1};
constexpr Step kDown{Direction::Down, 1};

Step forward(Direction direction) { return {direction, 1}; }

Step backward(Direction direction) { return {direction, -1}; }

// The cell one step away, or none past the grid's edge.
std::optional<int> neighbour(int cell, Step step)
{
    return cellOn(cell, step.direction, step.cells);
}

bool shown(const FormState &state, int cell)
{
    return state.Label1[cell].visible;
}

// The cursor's cell when it stands on a shown cell: only there do keys edit.
std::optional<int> editableCursorCell(const FormState &state)
{
    const std::optional<int> cell = state.cursor.cell;
    if (cell && isCellIndex(*cell) && shown(state, *cell))
        return cell;
    return std::nullopt;
}

// Typing moves one cell at most: it stops at the edge and before a hidden cell.
int oneStepOn(const FormState &state, int cell, Step step)
{
    const std::optional<int> next = neighbour(cell, step);
    return next && shown(state, *next) ? *next : cell;
}

// Arrows jump over hidden cells to the next shown one; with none before the edge they stay.
int nextShownCell(const FormState &state, int cell, Step step)
{
    for (std::optional<int> next = neighbour(cell, step); next; next = neighbour(*next, step)) {
        if (shown(state, *next))
            return *next;
    }
    return cell;
}

std::optional<int> firstShownCell(const FormState &state)
{
    for (int i = 0; i < kCellCount; ++i) {
        if (shown(state, i))
            return i;
    }
    return std::nullopt;
}

// An edit that changes no caption is not worth an undo step: it only moves the cursor.
void applyEdit(FormState &state, EditHistory &history, const CaptionEdit &edit)
{
    if (edit.before == edit.after)
        state.cursor.cell = edit.cursorAfter;
    else
        history.apply(state, edit);
}

void moveCursor(FormState &state, Step step)
{
    state.cursor.direction = step.direction;
    if (state.cursor.cell && isCellIndex(*state.cursor.cell))
        state.cursor.cell = nextShownCell(state, *state.cursor.cell, step);
    else
        state.cursor.cell = firstShownCell(state);
}

// Writes `caption` into the cursor's cell and moves the cursor by `step` when it is given.
bool writeAtCursor(FormState &state, EditHistory &history, const QString &caption, std::optional<Step> step)
{
    const std::optional<int> cell = editableCursorCell(state);
    if (!cell)
        return false;
    const int cursorAfter = step ? oneStepOn(state, *cell, *step) : *cell;
    applyEdit(state, history, {*cell, state.Label1[*cell].caption, caption, cursorAfter});
    return true;
}

// What a grid command does, apart from drawing the cursor.
bool takeGridCommand(FormState &state, EditHistory &history, const KeyPress &press)
{
    switch (press.command) {
    case KeyCommand::Undo:
        history.undo();
        return true;
    case KeyCommand::Redo:
        history.redo();
        return true;
    case KeyCommand::MoveLeft:
        moveCursor(state, kLeft);
        return true;
    case KeyCommand::MoveRight:
        moveCursor(state, kRight);
        return true;
    case KeyCommand::MoveUp:
        moveCursor(state, kUp);
        return true;
    case KeyCommand::MoveDown:
        moveCursor(state, kDown);
        return true;
    case KeyCommand::EraseBack:
        return writeAtCursor(state, history, QString(), backward(state.cursor.direction));
    case KeyCommand::Erase:
        return writeAtCursor(state, history, QString(), std::nullopt);
    case KeyCommand::TypeLetter:
        return writeAtCursor(state, history, QString(press.letter), forward(state.cursor.direction));
    default:
        break;  // the window's own commands
    }
    return false;
}

}  // namespace

void pressCell(FormState &state, EditHistory &history, int index, Qt::MouseButton button)
{
    if (!isCellIndex(index) || !isGridButton(button))
        return;
    // The history writes the caption, once.
    applyEdit(state, history, {index, state.Label1[index].caption, pressedCaption(state, button), index});
    hideCursor(state);
}

bool runGridCommand(FormState &state, EditHistory &history, const KeyPress &press)
{
    const bool taken = takeGridCommand(state, history, press);
    if (taken)
        state.cursor.drawn = true;
    return taken;
}

bool pressGridKey(FormState &state, EditHistory &history, const GridKey &key)
{
    const std::optional<KeyPress> press = gridKeyCommand(key);
    return press && runGridCommand(state, history, *press);
}

bool hideCursor(FormState &state)
{
    return std::exchange(state.cursor.drawn, false);
}

void afterGridCommand(FormState &state, EditHistory &history)
{
    history.clear();
    hideCursor(state);
    if (!editableCursorCell(state))
        state.cursor.cell.reset();
}

}  // namespace krossvord::state
