// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_FAKEDIALOGS_H
#define KROSSVORD_FAKEDIALOGS_H

#include "state/Dialogs.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace krossvord::test {

// Records every message and answers password prompts from a script, for logic tests.
class FakeDialogs : public Dialogs {
public:
    struct Message {
        QString text;
        QString title;
    };
    struct Prompt {
        QString title;
        QString prompt;
        QString prefilled;
    };

    void showMessage(const QString &text, const QString &title) override;
    // Takes the next scripted answer; an unscripted prompt answers like Cancel.
    QString askPassword(const QString &title, const QString &prompt, const QString &prefilled) override;
    // Records the question as a message and takes the next scripted answer; unscripted: "Нет".
    bool askYesNo(const QString &text, const QString &title) override;

    QList<Message> messages;
    QList<Prompt> prompts;
    QStringList passwordAnswers;
    QList<bool> yesNoAnswers;
    QList<Message> questions;
};

}  // namespace krossvord::test

#endif
