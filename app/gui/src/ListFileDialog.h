// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_LISTFILEDIALOG_H
#define KROSSVORD_LISTFILEDIALOG_H

#include <QString>

#include <optional>

class QWidget;

namespace krossvord::gui {

// Qt's own file dialog (not the desktop's, so that it speaks the program's language everywhere)
// asking for an existing list file; nothing when the user cancels.
std::optional<QString> askListFile(QWidget *parent);

}  // namespace krossvord::gui

#endif
