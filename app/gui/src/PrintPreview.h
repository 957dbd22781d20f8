// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_PRINTPREVIEW_H
#define KROSSVORD_PRINTPREVIEW_H

#include "compose/PrintCommand.h"

class QWidget;

namespace krossvord::gui {

// Qt's print preview of the job's sheet, modal over the window; from there the user prints to
// a printer or to a PDF file (compose::printToFile, whose message goes to `dialogs`). Where the job
// offers more than one sheet, a choice on the preview's tool bar (object name "sheetChoice")
// switches between them.
void showPrintPreview(QWidget *parent, const compose::PrintJob &job, Dialogs &dialogs);

}  // namespace krossvord::gui

#endif
