// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_QTDIALOGS_H
#define KROSSVORD_QTDIALOGS_H

#include "state/Dialogs.h"

#include <functional>

namespace krossvord::gui {

// The program's real dialogs: a plain QMessageBox and a masked QInputDialog, each modal over
// the active window (or over nothing while the main window is not shown yet).
class QtDialogs : public Dialogs {
public:
    // Runs just before each dialog opens. The window sets it to put its state on its controls,
    // so that a dialog raised in the middle of a handler covers the steps already done.
    void setBeforeOpening(std::function<void()> bringWindowUpToDate);

    void showMessage(const QString &text, const QString &title) override;
    QString askPassword(const QString &title, const QString &prompt, const QString &prefilled) override;
    bool askYesNo(const QString &text, const QString &title) override;

private:
    void beforeOpening() const;

    std::function<void()> bringWindowUpToDate_;
};

}  // namespace krossvord::gui

#endif
