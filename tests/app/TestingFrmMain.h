// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_TESTINGFRMMAIN_H
#define KROSSVORD_TESTINGFRMMAIN_H

#include "gui/frmMain.h"

namespace krossvord::test {

// The program's window with its state open to the widget tests: they read what a handler
// left, or set up a state and show it.
class TestingFrmMain : public gui::frmMain {
public:
    using frmMain::frmMain;

    FormState &state() { return formState(); }
    using frmMain::showState;
    using frmMain::wordListsRead;
};

}  // namespace krossvord::test

#endif
