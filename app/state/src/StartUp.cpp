// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/StartUp.h"

#include "state/AppMessages.h"

namespace krossvord::inline state {

void formLoad(FormState &state, Dialogs &dialogs)
{
    // The notice's lines are joined by a line feed followed by a carriage return.
    dialogs.showMessage(message::kNoticeFirstLine + QChar(10) + QChar(13) + message::kNoticeSecondLine,
                        message::kNoticeTitle);
    state.blnComposer = true;
    for (int i = 0; i < kClueCount; ++i)
        state.lblTask[i] = QString::number(i + 1);
}

}  // namespace krossvord::state
