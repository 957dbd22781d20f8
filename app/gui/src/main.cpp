/*
 * Sets up fonts, style and translation before any widget exists, then shows the window and runs
 * the event loop.
 */
#include "gui/Fonts.h"
#include "gui/QtDialogs.h"
#include "gui/QtTranslation.h"
#include "gui/WindowStyle.h"
#include "gui/frmMain.h"
#include "storage/base/DataFolder.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    krossvord::app::installFontSubstitutions();
    krossvord::app::installWindowStyle();
    krossvord::app::installQtTranslation();

    // Declared before the window, whose destructor still calls it.
    krossvord::app::QtDialogs dialogs;
    krossvord::app::frmMain window(dialogs, krossvord::storage::DataFolder{QCoreApplication::applicationDirPath()});
    window.show();
    return application.exec();
}
