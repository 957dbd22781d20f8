#include "StartedWindow.h"

#include "DataFolder.h"

#include <QTest>

namespace krossvord::test {

StartedWindow::StartedWindow(const QString &dataFolder)
{
    answerer_.pressOk();
    window_ = std::make_unique<TestingFrmMain>(dialogs_, storage::DataFolder{dataFolder});
    window_->show();
    if (!QTest::qWaitForWindowActive(window_.get()))
        qWarning("The main window did not become active");
}

void StartedWindow::pressAt(QPoint position, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    QTest::mousePress(window_->windowHandle(), button, modifiers, position);
}

void StartedWindow::releaseAt(QPoint position, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    QTest::mouseRelease(window_->windowHandle(), button, modifiers, position);
}

}  // namespace krossvord::test
