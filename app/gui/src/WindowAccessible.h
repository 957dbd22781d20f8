#ifndef KROSSVORD_WINDOWACCESSIBLE_H
#define KROSSVORD_WINDOWACCESSIBLE_H

namespace krossvord::app {

// The main window is told to assistive tools as a frame named by its title, as any top-level
// window is, rather than as a plain widget. Safe to call more than once.
void installWindowAccessibility();

}  // namespace krossvord::app

#endif
