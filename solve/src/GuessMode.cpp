// SPDX-License-Identifier: GPL-3.0-or-later
#include "solve/GuessMode.h"

#include "SolveMessages.h"
#include "solve/OpenCommand.h"

#include "settings/ComposerPassword.h"

namespace krossvord::solve {

namespace {

enum class Mode { Composer, Guess };

// The one place where the window changes between composer and guess mode.
void switchTo(Mode mode, FormState &state)
{
    state.blnComposer = mode == Mode::Composer;
    state.cmdStartVisible = mode == Mode::Composer;
}

// The box was checked. Only a composer's grid becomes the answers; a return after a refused
// password keeps the first answers and the cells as they are hidden.
void enterGuessMode(FormState &state)
{
    if (state.blnComposer) {
        for (int i = 0; i < kCellCount; ++i) {
            state.strAnswers[i] = state.Label1[i].caption;
            if (state.Label1[i].caption.isEmpty())
                state.Label1[i].visible = false;
        }
    }
    for (CellState &cell : state.Label1)
        cell.caption.clear();
    switchTo(Mode::Guess, state);
}

void leaveGuessMode(FormState &state, Dialogs &dialogs, const storage::DataFolder &folder)
{
    switchTo(Mode::Composer, state);
    for (CellState &cell : state.Label1)
        cell.visible = true;
    cmdOpenDBClick(state, dialogs, folder);
}

// The box was unchecked: only the composer password lets the window out of guess mode.
void askToLeaveGuessMode(FormState &state, Dialogs &dialogs, const storage::DataFolder &folder)
{
    const settings::ComposerPassword password(folder.settingsPath());
    if (!password.isSetUp()) {
        // What keeps the settings file from being read comes first, so that the user can mend it.
        const MaybeError unreadable = password.unreadable();
        dialogs.showMessage(unreadable ? unreadable->text + u' ' + message::kPasswordNotSetUp : message::kPasswordNotSetUp,
                            message::kErrorTitle);
        setChbValue(state, 1, dialogs, folder);
        return;
    }
    const QString typed = dialogs.askPassword(message::kPasswordTitle, message::kPasswordQuestion, message::kPasswordPrefilled);
    if (!password.matches(typed)) {
        dialogs.showMessage(message::kWrongPassword, message::kInputErrorTitle);
        setChbValue(state, 1, dialogs, folder);
        return;
    }
    leaveGuessMode(state, dialogs, folder);
}

void chbClick(FormState &state, Dialogs &dialogs, const storage::DataFolder &folder)
{
    if (inGuessMode(state))
        enterGuessMode(state);
    else
        askToLeaveGuessMode(state, dialogs, folder);
}

}  // namespace

void setChbValue(FormState &state, qint16 value, Dialogs &dialogs, const storage::DataFolder &folder)
{
    if (state.chb == value)
        return;
    state.chb = value;
    chbClick(state, dialogs, folder);
}

void cmdTestClick(const FormState &state, Dialogs &dialogs)
{
    for (int i = 0; i < kCellCount; ++i) {
        if (state.Label1[i].caption != state.strAnswers[i]) {
            dialogs.showMessage(message::kSolvedWrongly, message::kErrorTitle);
            return;
        }
    }
    dialogs.showMessage(message::kSolvedRightly, message::kCongratulationsTitle);
}

void cmdStartClick(FormState &state)
{
    for (CellState &cell : state.Label1) {
        if (cell.caption.isEmpty())
            cell.visible = false;
    }
}

}  // namespace krossvord::solve
