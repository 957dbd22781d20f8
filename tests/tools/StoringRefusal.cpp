// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoringRefusal.h"

#include "SheetFixtures.h"

namespace krossvord::test {

// Stores the puzzle, if one is asked for, before the snapshot is taken, so the later comparison
// shows what the run itself changed. A fault in the run's answer is returned first; the folder is
// compared after it.
QString refusalFault(bool folderHoldsAPuzzle, const QString &message,
                     const std::function<ToolRun(const TempDataFolder &data)> &run)
{
    const TempDataFolder data;
    if (folderHoldsAPuzzle)
        storeThroughSave(data.folder(), fullGridRecords(), fullGridClues());
    const FolderFiles before = data.files();
    if (const QString fault = storingRefusalFault(run(data), message); !fault.isEmpty())
        return fault;
    return data.files() == before ? QString() : QStringLiteral("the refusal changed the data folder");
}

}  // namespace krossvord::test
