// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowAccessible.h"

#include "gui/frmMain.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace krossvord::gui {

namespace {

// Registers a factory through which Qt describes the main window to assistive tools; for other
// objects it gives null, and Qt looks elsewhere.
QAccessibleInterface *windowAccessible(const QString &, QObject *object)
{
    if (auto *window = qobject_cast<frmMain *>(object))
        return new QAccessibleWidget(window, QAccessible::Window);
    return nullptr;
}

}  // namespace

void installWindowAccessibility()
{
    // The static's initializer runs once, so later calls add no second factory.
    static const bool installed = [] {
        QAccessible::installFactory(windowAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace krossvord::gui
