// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace krossvord::gui {

bool installQtTranslation()
{
    // The window speaks Russian whatever the system's language, and so do Qt's dialogs.
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace krossvord::gui
