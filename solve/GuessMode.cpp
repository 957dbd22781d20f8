/*
 * Stores the check box value in the form state; the two click handlers change nothing.
 */
#include "GuessMode.h"

namespace krossvord::solve {

void setChbValue(FormState &state, qint16 value, Dialogs &, const storage::DataFolder &)
{
    state.chb = value;
}

void cmdTestClick(const FormState &, Dialogs &)
{
}

void cmdStartClick(FormState &)
{
}

}  // namespace krossvord::solve
