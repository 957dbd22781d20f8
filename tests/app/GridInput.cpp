// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridInput.h"

#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWindow>

namespace krossvord::test {

namespace {

// The code a keyboard reports with a character: Latin letters their own, others that of
// their capital, as Qt does for a Russian layout.
Qt::Key characterKey(QChar character)
{
    const QChar capital = character.toUpper();
    // Latin letters are offset from Qt::Key_A: 'c' is raised to 'C', two past 'A', and gives
    // Qt::Key_C.
    if (capital >= u'A' && capital <= u'Z')
        return Qt::Key(Qt::Key_A + (capital.unicode() - u'A'));
    // Elsewhere the key is the code of the capital itself: 'ж' (U+0436) gives 0x0416. Digits and
    // punctuation have no capital and keep their own code.
    return Qt::Key(capital.unicode());
}

void click(QWindow *window, Qt::Key key, const QString &text, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::sendKeyEvent(QTest::Click, window, key, text, modifiers);
}

}  // namespace

void pressCell(StartedWindow &started, int cell, Qt::MouseButton button)
{
    // control() finds only direct children of the window, so the label's geometry is already in
    // the window coordinates clickAt() takes. The cell must exist, since a null label is
    // dereferenced here.
    started.clickAt(started.control<QLabel>("Label1", cell)->geometry().center(), button);
}

void writeWithMouse(StartedWindow &started, int paletteIndex, std::initializer_list<int> cells)
{
    QTest::mouseClick(started.control<QPushButton>("cmd", paletteIndex), Qt::LeftButton);
    for (const int cell : cells)
        pressCell(started, cell);
}

void pressKeys(StartedWindow &started, const QString &steps)
{
    static const QHash<QString, Qt::Key> specialKeys = {
        {QStringLiteral("←"), Qt::Key_Left},      {QStringLiteral("→"), Qt::Key_Right},
        {QStringLiteral("↑"), Qt::Key_Up},        {QStringLiteral("↓"), Qt::Key_Down},
        {QStringLiteral("⌫"), Qt::Key_Backspace}, {QStringLiteral("⌦"), Qt::Key_Delete},
        {QStringLiteral("⇥"), Qt::Key_Tab},       {QStringLiteral("␣"), Qt::Key_Space},
        {QStringLiteral("F2"), Qt::Key_F2},       {QStringLiteral("F3"), Qt::Key_F3},
        {QStringLiteral("F4"), Qt::Key_F4},
    };
    // The native handle exists because StartedWindow has already shown the window.
    QWindow *window = started.window().windowHandle();
    // Doubled blanks give no step, so a blank that is to be typed has to be written as ␣.
    for (const QString &step : steps.split(u' ', Qt::SkipEmptyParts)) {
        // The whole step is looked up first; otherwise "F2" would be typed as the two characters F
        // and 2.
        if (const auto special = specialKeys.find(step); special != specialKeys.end()) {
            const QString text = *special == Qt::Key_Tab ? QStringLiteral("\t")
                                 : *special == Qt::Key_Space ? QStringLiteral(" ")
                                                             : QString();
            click(window, *special, text);
        } else if (step.startsWith(QStringLiteral("^⇧"))) {
            // This case stands before the plain "^", which "^⇧Z" also begins with; in the other
            // order Shift would be lost.
            click(window, characterKey(step.back()), QString(), Qt::ControlModifier | Qt::ShiftModifier);
        } else if (step.startsWith(u'^')) {
            click(window, characterKey(step.back()), QString(), Qt::ControlModifier);
        } else {
            // The text carries the case: "Лл" sends the same key code twice, without Shift, but
            // with different characters.
            for (const QChar character : step)
                click(window, characterKey(character), QString(character));
        }
    }
}

}  // namespace krossvord::test
