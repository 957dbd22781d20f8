// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_WINDOWACCESSIBLE_H
#define KROSSVORD_WINDOWACCESSIBLE_H

namespace krossvord::gui {

// The main window is told to assistive tools as a frame named by its title, as any top-level
// window is, rather than as a plain widget. Safe to call more than once.
void installWindowAccessibility();

}  // namespace krossvord::gui

#endif
