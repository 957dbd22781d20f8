// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_STORINGREFUSAL_H
#define KROSSVORD_STORINGREFUSAL_H

#include "support/TempDataFolder.h"
#include "support/ToolProcess.h"

#include <QString>

#include <functional>

namespace krossvord::test {

// Runs a storing tool on a data folder that holds the full grid's puzzle, or nothing, and checks
// that it refused with `message` (storingRefusalFault) and left the folder byte for byte as it
// was. What is wrong, or empty.
QString refusalFault(bool folderHoldsAPuzzle, const QString &message,
                     const std::function<ToolRun(const TempDataFolder &data)> &run);

}  // namespace krossvord::test

#endif
