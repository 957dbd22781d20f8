/*
 * Replaces the screen's captions and clues with a layout made from a list file. Old and new
 * content are gathered in one ScreenEdit, which is handed to the history to apply. A list with a
 * problem ends the work before that; leftovers are reported after it.
 */
#include "ScreenLayout.h"

#include "ComposeMessages.h"

#include "layout/LayoutMessages.h"
#include "layout/ListLayout.h"
#include "layout/WordListFile.h"

#include <QStringList>

namespace krossvord::compose {

namespace {

// The window lays out every list the same way.
constexpr quint64 kScreenSeed = 0;

// Fills just the before half; the caller sets the after half before applying the edit.
ScreenEdit screenBefore(const FormState &state)
{
    ScreenEdit edit;
    for (int cell = 0; cell < kCellCount; ++cell)
        edit.captionsBefore[cell] = state.Label1[cell].caption;
    edit.cluesBefore = state.txt;
    return edit;
}

// Empty when nothing was left out, and then no message appears.
QString leftOutReport(const packing::ListLayout &layout)
{
    QStringList lines;
    if (!layout.leftOut.isEmpty())
        lines << packing::message::kLeftOut.arg(layout.leftOut.join(QStringLiteral(", ")));
    if (!layout.cluesWithoutBox.isEmpty())
        lines << packing::message::kCluesWithoutBox.arg(layout.cluesWithoutBox.join(QStringLiteral(", "))).arg(kClueCount);
    return lines.join(u'\n');
}

}  // namespace

void layOutListOnScreen(FormState &state, EditHistory &history, Dialogs &dialogs, const QString &listPath)
{
    if (state.chb == 1)
        return;
    const packing::WordListRead read = packing::readWordListFile(listPath);
    if (!read.problem.isEmpty()) {
        dialogs.showMessage(read.problem, message::kErrorTitle);
        return;
    }
    const packing::ListLayout layout = packing::layOutList(read.entries, kScreenSeed);
    ScreenEdit edit = screenBefore(state);
    // A null QChar must become an empty string: QString(QChar()) has length one, so the word scan
    // would take the cell for a letter.
    for (int cell = 0; cell < kCellCount; ++cell)
        edit.captionsAfter[cell] = layout.letters[cell].isNull() ? QString() : QString(layout.letters[cell]);
    edit.cluesAfter = layout.clues;
    history.apply(state, edit);
    if (const QString report = leftOutReport(layout); !report.isEmpty())
        dialogs.showMessage(report, message::kProgramTitle);
}

}  // namespace krossvord::compose
