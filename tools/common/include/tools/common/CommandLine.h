// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_COMMANDLINE_H
#define KROSSVORD_COMMANDLINE_H

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace krossvord::tools {

// The exit code of every tool for a command line it cannot read.
inline constexpr int kBadCommandLine = 2;

// An option of a tool: --name, or --name VALUE when it has a value name.
struct ToolOption {
    QString name;
    QString help;
    QString valueName = {};
};

struct ExitCodeMeaning {
    int code;
    QString meaning;
};

// What a tool's command line may hold, and what its usage says.
struct ToolSyntax {
    QString description;
    QList<ToolOption> options;
    // The name of the tool's arguments in the usage, and what they are; an empty name: the tool
    // takes none.
    QString argumentName = {};
    QString argumentHelp = {};
    // kBadCommandLine, which every tool has, needs naming only when it means more.
    QList<ExitCodeMeaning> exitCodes = {};
};

// Where reading a command line ends the tool: the usage asked for with -h or --help, or why the
// command line is wrong.
struct CommandLineEnd {
    bool helpAsked = false;
    QString problem = {};
};

// The usage of the tool called `tool`: its syntax, options, arguments and exit codes.
QString usageText(const QString &tool, const ToolSyntax &syntax);

// A tool's command line, read by the tool's syntax.
class CommandLine {
public:
    // Reads the arguments after the program's name: --name, --name VALUE, --name=VALUE, -h,
    // --help; "--" ends the options, and "-" alone is an argument. Nothing when they are read
    // whole, otherwise where the tool ends (--help wins over a wrong option).
    std::optional<CommandLineEnd> parse(const ToolSyntax &syntax, const QStringList &arguments);

    // Reads the application's command line. After --help the usage goes to standard output;
    // after a wrong command line the reason and where to find the usage go to standard error.
    // Then it returns the code the tool exits with: 0 after --help, kBadCommandLine after a
    // wrong one; nothing when the tool goes on.
    std::optional<int> read(const ToolSyntax &syntax);

    bool isSet(const QString &option) const { return values_.contains(option); }
    // The option's value (the last one given); empty for a switch or an option not given.
    QString value(const QString &option) const { return values_.value(option); }
    const QStringList &arguments() const { return arguments_; }
    // The one argument; nothing when there is none or more than one.
    std::optional<QString> singleArgument() const;

private:
    QHash<QString, QString> values_;
    QStringList arguments_;
};

}  // namespace krossvord::tools

#endif
