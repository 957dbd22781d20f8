// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModalDialogAnswerer.h"

#include "KeyboardInput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <utility>

namespace krossvord::test {

namespace {

// Outlives the answerer of a test function, so that the test's cleanup() can still see it.
QStringList &unexpectedDialogs()
{
    static QStringList dialogs;
    return dialogs;
}

// Called before the answer is given, so it records the dialog untouched. The text stays empty for
// a dialog that is neither a message box nor an input dialog.
SeenDialog describe(QWidget *dialog)
{
    SeenDialog seen;
    // The meta-object gives the run-time class, even though the dialog is held as a plain QWidget.
    seen.kind = QString::fromLatin1(dialog->metaObject()->className());
    seen.title = dialog->windowTitle();
    if (const auto *box = dialog->findChild<QDialogButtonBox *>()) {
        for (const QAbstractButton *button : box->buttons()) {
            seen.buttons.append(button->text());
            seen.buttonsHaveIcons = seen.buttonsHaveIcons || !button->icon().isNull();
        }
    }
    if (const auto *message = qobject_cast<QMessageBox *>(dialog)) {
        seen.text = message->text();
        // Both are asked because a message box given its own pixmap reports NoIcon as its standard
        // icon.
        seen.hasIcon = message->icon() != QMessageBox::NoIcon || !message->iconPixmap().isNull();
    }
    if (const auto *input = qobject_cast<QInputDialog *>(dialog)) {
        seen.text = input->labelText();
        seen.prefilled = input->textValue();
        seen.masked = input->textEchoMode() == QLineEdit::Password;
    }
    for (const QWidget *window : QApplication::topLevelWidgets()) {
        if (window != dialog && window->isVisible())
            seen.otherWindows.append(window->objectName());
    }
    return seen;
}

// Without a button box, or without this standard button in it, the dialog is closed instead, so a
// press that cannot be made does not leave the test waiting.
void pressButton(QWidget *dialog, QDialogButtonBox::StandardButton which)
{
    const auto *box = dialog->findChild<QDialogButtonBox *>();
    QAbstractButton *button = box ? box->button(which) : nullptr;
    if (button)
        QTest::mouseClick(button, Qt::LeftButton);
    else
        dialog->close();
}

// A press that comes once the answer is given, from the dialog's own event loop, so that a dialog
// it opens in its turn (a question, a file dialog) is answered by the next answer.
void pressAfterAnswering(QAbstractButton *button)
{
    // Qt does not fire a timer again while its timeout is still being handled. A dialog opened by
    // a direct click would run inside answerActiveDialog() and never be polled; the queued click
    // runs after that has returned. The button is also the call's context, so the click is dropped
    // if the button is destroyed first.
    QMetaObject::invokeMethod(
        button, [button] { QTest::mouseClick(button, Qt::LeftButton); }, Qt::QueuedConnection);
}

// The path goes into the file name field whole: typed key by key, the field's completer takes
// over the keys after the first folder. The Open button (the print dialog's «Печать») then
// accepts it as the user's press; printing over a file asks first.
void chooseFileIn(QWidget *dialog, const QString &path)
{
    // The field is looked for under two object names, since the file dialog and the print dialog
    // do not share one.
    auto *entry = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (!entry)
        entry = dialog->findChild<QLineEdit *>(QStringLiteral("filename"));
    const auto *box = dialog->findChild<QDialogButtonBox *>();
    // Open is preferred, and OK is taken only when the box has no Open button.
    QAbstractButton *accept = box ? box->button(QDialogButtonBox::Open) : nullptr;
    if (box && !accept)
        accept = box->button(QDialogButtonBox::Ok);
    // Both the field and the button are needed; with either missing, the dialog is closed and no
    // path is entered.
    if (!entry || !accept) {
        dialog->close();
        return;
    }
    entry->setFocus();
    entry->setText(path);
    pressAfterAnswering(accept);
}

// The caption must match exactly, including any mnemonic ampersand: "Да" does not find "&Да". The
// first match is pressed, and the dialog is closed when there is none.
void pressCaptioned(QWidget *dialog, const QString &caption)
{
    for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
        if (button->text() == caption) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    dialog->close();
}

// Like pressCaptioned(), but only tool buttons count and the click is queued, because such a
// button may open a further dialog.
void pressToolButtonIn(QWidget *dialog, const QString &caption)
{
    for (QToolButton *button : dialog->findChildren<QToolButton *>()) {
        if (button->text() == caption) {
            pressAfterAnswering(button);
            return;
        }
    }
    dialog->close();
}

void pressEnterIn(QWidget *dialog)
{
    QWidget *focus = QApplication::focusWidget();
    // The key goes to the focused control only if that control belongs to this dialog; otherwise
    // the dialog itself gets it, so Enter cannot land in another window.
    QTest::keyClick(focus && focus->window() == dialog ? focus : dialog, Qt::Key_Return);
}

}  // namespace

ModalDialogAnswerer::ModalDialogAnswerer()
{
    // The timer also fires inside the event loop a modal dialog runs, which is how a dialog gets
    // answered while the code that opened it is still blocked.
    poll_.setInterval(10);
    connect(&poll_, &QTimer::timeout, this, &ModalDialogAnswerer::answerActiveDialog);
    poll_.start();
}

void ModalDialogAnswerer::pressOk()
{
    answers_.append({Action::PressOk, {}, {}});
}

void ModalDialogAnswerer::lookThenPressOk(std::function<void()> look)
{
    answers_.append({Action::PressOk, {}, std::move(look)});
}

void ModalDialogAnswerer::pressCancel()
{
    answers_.append({Action::PressCancel, {}, {}});
}

void ModalDialogAnswerer::pressButtonCaptioned(const QString &caption)
{
    answers_.append({Action::PressCaptioned, caption, {}});
}

void ModalDialogAnswerer::pressToolButtonCaptioned(const QString &caption)
{
    answers_.append({Action::PressToolButton, caption, {}});
}

void ModalDialogAnswerer::pressEnter()
{
    answers_.append({Action::PressEnter, {}, {}});
}

void ModalDialogAnswerer::closeFromTitleBar()
{
    answers_.append({Action::Close, {}, {}});
}

void ModalDialogAnswerer::chooseFile(const QString &path)
{
    answers_.append({Action::ChooseFile, path, {}});
}

void ModalDialogAnswerer::typeAndPressOk(const QString &text)
{
    answers_.append({Action::TypeAndPressOk, text, {}});
}

QList<SeenDialog> ModalDialogAnswerer::takeSeen()
{
    // The exchange hands over the notes and leaves an empty list, so the next call returns only
    // dialogs seen after this one.
    return std::exchange(seen_, {});
}

QStringList ModalDialogAnswerer::takeUnexpected()
{
    return std::exchange(unexpectedDialogs(), {});
}

// Handles at most one dialog and one answer per tick, in a fixed order: describe, take the answer,
// look, act.
void ModalDialogAnswerer::answerActiveDialog()
{
    // Without a modal dialog the script is left alone, so answers can be queued long before they
    // are needed.
    QWidget *dialog = QApplication::activeModalWidget();
    if (!dialog)
        return;
    // A dialog still open at the next tick is noted again and takes another answer, so one dialog
    // can appear twice in the list.
    seen_.append(describe(dialog));
    if (answers_.isEmpty())
        unexpectedDialogs().append(seen_.last().title + QStringLiteral(": ") + seen_.last().text);
    // The answer is copied and leaves the script before it is acted on. With an empty script the
    // dialog is closed, after having been noted as unexpected above.
    const Answer answer = answers_.isEmpty() ? Answer{Action::Close, {}, {}} : answers_.takeFirst();
    // Runs while the dialog is still open and active, so the callback can inspect it.
    if (answer.look)
        answer.look();
    switch (answer.action) {
    case Action::PressOk:
        pressButton(dialog, QDialogButtonBox::Ok);
        break;
    case Action::PressCancel:
        pressButton(dialog, QDialogButtonBox::Cancel);
        break;
    case Action::PressCaptioned:
        pressCaptioned(dialog, answer.text);
        break;
    case Action::PressToolButton:
        pressToolButtonIn(dialog, answer.text);
        break;
    case Action::PressEnter:
        pressEnterIn(dialog);
        break;
    case Action::Close:
        dialog->close();
        break;
    case Action::TypeAndPressOk:
        if (auto *entry = dialog->findChild<QLineEdit *>()) {
            entry->setFocus();
            // Select all and Backspace clear the prefilled text first; otherwise typing "new" into
            // a field holding "old" could give "oldnew". A dialog without an entry just gets its
            // OK.
            QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(entry, Qt::Key_Backspace);
            typeText(entry, answer.text);
        }
        pressButton(dialog, QDialogButtonBox::Ok);
        break;
    case Action::ChooseFile:
        chooseFileIn(dialog, answer.text);
        break;
    }
}

}  // namespace krossvord::test
