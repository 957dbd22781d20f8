// SPDX-License-Identifier: GPL-3.0-or-later
#include "compose/StoreMessages.h"

#include "compose/ComposeMessages.h"
#include "puzzle/Numbering.h"

namespace krossvord::compose {

// Builds the messages about storing by adding a fixed ending to the given reason or by filling in
// counts.
QString notSavedMessage(const QString &why)
{
    return why + message::kNotSaved;
}

QString cluesWaitStagedMessage(const Error &why)
{
    return why.text + message::kCluesWaitStaged;
}

std::optional<QString> wordsPastTheMarkersMessage(std::size_t words)
{
    if (words <= std::size_t{kMarkerCount})
        return std::nullopt;
    // Numbers run from 1 to kMarkerCount, so kMarkerCount + 1 is the first word without one.
    return message::kWordsPastTheMarkers.arg(words).arg(kMarkerCount).arg(kMarkerCount + 1);
}

}  // namespace krossvord::compose
