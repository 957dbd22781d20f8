// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/common/ToolSupport.h"

#include "storage/base/FileErrors.h"
#include "storage/files/ReadOnlyFile.h"
#include "tools/common/ToolMessages.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdlib>
#include <iostream>

namespace krossvord::tools {

// Gives the tools their two output channels, their reading of input files, the --folder option and
// the set-up for running without a display. folderOption() and dataFolder() share one option name,
// so a tool that puts the first into its syntax can pass the parsed line to the second. Text
// leaves as UTF-8 and is flushed at once.
void tell(const QString &text)
{
    std::cerr << text.toStdString() << std::endl;
}

void report(const QString &text)
{
    std::cout << text.toStdString() << std::endl;
}

namespace {

const QString kFolderOption = QStringLiteral("folder");

}  // namespace

ToolOption folderOption(const QString &help)
{
    return {kFolderOption, help, QStringLiteral("ПАПКА")};
}

Result<QByteArray> readInput(const QString &path, qint64 limit)
{
    storage::ReadOnlyFile file(path);
    // Tested only when the opening worked; a failed one goes on to the common message below.
    if (file.openError() == 0 && !file.isRegular())
        return Error{message::kNoFileThere.arg(QDir::toNativeSeparators(path), file.otherKind())};
    // With a limit of 100 up to 101 bytes come back, so the caller must compare the size with the
    // limit itself.
    std::optional<QByteArray> bytes = file.readUpTo(limit + 1);
    if (!bytes)
        return storage::fileError(message::kFileNotRead, path);
    return std::move(*bytes);
}

storage::DataFolder dataFolder(const CommandLine &line)
{
    return {line.isSet(kFolderOption) ? line.value(kFolderOption) : QCoreApplication::applicationDirPath()};
}

void useOffscreenPlatformUnlessChosen()
{
    // A variable that is set but empty counts as no choice.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's own notes about the environment (no runtime folder and the like) are no concern of
    // the user's: standard error carries the tool's messages only.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &) {
        if (type == QtFatalMsg)
            std::abort();
    });
}

}  // namespace krossvord::tools
