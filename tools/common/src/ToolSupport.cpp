/*
 * Gives the command line tools their shared start-up, option parsing, messages and input reading.
 * useOffscreenPlatformUnlessChosen belongs before the application object, and processCommandLine
 * after it. singleFile and dataFolder then query the parsed command line, and readInput returns
 * either the bytes or an error with its text ready for tell.
 */
#include "tools/common/ToolSupport.h"

#include "storage/base/FileErrors.h"
#include "storage/files/ReadOnlyFile.h"
#include "tools/common/ToolMessages.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <cstdlib>
#include <iostream>

namespace krossvord::tools {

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

void processCommandLine(QCommandLineParser &parser, const QCoreApplication &app, const QString &description,
                        const QCommandLineOption &toolSwitch, const QString &fileSyntax)
{
    // Naming the list type selects the overload that takes a list, which does the work.
    processCommandLine(parser, app, description, QList<QCommandLineOption>{toolSwitch}, fileSyntax);
}

void processCommandLine(QCommandLineParser &parser, const QCoreApplication &app, const QString &description,
                        const QList<QCommandLineOption> &toolOptions, const QString &fileSyntax)
{
    parser.setApplicationDescription(description);
    parser.addHelpOption();
    parser.addOptions(toolOptions);
    parser.addOption({kFolderOption, message::kFolderHelp, QStringLiteral("PATH")});
    parser.addPositionalArgument(QStringLiteral("FILE"), fileSyntax);
    parser.process(app);
}

storage::Result<QByteArray> readInput(const QString &path, qint64 limit)
{
    storage::ReadOnlyFile file(path);
    // Only something that did open can be named as a folder, pipe or the like. A failed open
    // passes on to the read below and ends as a file error.
    if (file.openError() == 0 && !file.isRegular())
        return storage::StorageError{message::kNoFileThere.arg(QDir::toNativeSeparators(path), file.otherKind())};
    // The extra byte marks an oversized file: with a limit of 100, a result of 101 bytes means
    // there is more than allowed. Comparing the size is left to the caller.
    std::optional<QByteArray> bytes = file.readUpTo(limit + 1);
    if (!bytes)
        return storage::fileError(message::kFileNotRead, path);
    return std::move(*bytes);
}

std::optional<QString> singleFile(const QCommandLineParser &parser)
{
    const QStringList files = parser.positionalArguments();
    // Two files are refused just like none, so the caller needs one check for both.
    return files.size() == 1 ? std::optional(files.front()) : std::nullopt;
}

storage::DataFolder dataFolder(const QCommandLineParser &parser)
{
    return {parser.isSet(kFolderOption) ? parser.value(kFolderOption) : QCoreApplication::applicationDirPath()};
}

void useOffscreenPlatformUnlessChosen()
{
    // A variable that is set but empty counts as no choice, the same as an unset one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's own notes about the environment (no runtime folder and the like) are no concern of
    // the user's: standard error carries the tool's messages only.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &) {
        // Debug output and warnings vanish here, including those from the tool's own code; a fatal
        // message aborts without being printed.
        if (type == QtFatalMsg)
            std::abort();
    });
}

}  // namespace krossvord::tools
