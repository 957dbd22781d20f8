#include "state/GridTyping.h"

#include "puzzle/Alphabet.h"
#include "state/Layout.h"

#include <optional>
#include <utility>

namespace krossvord {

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

bool isKey(const GridKey &key, Qt::Key latin, char16_t cyrillic)
{
    // On a Russian layout the same key reports its Cyrillic letter.
    return key.key == latin || key.key == cyrillic;
}

Qt::KeyboardModifiers commandModifiers(const GridKey &key)
{
    return key.modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

// Ctrl with Z (Я on a Russian layout) undoes, with Shift redoes; Ctrl with Y (Н) redoes.
bool pressHistoryKey(EditHistory &history, const GridKey &key)
{
    if (isKey(key, Qt::Key_Z, u'Я')) {
        if (key.modifiers & Qt::ShiftModifier)
            history.redo();
        else
            history.undo();
        return true;
    }
    if (isKey(key, Qt::Key_Y, u'Н')) {
        history.redo();
        return true;
    }
    return false;
}

// What a grid key does, apart from drawing the cursor.
bool takeGridKey(FormState &state, EditHistory &history, const GridKey &key)
{
    if (isHistoryKey(key))
        return pressHistoryKey(history, key);
    if (commandModifiers(key))
        return false;

    switch (key.key) {
    case Qt::Key_Left:
        moveCursor(state, kLeft);
        return true;
    case Qt::Key_Right:
        moveCursor(state, kRight);
        return true;
    case Qt::Key_Up:
        moveCursor(state, kUp);
        return true;
    case Qt::Key_Down:
        moveCursor(state, kDown);
        return true;
    case Qt::Key_Backspace:
        return writeAtCursor(state, history, QString(), backward(state.cursor.direction));
    case Qt::Key_Delete:
        return writeAtCursor(state, history, QString(), std::nullopt);
    default:
        break;
    }

    if (const std::optional<QChar> capital = russianCapital(key.text))
        return writeAtCursor(state, history, QString(*capital), forward(state.cursor.direction));
    return false;
}

}  // namespace

bool isHistoryKey(const GridKey &key)
{
    return commandModifiers(key) == Qt::ControlModifier;
}

void pressCell(FormState &state, EditHistory &history, int index, Qt::MouseButton button)
{
    if (!isCellIndex(index) || !isGridButton(button))
        return;
    const QString before = state.Label1[index].caption;
    Label1MouseDown(state, index, button);
    applyEdit(state, history, {index, before, state.Label1[index].caption, index});
    hideCursor(state);
}

bool pressGridKey(FormState &state, EditHistory &history, const GridKey &key)
{
    const bool taken = takeGridKey(state, history, key);
    if (taken)
        state.cursor.drawn = true;
    return taken;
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

}  // namespace krossvord
