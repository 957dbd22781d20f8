#ifndef KROSSVORD_GRIDCURSOR_H
#define KROSSVORD_GRIDCURSOR_H

#include <optional>

namespace krossvord {

// Where typed letters go after each other: along the row or down the column.
enum class TypingDirection { Across, Down };

// The keyboard cursor on the grid. It is window state only: never stored, checked or printed.
// It is drawn only while the keyboard is in use, so that a user of the mouse alone never sees it.
struct GridCursor {
    std::optional<int> cell;  // none until the first press on a cell or arrow key
    TypingDirection direction = TypingDirection::Across;
    bool drawn = false;
};

}  // namespace krossvord

#endif
