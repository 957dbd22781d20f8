/*
 * Sets up the application-wide fonts, style and translation, then builds the window and runs the
 * event loop.
 */
#include "DataFolder.h"
#include "Fonts.h"
#include "QtDialogs.h"
#include "QtTranslation.h"
#include "WindowStyle.h"
#include "frmMain.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // These three come before the window because its constructor already opens a dialog.
    krossvord::app::installFontSubstitutions();
    krossvord::app::installWindowStyle();
    krossvord::app::installQtTranslation();

    // Declared before the window, which keeps a reference to it, so it is destroyed after the
    // window.
    krossvord::app::QtDialogs dialogs;
    krossvord::app::frmMain window(dialogs, krossvord::storage::DataFolder{QCoreApplication::applicationDirPath()});
    window.show();
    return application.exec();
}
