#ifndef KROSSVORD_GRIDCELLACCESSIBLE_H
#define KROSSVORD_GRIDCELLACCESSIBLE_H

class QWidget;

namespace krossvord::app {

// Grid cells tell assistive tools that the keyboard cursor's cell is the focused one, so that a
// screen reader follows the cursor while the real focus stays on the palette or a button.
// Safe to call more than once.
void installGridCellAccessibility();

// Makes the cell the accessible focus: a screen reader reads its name.
void announceAsFocus(QWidget *cell);

}  // namespace krossvord::app

#endif
