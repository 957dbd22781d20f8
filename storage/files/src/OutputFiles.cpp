// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/files/OutputFiles.h"

#include "OutputFileMessages.h"
#include "storage/base/FileErrors.h"
#include "storage/files/NewFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace krossvord::storage {

namespace {

// Writes a set of output files in three passes: resolve links and check every target, stage all
// contents beside their targets, then rename each into place. An error in the first two passes
// leaves the targets untouched. Errno values from staging and renaming become sentences here,
// naming the path the user gave rather than the link's target.
Error notWritten(const QString &path, int error)
{
    if (diskIsFull(error))
        return fileError(message::kOutputDiskFull, path);
    if (refusesWriting(error))
        return fileError(message::kOutputFolderReadOnly, path);
    if (fileTooLarge(error))
        return fileError(message::kOutputTooLarge, path);
    if (error == ENOENT || error == ENOTDIR)
        return fileError(message::kOutputNoFolder, path);
    return fileError(message::kOutputNotWritten, path);
}

// The file that gets the bytes: the named one, or the one a link there points to.
QString fileBehind(const QString &path)
{
    const QFileInfo file(path);
    if (!file.isSymLink())
        return path;
    // Empty for a link whose target does not exist; the link's own target is used then, so the
    // file is created there and the link stays.
    const QString target = file.canonicalFilePath();
    return target.isEmpty() ? file.symLinkTarget() : target;
}

void removeAll(const QStringList &paths)
{
    for (const QString &path : paths)
        QFile::remove(path);
}

}  // namespace

// `contents` must hold at least as many entries as `paths`, since it is indexed by path position
// without a check.
MaybeError writeOutputFiles(const QStringList &paths, const std::vector<QByteArray> &contents)
{
    QStringList targets;
    for (const QString &path : paths) {
        targets << fileBehind(path);
        // The rename would replace a file the user made read-only.
        const QFileInfo target(targets.back());
        // A target that does not exist yet passes; whether its folder accepts files shows when
        // staging.
        if (target.exists() && !target.isWritable())
            return fileError(message::kOutputFileReadOnly, path);
    }
    QStringList staged;
    for (qsizetype index = 0; index < paths.size(); ++index) {
        const Result<QString> made = stageUnderOwnName(targets[index], contents[static_cast<std::size_t>(index)]);
        if (!made.ok()) {
            removeAll(staged);
            return notWritten(paths[index], made.error().systemError);
        }
        staged << made.value();
    }
    for (qsizetype index = 0; index < paths.size(); ++index) {
        if (const MaybeError failed = renameOver(staged[index], targets[index])) {
            // Starts at the failed entry, because the staging names before it were already renamed
            // away.
            removeAll(staged.mid(index));
            return notWritten(paths[index], failed->systemError);
        }
    }
    return {};
}

}  // namespace krossvord::storage
