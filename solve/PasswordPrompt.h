#ifndef KROSSVORD_PASSWORDPROMPT_H
#define KROSSVORD_PASSWORDPROMPT_H

#include <QString>

namespace krossvord::solve {

// The prompt that guards leaving guess mode; its entry field starts with kPasswordPrefilled.
inline const QString kPasswordTitle = QStringLiteral("Защита");
inline const QString kPasswordQuestion = QStringLiteral("Введите пароль составителя");
inline const QString kPasswordPrefilled = QStringLiteral("Пароль");

}  // namespace krossvord::solve

#endif
