// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/FormState.h"

namespace krossvord::inline state {

// Derives marker widths from caption length alone, so two digits are twice as wide as one, and
// tests for guess mode.
float captionWidth(const QString &caption)
{
    return kMarkerDigitWidth * static_cast<float>(caption.size());
}

float MarkerState::width() const
{
    return captionWidth(caption);
}

bool inGuessMode(const FormState &state)
{
    return state.chb == 1;
}

FormState::FormState()
{
    lblTask.fill(QStringLiteral("1"));
}

}  // namespace krossvord::state
