#ifndef KROSSVORD_QTDIALOGS_H
#define KROSSVORD_QTDIALOGS_H

#include "Dialogs.h"

namespace krossvord::app {

// The program's real dialogs: a plain QMessageBox and a masked QInputDialog, each modal over
// the active window (or over nothing while the main window is not shown yet).
class QtDialogs : public Dialogs {
public:
    void showMessage(const QString &text, const QString &title) override;
    QString askPassword(const QString &title, const QString &prompt, const QString &prefilled) override;
};

}  // namespace krossvord::app

#endif
