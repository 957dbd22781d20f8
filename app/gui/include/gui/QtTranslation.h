// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_QTTRANSLATION_H
#define KROSSVORD_QTTRANSLATION_H

namespace krossvord::gui {

// Qt's own dialogs and tool bars (the print preview, the print dialog) in the program's
// language: Qt's Russian translation from Qt's translations folder, for the application's
// whole life. Returns false when it is not installed; those texts then stay in English.
bool installQtTranslation();

}  // namespace krossvord::gui

#endif
