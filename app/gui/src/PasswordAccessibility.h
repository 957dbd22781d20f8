// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_PASSWORDACCESSIBILITY_H
#define KROSSVORD_PASSWORDACCESSIBILITY_H

namespace krossvord::gui {

// A masked line edit's text events reach assistive tools with each character as the mask (or
// not at all when the field shows nothing). Qt sends the typed characters themselves, and every
// program on the accessibility bus would read the password. Safe to call more than once.
void maskPasswordTextEvents();

}  // namespace krossvord::gui

#endif
