// SPDX-License-Identifier: GPL-3.0-or-later
// krossvord-password: sets the composer password. Only its hash goes into the settings file.

#include "PasswordToolMessages.h"
#include "storage/base/DataFolder.h"
#include "tools/common/CommandLine.h"
#include "tools/common/ToolSupport.h"

#include "settings/ComposerPassword.h"
#include "settings/PasswordMessages.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

using krossvord::tools::tell;

namespace {

// A UTF-16 character takes at most three bytes of UTF-8: a line longer than this holds more than
// the window's password box takes, and more of it is not kept.
constexpr std::size_t kLongestLine = 3 * krossvord::settings::kLongestPassword + 1;  // and a CR

// One line from standard input without its line end, cut after kLongestLine + 1 bytes; nothing
// when the input ends first.
std::optional<std::string> readLine()
{
    std::string line;
    bool ended = false;
    // get() returns an int, so a byte of 0xFF stays distinct from the end of input; kept in a
    // char, the two could look alike.
    for (int c = std::cin.get(); c != std::char_traits<char>::eof(); c = std::cin.get()) {
        if (c == '\n') {
            ended = true;
            break;
        }
        // The size is tested before the byte is added, so the line grows to kLongestLine + 1 bytes
        // and no further. Were the limit 10, the eleventh byte would be kept and the twelfth
        // dropped. The loop still reads on to the line end.
        if (line.size() <= kLongestLine)
            line.push_back(static_cast<char>(c));
    }
    // The input ended before any byte came. A bare Enter is a different case: it gives an empty
    // string, which main passes on to change().
    if (!ended && line.empty())
        return std::nullopt;
    // A CR before the line end would otherwise become part of the password. At kLongestLine + 1
    // bytes the line may have been cut, and its last byte may come from the middle, so it is left
    // alone.
    if (!line.empty() && line.back() == '\r' && line.size() <= kLongestLine)
        line.pop_back();
    return line;
}

// Echo stays off while the object lives, so a typed password never shows on the terminal.
class EchoOff {
public:
    EchoOff()
    {
        // When the terminal state cannot be read, active_ stays false and the destructor leaves
        // the terminal alone.
        if (tcgetattr(STDIN_FILENO, &saved_) != 0)
            return;
        termios quiet = saved_;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        // TCSAFLUSH throws away input that was not yet read, so keys typed while echo was still on
        // do not end up in the password.
        active_ = tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) == 0;
    }
    ~EchoOff()
    {
        if (active_)
            tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved_);
    }
    // A copy would restore the terminal a second time, perhaps while the other object still needs
    // echo off.
    EchoOff(const EchoOff &) = delete;
    EchoOff &operator=(const EchoOff &) = delete;

private:
    termios saved_{};
    bool active_ = false;
};

std::optional<std::string> askHidden(const QString &question)
{
    std::cerr << question.toStdString() << std::flush;
    std::optional<std::string> line;
    {
        // The inner block ends the object's life as soon as the line is read, so echo is back
        // before anything else is printed.
        const EchoOff echoOff;
        line = readLine();
    }
    // The Enter that was typed did not show with echo off, so the line is ended here.
    std::cerr << std::endl;
    return line;
}

std::optional<QString> decodeUtf8(const std::string &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    // The decoder's call gives a lazy result, and turning it into a QString does the work. With
    // auto here, hasError would be asked before any byte was decoded.
    QString text = decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("krossvord-password"));

    const QString fromStdin = QStringLiteral("stdin");
    const QString settingsFile = QStringLiteral("settings");
    const krossvord::tools::ToolSyntax syntax{
        .description = krossvord::tools::message::kPasswordToolDescription,
        .options = {{fromStdin, krossvord::tools::message::kStdinHelp},
                    {settingsFile, krossvord::tools::message::kSettingsHelp, QStringLiteral("ФАЙЛ")}},
        .exitCodes = {{0, krossvord::tools::message::kChangedMeaning},
                      {1, krossvord::tools::message::kNotChangedMeaning},
                      {krossvord::tools::kBadCommandLine, krossvord::tools::message::kBadCommandLineOrNoTerminalMeaning}},
    };
    krossvord::tools::CommandLine line;
    if (const std::optional<int> ended = line.read(syntax))
        return *ended;

    const QString settingsPath = line.isSet(settingsFile)
        ? line.value(settingsFile)
        : krossvord::storage::DataFolder{QCoreApplication::applicationDirPath()}.settingsPath();

    std::optional<std::string> typed;
    if (line.isSet(fromStdin)) {
        typed = readLine();
    } else if (isatty(STDIN_FILENO)) {
        // The second question follows even when the first got no answer. The comparison is then
        // skipped, and the test for a missing password below speaks instead. If only the second
        // answer is missing, the two count as different.
        typed = askHidden(krossvord::tools::message::kAskNewPassword);
        const std::optional<std::string> repeated = askHidden(krossvord::tools::message::kAskAgain);
        if (typed && typed != repeated) {
            tell(krossvord::tools::message::kPasswordsDiffer);
            return 1;
        }
    } else {
        tell(krossvord::tools::message::kNoTerminal);
        return krossvord::tools::kBadCommandLine;
    }

    if (!typed) {
        tell(krossvord::tools::message::kNoPasswordGiven);
        return 1;
    }
    // kLongestLine has one byte to spare for a CR, which is gone by now. With a longest password
    // of 10 it is 31: ten characters of three bytes pass with 30 bytes, and 31 bytes are refused.
    // Thirty Latin letters pass here too and go on to change().
    if (typed->size() >= kLongestLine) {
        tell(krossvord::settings::message::kPasswordTooLong.arg(krossvord::settings::kLongestPassword));
        return 1;
    }
    const std::optional<QString> password = decodeUtf8(*typed);
    if (!password) {
        tell(krossvord::tools::message::kPasswordNotUtf8);
        return 1;
    }

    if (const krossvord::MaybeError error = krossvord::settings::ComposerPassword(settingsPath).change(*password)) {
        tell(error->text);
        return 1;
    }
    krossvord::tools::report(krossvord::tools::message::kPasswordChanged);
    return 0;
}
