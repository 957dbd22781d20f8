// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FakeDialogs.h"

namespace krossvord::test {

// Stores each call's texts for later checks; the two asking methods take their scripted answers
// from the front, so a test queues them in the order the prompts will come.
void FakeDialogs::showMessage(const QString &text, const QString &title)
{
    messages.append({text, title});
}

QString FakeDialogs::askPassword(const QString &title, const QString &prompt, const QString &prefilled)
{
    prompts.append({title, prompt, prefilled});
    return passwordAnswers.isEmpty() ? QString() : passwordAnswers.takeFirst();
}

bool FakeDialogs::askYesNo(const QString &text, const QString &title)
{
    // Kept in its own list, apart from messages.
    questions.append({text, title});
    return !yesNoAnswers.isEmpty() && yesNoAnswers.takeFirst();
}

}  // namespace krossvord::test
