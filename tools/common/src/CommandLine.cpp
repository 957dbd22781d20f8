// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/common/CommandLine.h"

#include "tools/common/CommandLineMessages.h"
#include "tools/common/ToolSupport.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>

namespace krossvord::tools {

namespace {

// Builds a tool's usage text and reads its command line from one and the same declared syntax, so
// that both agree on the options and their value names. read() hands the application's arguments
// to parse(), which empties and refills values_ and arguments_ and tells whether the run ends
// there; read() then prints the usage or the problem and gives the exit code. After a parse() that
// returned an end, the two members hold only what had been gathered on the way, so a tool uses
// them only when nothing was returned.
const QString kHelpName = QStringLiteral("help");

// Null when the syntax has no option of that name. The pointer leads into syntax.options, so it
// holds only while that list lives unchanged.
const ToolOption *findOption(const ToolSyntax &syntax, const QString &name)
{
    const auto found = std::find_if(syntax.options.begin(), syntax.options.end(),
                                    [&name](const ToolOption &option) { return option.name == name; });
    return found == syntax.options.end() ? nullptr : &*found;
}

// The usage's rows of two columns, the second one aligned.
QString columns(const QList<std::pair<QString, QString>> &rows)
{
    // The longest left cell sets the width, and two more spaces part it from the right one: if
    // "-h, --help" (10 characters) is the longest, left cells are padded to 12 and, after the
    // indent of 2, the help starts behind 14 characters.
    qsizetype width = 0;
    for (const auto &[left, right] : rows)
        width = std::max(width, left.size());
    QString text;
    for (const auto &[left, right] : rows)
        text += QStringLiteral("  ") + left.leftJustified(width + 2) + right + u'\n';
    return text;
}

}  // namespace

QString usageText(const QString &tool, const ToolSyntax &syntax)
{
    QString synopsis = tool + u' ' + message::kOptionsPlaceholder;
    if (!syntax.argumentName.isEmpty())
        synopsis += u' ' + syntax.argumentName;

    QList<std::pair<QString, QString>> options{{QStringLiteral("-h, --help"), message::kHelpHelp}};
    for (const ToolOption &option : syntax.options) {
        const QString left = QStringLiteral("--") + option.name;
        options.append({option.valueName.isEmpty() ? left : left + u' ' + option.valueName, option.help});
    }
    QList<std::pair<QString, QString>> exitCodes;
    // A tool that gives kBadCommandLine a meaning of its own keeps that row; otherwise the common
    // one is appended, so the code is listed once from here in either case.
    bool badCommandLineTold = false;
    for (const ExitCodeMeaning &exitCode : syntax.exitCodes) {
        exitCodes.append({QString::number(exitCode.code), exitCode.meaning});
        badCommandLineTold = badCommandLineTold || exitCode.code == kBadCommandLine;
    }
    if (!badCommandLineTold)
        exitCodes.append({QString::number(kBadCommandLine), message::kBadCommandLineMeaning});

    QString text = message::kUsage.arg(synopsis) + u'\n' + syntax.description + u'\n';
    text += u'\n' + message::kOptionsTitle + u'\n' + columns(options);
    if (!syntax.argumentName.isEmpty())
        text += u'\n' + message::kArgumentsTitle + u'\n' + columns({{syntax.argumentName, syntax.argumentHelp}});
    text += u'\n' + message::kExitCodesTitle + u'\n' + columns(exitCodes);
    return text;
}

std::optional<CommandLineEnd> CommandLine::parse(const ToolSyntax &syntax, const QStringList &arguments)
{
    values_.clear();
    arguments_.clear();
    bool helpAsked = false;
    QString problem;
    // Keeps the first problem only. The loop goes on after it, because a later --help still has to
    // be seen.
    const auto wrong = [&problem](const QString &why) {
        if (problem.isEmpty())
            problem = why;
    };
    bool optionsEnded = false;
    for (qsizetype index = 0; index < arguments.size(); ++index) {
        const QString &argument = arguments[index];
        // With the options ended, a second "--" or a "-h" lands here too and is kept as an
        // argument.
        if (optionsEnded || argument == u'-' || !argument.startsWith(u'-')) {
            arguments_.append(argument);
            continue;
        }
        if (argument == QStringLiteral("--")) {
            optionsEnded = true;
            continue;
        }
        if (argument == QStringLiteral("-h") || argument == QStringLiteral("--help")) {
            helpAsked = true;
            continue;
        }
        // A single dash is for -h alone: the tools have no other short options.
        if (!argument.startsWith(QStringLiteral("--"))) {
            wrong(message::kUnknownOption.arg(argument));
            continue;
        }
        // The first '=' splits the argument: in --folder=a=b it stands at 8, so the name is the 6
        // characters after the dashes and the value is a=b. Without one, the length -1 takes all
        // the rest as the name.
        const qsizetype equals = argument.indexOf(u'=');
        const QString name = argument.mid(2, equals < 0 ? -1 : equals - 2);
        // --help=x slips past the exact comparison above; it is refused here as the unknown option
        // --help, even if the syntax lists an option of that name.
        const ToolOption *option = name == kHelpName ? nullptr : findOption(syntax, name);
        if (!option) {
            wrong(message::kUnknownOption.arg(equals < 0 ? argument : argument.left(equals)));
            continue;
        }
        if (option->valueName.isEmpty()) {
            if (equals >= 0)
                wrong(message::kUnexpectedValue.arg(name, argument));
            // The empty value still makes isSet() true, since that looks for the key alone.
            values_.insert(name, QString());
        } else if (equals >= 0) {
            values_.insert(name, argument.mid(equals + 1));
        } else if (index + 1 < arguments.size()) {
            // Takes the next argument whatever it looks like, so "--folder --help" sets the folder
            // to "--help". Moving the index on keeps the value from being read a second time.
            values_.insert(name, arguments[++index]);
        } else {
            wrong(message::kMissingValue.arg(name, option->valueName));
        }
    }
    // Checked after the loop, so a wrong option is told before a stray argument.
    if (syntax.argumentName.isEmpty() && !arguments_.isEmpty())
        wrong(message::kNoArguments.arg(arguments_.front()));

    if (helpAsked)
        return CommandLineEnd{.helpAsked = true};
    if (!problem.isEmpty())
        return CommandLineEnd{.problem = problem};
    return std::nullopt;
}

std::optional<int> CommandLine::read(const ToolSyntax &syntax)
{
    const std::optional<CommandLineEnd> end = parse(syntax, QCoreApplication::arguments().mid(1));
    if (!end)
        return std::nullopt;
    const QString tool = QCoreApplication::applicationName();
    if (end->helpAsked) {
        // usageText() ends in a line break and report() adds another, so one is cut off.
        report(usageText(tool, syntax).chopped(1));
        return 0;
    }
    tell(end->problem);
    tell(message::kSeeHelp.arg(tool));
    return kBadCommandLine;
}

std::optional<QString> CommandLine::singleArgument() const
{
    return arguments_.size() == 1 ? std::optional(arguments_.front()) : std::nullopt;
}

}  // namespace krossvord::tools
