// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_COMMANDLINEMESSAGES_H
#define KROSSVORD_COMMANDLINEMESSAGES_H

#include <QString>

// What every tool says about its command line, in Russian.
namespace krossvord::tools::message {

// %1 the tool.
inline const QString kUsage = QStringLiteral("Использование: %1");
inline const QString kOptionsPlaceholder = QStringLiteral("[ключи]");
inline const QString kOptionsTitle = QStringLiteral("Ключи:");
inline const QString kArgumentsTitle = QStringLiteral("Аргументы:");
inline const QString kExitCodesTitle = QStringLiteral("Коды выхода:");
inline const QString kHelpHelp = QStringLiteral("Показать эту справку.");
inline const QString kBadCommandLineMeaning = QStringLiteral("неверная командная строка");

// %1 the option as given.
inline const QString kUnknownOption = QStringLiteral("Неизвестный ключ «%1».");
// %1 the option, %2 the name of its value.
inline const QString kMissingValue = QStringLiteral("После ключа --%1 нужно значение %2.");
// %1 the option, %2 the argument as given.
inline const QString kUnexpectedValue = QStringLiteral("У ключа --%1 не бывает значения, а дано «%2».");
// %1 the first argument.
inline const QString kNoArguments = QStringLiteral("Лишний аргумент «%1»: программе нужны только ключи.");
// %1 the tool.
inline const QString kSeeHelp = QStringLiteral("Справка: %1 --help");

}  // namespace krossvord::tools::message

#endif
