#include "ToolSupport.h"

#include <QCommandLineParser>
#include <QCoreApplication>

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

QCommandLineOption dataFolderOption()
{
    return {QStringLiteral("folder"), QStringLiteral("Папка с файлами кроссворда (по умолчанию папка программы)."),
            QStringLiteral("PATH")};
}

storage::DataFolder dataFolder(const QCommandLineParser &parser, const QCommandLineOption &option)
{
    return {parser.isSet(option) ? parser.value(option) : QCoreApplication::applicationDirPath()};
}

void useOffscreenPlatformUnlessChosen()
{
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
