// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_GRIDCURSOR_H
#define KROSSVORD_GRIDCURSOR_H

#include "puzzle/Grid.h"

#include <optional>

namespace krossvord::inline state {

// The keyboard cursor on the grid. It is window state only: never stored, checked or printed.
// It is drawn only while the keyboard is in use, so that a user of the mouse alone never sees it.
struct GridCursor {
    std::optional<int> cell;  // none until the first press on a cell or arrow key
    Direction direction = Direction::Across;  // where typed letters go after each other
    bool drawn = false;
};

}  // namespace krossvord::state

#endif
