// SPDX-License-Identifier: GPL-3.0-or-later
#include "StartedWindow.h"

#include "storage/base/DataFolder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

namespace krossvord::test {

StartedWindow::StartedWindow(const QString &dataFolder)
{
    // Queued before the window exists, so the notice finds its answer as soon as it comes up;
    // unscripted, it would be closed and reported as unexpected.
    answerer_.pressOk();
    window_ = std::make_unique<TestingFrmMain>(dialogs_, storage::DataFolder{dataFolder});
    window_->show();
    // A window that stays inactive only gives a warning, and the test goes on.
    if (!QTest::qWaitForWindowActive(window_.get()))
        qWarning("The main window did not become active");
}

void StartedWindow::pressAt(QPoint position, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    // The event goes to the native window, so the position is in window coordinates and Qt picks
    // the control under it.
    QTest::mousePress(window_->windowHandle(), button, modifiers, position);
}

void StartedWindow::releaseAt(QPoint position, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    QTest::mouseRelease(window_->windowHandle(), button, modifiers, position);
}

void StartedWindow::clickAt(QPoint position, Qt::MouseButton button)
{
    pressAt(position, button);
    releaseAt(position, button);
}

void StartedWindow::click(const QString &name)
{
    // The name has to belong to a direct child of the window, as control() looks no deeper.
    QTest::mouseClick(control<QAbstractButton>(name), Qt::LeftButton);
}

QString focusName()
{
    const QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

}  // namespace krossvord::test
