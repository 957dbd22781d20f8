// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_MODALDIALOGANSWERER_H
#define KROSSVORD_MODALDIALOGANSWERER_H

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

namespace krossvord::test {

// What a modal dialog showed when it came up.
struct SeenDialog {
    QString kind;            // "QMessageBox", "QInputDialog", ...
    QString title;
    QString text;            // the message, or the prompt of a text input dialog
    QStringList buttons;     // captions of its buttons
    bool hasIcon = false;
    bool buttonsHaveIcons = false;  // any of its buttons carries an icon
    QString prefilled;       // text input dialog: the entry's text as it came up
    bool masked = false;     // text input dialog: the entry hides what is typed
    QStringList otherWindows;  // object names of the other top-level windows shown meanwhile
};

// Answers the real modal dialogs as a user would. While it lives it polls for the active modal
// widget, notes what it shows and gives it the next scripted answer. A dialog that comes when
// no answer is left is noted as unexpected and closed, so that a test never hangs on it; the
// test's cleanup() fails on it (takeUnexpected()).
class ModalDialogAnswerer : public QObject {
    Q_OBJECT

public:
    ModalDialogAnswerer();

    // Scripts the answer to the next dialog that is not answered yet.
    void pressOk();
    // Runs `look` while the next dialog is open, then presses its OK.
    void lookThenPressOk(std::function<void()> look);
    void pressCancel();
    // Presses the button with this caption, as in a question's "Да" or "Нет".
    void pressButtonCaptioned(const QString &caption);
    // Presses the dialog's tool bar button with this caption, as in the print preview's «Печать»;
    // the dialogs it opens take the next answers.
    void pressToolButtonCaptioned(const QString &caption);
    // Presses Enter in the dialog, where its focus is, as a user answering with the keyboard.
    // A dialog that stays open takes the next answer.
    void pressEnter();
    void closeFromTitleBar();
    // Selects the entry's text and types `text` over it, then presses OK.
    void typeAndPressOk(const QString &text);
    // A file dialog of Qt's own, or its print dialog: puts the path into its file name field and
    // presses Open (or «Печать»); a question it then asks takes the next answer.
    void chooseFile(const QString &path);

    // The dialogs seen so far, oldest first; takeSeen() also forgets them.
    const QList<SeenDialog> &seen() const { return seen_; }
    QList<SeenDialog> takeSeen();
    int unusedAnswers() const { return static_cast<int>(answers_.size()); }

    // The dialogs that no script answered, as "title: text", since the last call, from every
    // answerer of the test program; also forgets them.
    static QStringList takeUnexpected();

private:
    enum class Action { PressOk, PressCancel, PressCaptioned, PressToolButton, PressEnter, Close, TypeAndPressOk, ChooseFile };
    struct Answer {
        Action action;
        QString text;
        std::function<void()> look;
    };

    void answerActiveDialog();

    QTimer poll_;
    QList<Answer> answers_;
    QList<SeenDialog> seen_;
};

}  // namespace krossvord::test

#endif
