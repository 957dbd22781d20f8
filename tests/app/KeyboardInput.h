// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_KEYBOARDINPUT_H
#define KROSSVORD_KEYBOARDINPUT_H

#include <QString>

class QWidget;

namespace krossvord::test {

// Types `text` into `widget` one key at a time; unlike QTest::keyClicks it handles Cyrillic.
void typeText(QWidget *widget, const QString &text);

}  // namespace krossvord::test

#endif
