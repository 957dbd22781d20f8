#include "StartUp.h"

namespace krossvord {

void formLoad(FormState &state, Dialogs &dialogs)
{
    // The notice's lines are joined by a line feed followed by a carriage return.
    dialogs.showMessage(QStringLiteral("Кроссворд") + QChar(10) + QChar(13)
                            + QStringLiteral("Составление и разгадывание кроссвордов"),
                        QStringLiteral("О программе"));
    state.blnComposer = true;
    for (int i = 0; i < kClueCount; ++i)
        state.lblTask[i] = QString::number(i + 1);
}

}  // namespace krossvord
