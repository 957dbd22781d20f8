/*
 * Holds what the command line tools share: messages to the two output streams, the common options,
 * reading the input file and the start without a display. A tool calls
 * useOffscreenPlatformUnlessChosen before it makes its application object, then
 * processCommandLine. Only after that can singleFile and dataFolder take their answers from the
 * parser.
 */
#include "ToolSupport.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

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
    parser.addOption({kFolderOption, QStringLiteral("Папка с файлами кроссворда (по умолчанию папка программы)."),
                      QStringLiteral("PATH")});
    parser.addPositionalArgument(QStringLiteral("FILE"), fileSyntax);
    parser.process(app);
}

std::optional<QByteArray> readInput(const QString &path, qint64 limit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // With a limit of 100, up to 101 bytes are read; a result of 101 tells the caller that the
    // file is too large.
    QByteArray bytes = file.read(limit + 1);
    // An empty result can mean an empty file or a failed read, and only the error state tells them
    // apart.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

std::optional<QString> singleFile(const QCommandLineParser &parser)
{
    const QStringList files = parser.positionalArguments();
    return files.size() == 1 ? std::optional(files.front()) : std::nullopt;
}

storage::DataFolder dataFolder(const QCommandLineParser &parser)
{
    return {parser.isSet(kFolderOption) ? parser.value(kFolderOption) : QCoreApplication::applicationDirPath()};
}

void useOffscreenPlatformUnlessChosen()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's own notes about the environment (no runtime folder and the like) are no concern of
    // the user's: standard error carries the tool's messages only.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &) {
        // Messages of the other types are dropped unprinted; a fatal one ends the process, also
        // without its text.
        if (type == QtFatalMsg)
            std::abort();
    });
}

}  // namespace krossvord::tools
