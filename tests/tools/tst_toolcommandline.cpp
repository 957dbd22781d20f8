// SPDX-License-Identifier: GPL-3.0-or-later
// Every tool reads its command line in Russian: --help prints the usage and exits 0, a wrong
// command line is told on standard error and exits 2, which no tool uses for anything that
// happens later.

#include "support/ToolProcess.h"
#include "tools/common/CommandLine.h"

#include <QTest>

using namespace krossvord;

namespace {

// One row of the table behind the two tests that start real programs: path is the executable to
// run, name is what its usage line and its help hint have to print. The other fields give the test
// the options to misuse and the text to look for, so the expected messages are built from the row
// and not written out for each tool.
struct Tool {
    const char *name;
    const char *path;
    // Its options with a value, its switches and its arguments, as the usage shows them.
    QStringList usageRows;
    // An option that takes a value and that value's name; a switch.
    QString valued;
    QString valueName;
    // Empty for a tool whose row gives no switch; the case of a value after a switch is then left
    // out for it.
    QString aSwitch;
};

// Both _data functions loop over this list, so a tool added here gets the help cases and the wrong
// command lines at once. The list is built on the first call and handed out by reference.
const QList<Tool> &everyTool()
{
    // The usage rows are looked for as substrings, spaces included: the two spaces between an exit
    // code and its meaning have to match what the tool prints.
    static const QList<Tool> all{
        {"krossvord-export", KROSSVORD_EXPORT_TOOL, {"--answers", "--folder ПАПКА", "ФАЙЛ", "0  кроссворд выведен в файл"},
         "--folder", "ПАПКА", "--answers"},
        {"krossvord-import", KROSSVORD_IMPORT_TOOL, {"--replace", "--folder ПАПКА", "ФАЙЛ.ipuz", "0  кроссворд записан"},
         "--folder", "ПАПКА", "--replace"},
        {"krossvord-layout", KROSSVORD_LAYOUT_TOOL, {"--replace", "--seed N", "--folder ПАПКА", "СПИСОК.txt"}, "--seed", "N",
         "--replace"},
        {"krossvord-words", KROSSVORD_WORDS_TOOL, {"--limit N", "--folder ПАПКА", "ОБРАЗЕЦ", "1  подходящих слов нет"},
         "--limit", "N", {}},
        {"krossvord-clues", KROSSVORD_CLUES_TOOL, {"--add ФАЙЛ", "--folder ПАПКА", "СЛОВО", "1  вопросов нет"}, "--add",
         "ФАЙЛ", {}},
        {"krossvord-password", KROSSVORD_PASSWORD_TOOL, {"--stdin", "--settings ФАЙЛ", "0  пароль изменён"}, "--settings",
         "ФАЙЛ", "--stdin"},
    };
    return all;
}

// The closing line of each expected error. Standard error is compared whole, so the line break at
// the end counts too.
QString seeHelp(const char *tool)
{
    return QStringLiteral("Справка: %1 --help\n").arg(QLatin1StringView(tool));
}

}  // namespace

// The first two tests start the tools as processes and judge exit code and output; the third calls
// the parser directly with a small syntax of its own. Qt Test runs a test once for each row that
// its _data function adds.
class ToolCommandLineTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void helpIsRussianAndExitsZero_data();
    void helpIsRussianAndExitsZero();
    void aWrongCommandLineIsToldInRussianAndExitsTwo_data();
    void aWrongCommandLineIsToldInRussianAndExitsTwo();
    void argumentsAreReadInEveryUsualForm_data();
    void argumentsAreReadInEveryUsualForm();
};

void ToolCommandLineTest::helpIsRussianAndExitsZero_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("helpOption");
    QTest::addColumn<QStringList>("usageRows");
    for (const Tool &tool : everyTool()) {
        // Six tools by two spellings make twelve rows.
        for (const char *helpOption : {"--help", "-h"})
            QTest::addRow("%s %s", tool.name, helpOption)
                << QString::fromUtf8(tool.path) << QString::fromUtf8(tool.name) << QString::fromUtf8(helpOption)
                << tool.usageRows;
    }
}

void ToolCommandLineTest::helpIsRussianAndExitsZero()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    QFETCH(QString, helpOption);
    QFETCH(QStringList, usageRows);
    // The help option is the sole argument, so a tool has to answer it before it misses a file or
    // a word it would otherwise need.
    const test::ToolRun run = test::runTool(path, {helpOption});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());
    QVERIFY2(run.out.startsWith(QStringLiteral("Использование: %1 [ключи]").arg(name)), qPrintable(run.out));
    // The tool's own rows are joined by four that all tools share. Their order in the output isn't
    // checked, just that each is there.
    for (const QString &row : usageRows + QStringList{"Ключи:", "-h, --help  ", "Коды выхода:", "2  неверная командная строка"})
        QVERIFY2(run.out.contains(row), qPrintable(row + QStringLiteral(" not in:\n") + run.out));
}

void ToolCommandLineTest::aWrongCommandLineIsToldInRussianAndExitsTwo_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("told");
    for (const Tool &tool : everyTool()) {
        const QString path = QString::fromUtf8(tool.path);
        QTest::addRow("%s: unknown option", tool.name)
            << path << QStringList{"--bogus"} << QStringLiteral("Неизвестный ключ «--bogus».\n") + seeHelp(tool.name);
        // The message names the option without its value: --bogus=1 is told as --bogus.
        QTest::addRow("%s: unknown option with a value", tool.name)
            << path << QStringList{"--bogus=1"} << QStringLiteral("Неизвестный ключ «--bogus».\n") + seeHelp(tool.name);
        QTest::addRow("%s: short option", tool.name)
            << path << QStringList{"-x"} << QStringLiteral("Неизвестный ключ «-x».\n") + seeHelp(tool.name);
        // The option stands last with nothing after it. For krossvord-layout that is --seed alone,
        // told as needing the value N.
        QTest::addRow("%s: missing value", tool.name)
            << path << QStringList{tool.valued}
            << QStringLiteral("После ключа %1 нужно значение %2.\n").arg(tool.valued, tool.valueName) + seeHelp(tool.name);
        // Here the message repeats the whole argument, so %1 stands twice in the text and one
        // arg() call fills both: --stdin gives --stdin and --stdin=да.
        if (!tool.aSwitch.isEmpty())
            QTest::addRow("%s: a value after a switch", tool.name)
                << path << QStringList{tool.aSwitch + "=да"}
                << QStringLiteral("У ключа %1 не бывает значения, а дано «%1=да».\n").arg(tool.aSwitch) + seeHelp(tool.name);
    }
    // Written by hand, since this tool's usage rows show no argument while the other tools' rows
    // do.
    QTest::newRow("krossvord-password: an argument")
        << QStringLiteral(KROSSVORD_PASSWORD_TOOL) << QStringList{"пароль"}
        << QStringLiteral("Лишний аргумент «пароль»: программе нужны только ключи.\n") + seeHelp("krossvord-password");
}

void ToolCommandLineTest::aWrongCommandLineIsToldInRussianAndExitsTwo()
{
    QFETCH(QString, path);
    QFETCH(QStringList, arguments);
    QFETCH(QString, told);
    const test::ToolRun run = test::runTool(path, arguments);
    QCOMPARE(run.exitCode, tools::kBadCommandLine);
    // An exact comparison: an extra warning or a second complaint on standard error fails the row.
    QCOMPARE(run.err, told);
    QCOMPARE(run.out, QString());
}

void ToolCommandLineTest::argumentsAreReadInEveryUsualForm_data()
{
    QTest::addColumn<QStringList>("arguments");
    // Whether the option was given is kept apart from its value, because --limit= counts as given
    // and yet has an empty value.
    QTest::addColumn<bool>("limitSet");
    QTest::addColumn<QString>("limit");
    QTest::addColumn<bool>("answers");
    QTest::addColumn<QStringList>("read");
    const QStringList none;
    QTest::newRow("value after a space") << QStringList{"--limit", "3", "к?т"} << true << "3" << false << QStringList{"к?т"};
    QTest::newRow("value after =") << QStringList{"к?т", "--limit=3"} << true << "3" << false << QStringList{"к?т"};
    QTest::newRow("empty value after =") << QStringList{"--limit="} << true << QString() << false << none;
    // The option before it claims the next argument whatever it looks like, so -5 isn't taken for
    // an unknown short option.
    QTest::newRow("value that starts with a dash") << QStringList{"--limit", "-5"} << true << "-5" << false << none;
    QTest::newRow("the last value wins") << QStringList{"--limit", "1", "--limit", "2"} << true << "2" << false << none;
    QTest::newRow("a switch") << QStringList{"--answers", "лист.pdf"} << false << QString() << true << QStringList{"лист.pdf"};
    // After the bare -- even -h is a plain argument and asks for no help.
    QTest::newRow("-- ends the options") << QStringList{"--", "--answers", "-h"} << false << QString() << false
                                         << QStringList{"--answers", "-h"};
    QTest::newRow("a dash alone is an argument") << QStringList{"-"} << false << QString() << false << QStringList{"-"};
}

void ToolCommandLineTest::argumentsAreReadInEveryUsualForm()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, limitSet);
    QFETCH(QString, limit);
    QFETCH(bool, answers);
    QFETCH(QStringList, read);
    // An option with a third field takes a value of that name; answers has none and so is a
    // switch. Names stand here without their dashes.
    const tools::ToolSyntax syntax{
        .description = QStringLiteral("Проба."),
        .options = {{QStringLiteral("answers"), QStringLiteral("Ответы.")},
                    {QStringLiteral("limit"), QStringLiteral("Сколько."), QStringLiteral("N")}},
        .argumentName = QStringLiteral("ФАЙЛ"),
    };
    tools::CommandLine line;
    const std::optional<tools::CommandLineEnd> end = line.parse(syntax, arguments);
    // An empty result means the line was read to its end. The message looks at the problem only
    // when there is one to read.
    QVERIFY2(!end, end ? qPrintable(end->problem) : "");
    QCOMPARE(line.isSet(QStringLiteral("limit")), limitSet);
    QCOMPARE(line.value(QStringLiteral("limit")), limit);
    QCOMPARE(line.isSet(QStringLiteral("answers")), answers);
    QCOMPARE(line.arguments(), read);
}

// Makes a main() without a GUI application. The .moc include after it is needed because the
// Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(ToolCommandLineTest)
#include "tst_toolcommandline.moc"
