// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrintPreview.h"

#include "sheet/SheetExport.h"
#include "state/AppMessages.h"

#include <QAction>
#include <QComboBox>
#include <QPaintEngine>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>

namespace krossvord::gui {

namespace {

// Previews one sheet of a print job at a time and paints it again whenever Qt asks. The kind now
// shown is a local variable of `showPrintPreview` that two lambdas hold by reference: the sheet
// choice writes it and asks for a new preview, the paint handler reads it. Preview pages and paper
// printers are painted directly, while a PDF with a file name goes through `compose::printToFile`.
QString sheetName(sheet::SheetKind kind)
{
    return kind == sheet::SheetKind::Answers ? message::kAnswersSheet : message::kBlankSheet;
}

// The choice of sheet, first on the preview's own tool bar, where a small window still shows it.
void offerSheets(QPrintPreviewDialog &preview, const compose::PrintJob &job, sheet::SheetKind &shown)
{
    auto *toolBar = preview.findChild<QToolBar *>();
    auto *pages = preview.findChild<QPrintPreviewWidget *>();
    if (!toolBar || !pages)
        return;
    auto *choice = new QComboBox(toolBar);
    choice->setObjectName(QStringLiteral("sheetChoice"));
    for (const sheet::SheetKind kind : job.sheets)
        choice->addItem(sheetName(kind));
    // Null when the tool bar is empty, and Qt then appends. Otherwise both inserts go before the
    // same old first action, so the choice comes first and the separator after it.
    QAction *first = toolBar->actions().value(0);
    toolBar->insertWidget(first, choice);
    toolBar->insertSeparator(first);
    // Connected after the box is filled, since adding the first item already changes the current
    // index and would ask for a needless preview.
    QObject::connect(choice, &QComboBox::currentIndexChanged, &preview, [&job, &shown, pages](int index) {
        if (index < 0 || index >= static_cast<int>(job.sheets.size()))
            return;
        shown = job.sheets[index];
        pages->updatePreview();
    });
}

// Qt's PDF printer writes into the file while it paints, and never tells a failed write.
bool printsToAFile(QPrinter &printer)
{
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()
        && printer.paintEngine()->type() == QPaintEngine::Pdf;  // the preview's pages are pictures
}

}  // namespace

void showPrintPreview(QWidget *parent, const compose::PrintJob &job, Dialogs &dialogs)
{
    if (job.sheets.empty())
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);  // the sheet keeps its own margins
    printer.setDocName(message::kProgramTitle);

    sheet::SheetKind shown = job.sheets.front();
    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName(QStringLiteral("printPreview"));
    preview.setWindowTitle(message::kPrintPreviewTitle);
    // The captured references stay valid because `exec()` below returns only when the preview has
    // closed.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&job, &shown, &dialogs](QPrinter *target) {
                         if (printsToAFile(*target))
                             compose::printToFile(job.document, shown, target->outputFileName(), dialogs);
                         else
                             sheet::paintSheet(job.document, shown, *target);
                     });
    if (job.sheets.size() > 1)
        offerSheets(preview, job, shown);
    preview.exec();
}

}  // namespace krossvord::gui
