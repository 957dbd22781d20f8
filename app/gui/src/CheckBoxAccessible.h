// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_CHECKBOXACCESSIBLE_H
#define KROSSVORD_CHECKBOXACCESSIBLE_H

namespace krossvord::gui {

// A screen reader's "Toggle" on a check box clicks it, as the mouse and the Space key do: the
// program acts on clicks alone, and Qt's own toggle would tick the box without telling it.
// Safe to call more than once.
void installCheckBoxAccessibility();

}  // namespace krossvord::gui

#endif
