// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_GRIDCELLACCESSIBLE_H
#define KROSSVORD_GRIDCELLACCESSIBLE_H

class QWidget;

namespace krossvord::gui {

// The keyboard cursor's cell holds the screen reader's focus while the grid has the keyboard,
// although the real focus stays on the palette or a button; at most one cell holds it, and none
// once the focus has gone elsewhere. Safe to call more than once.
void installGridCellAccessibility();

// Makes the cell the reader's focus: a screen reader reads its name.
void announceAsFocus(QWidget *cell);

// Whether a cell holds the reader's focus.
bool gridHoldsReaderFocus();

// The cell that holds the reader's focus lets it go and reports no focus any more, as when the
// real focus moves and the reader follows it. Returns whether one held it.
bool releaseReaderFocus();

// The same where the real focus stays: the reader is sent back to the control that has it.
void returnReaderFocus();

}  // namespace krossvord::gui

#endif
