// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_APPLICATIONSETUP_H
#define KROSSVORD_APPLICATIONSETUP_H

namespace krossvord::test {

// Sets the test program's application up as main() does: the font substitutions, the window's
// style and Qt's Russian translation. The style goes over one that gives dialog buttons icons, as the themes of the
// X11 desktops do (the offscreen platform alone gives none). Call once, in initTestCase().
void setUpApplicationAsMainDoes();

}  // namespace krossvord::test

#endif
