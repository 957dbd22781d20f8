// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_STARTEDWINDOW_H
#define KROSSVORD_STARTEDWINDOW_H

#include "ModalDialogAnswerer.h"
#include "TestingFrmMain.h"
#include "gui/QtDialogs.h"

#include <QPoint>
#include <QString>

#include <memory>

namespace krossvord::test {

// The program's window as a user first sees it: built with the real dialogs on a data folder,
// the authorship notice answered with OK, then shown and active. The answerer stays on duty
// for the dialogs that come later.
class StartedWindow {
public:
    explicit StartedWindow(const QString &dataFolder);

    TestingFrmMain &window() { return *window_; }
    ModalDialogAnswerer &answerer() { return answerer_; }

    // A control by object name, e.g. control<QLabel>("Label1", 0); null when there is none.
    template <typename Control>
    Control *control(const char *array, int index) const
    {
        return window_->findChild<Control *>(gui::frmMain::controlName(array, index), Qt::FindDirectChildrenOnly);
    }
    template <typename Control>
    Control *control(const QString &name) const
    {
        return window_->findChild<Control *>(name, Qt::FindDirectChildrenOnly);
    }

    // A mouse button going down and coming up at a point of the window, delivered through the
    // window system to whatever control stands there; clickAt() does both.
    void pressAt(QPoint position, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {});
    void releaseAt(QPoint position, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {});
    void clickAt(QPoint position, Qt::MouseButton button);

    // A left click on the button or check box with this object name.
    void click(const QString &name);

private:
    ModalDialogAnswerer answerer_;
    gui::QtDialogs dialogs_;
    std::unique_ptr<TestingFrmMain> window_;
};

// The object name of the control that has the focus; empty when none has it.
QString focusName();

}  // namespace krossvord::test

#endif
