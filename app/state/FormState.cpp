/*
 * Gives captions their widths and a new form its first clue numbers.
 */
#include "FormState.h"

namespace krossvord {

float captionWidth(const QString &caption)
{
    // "12" comes out twice as wide as "7".
    return kMarkerDigitWidth * static_cast<float>(caption.size());
}

float MarkerState::width() const
{
    return captionWidth(caption);
}

FormState::FormState()
{
    lblTask.fill(QStringLiteral("1"));
}

}  // namespace krossvord
