#include "FormState.h"

namespace krossvord {

float MarkerState::width() const
{
    return kMarkerDigitWidth * static_cast<float>(caption.size());
}

FormState::FormState()
{
    lblTask.fill(QStringLiteral("1"));
}

}  // namespace krossvord
