// SPDX-License-Identifier: GPL-3.0-or-later
#include "ListFileDialog.h"

#include "state/AppMessages.h"

#include <QFileDialog>

namespace krossvord::gui {

// Runs a modal file dialog and turns its outcome into an optional path.
std::optional<QString> askListFile(QWidget *parent)
{
    QFileDialog dialog(parent, message::kListFileTitle, QString(), message::kListFileFilter);
    dialog.setObjectName(QStringLiteral("listFileDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The dialog runs first, so the selection is read only after acceptance and `front()` below is
    // not reached with an empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front();
}

}  // namespace krossvord::gui
