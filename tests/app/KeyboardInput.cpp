// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyboardInput.h"

#include <QTest>

namespace krossvord::test {

// The character travels as the event's text under Qt::Key_unknown, so no key code has to be found
// for it.
void typeText(QWidget *widget, const QString &text)
{
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character), Qt::NoModifier);
}

}  // namespace krossvord::test
