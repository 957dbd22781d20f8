// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/Fonts.h"
#include "gui/QtDialogs.h"
#include "gui/QtTranslation.h"
#include "gui/WindowStyle.h"
#include "gui/frmMain.h"
#include "storage/base/DataFolder.h"

#include <QApplication>

// Runs the three install steps before the window exists, then hands control to the event loop,
// whose result is the exit code.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    krossvord::gui::installFontSubstitutions();
    krossvord::gui::installWindowStyle();
    krossvord::gui::installQtTranslation();

    // Declared before the window that receives it, so it is destroyed after it.
    krossvord::gui::QtDialogs dialogs;
    // The data folder is built from the executable's directory, not the working directory.
    krossvord::gui::frmMain window(dialogs, krossvord::storage::DataFolder{QCoreApplication::applicationDirPath()});
    window.show();
    return application.exec();
}
