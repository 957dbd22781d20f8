// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/QtDialogs.h"

#include "PasswordAccessibility.h"
#include "state/AppMessages.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <utility>

namespace krossvord::gui {

// Opens modal message, yes/no and password boxes over the active window. Each of them first runs
// the function stored here, if there is one, so that the window behind is up to date while the box
// blocks its caller.
void QtDialogs::setBeforeOpening(std::function<void()> bringWindowUpToDate)
{
    bringWindowUpToDate_ = std::move(bringWindowUpToDate);
}

void QtDialogs::beforeOpening() const
{
    if (bringWindowUpToDate_)
        bringWindowUpToDate_();
}

void QtDialogs::showMessage(const QString &text, const QString &title)
{
    beforeOpening();
    // Texts join their lines with LF CR; Qt would draw the CR as a second, empty line.
    QString shown = text;
    shown.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));

    QMessageBox box(QMessageBox::NoIcon, title, shown, QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool QtDialogs::askYesNo(const QString &text, const QString &title)
{
    beforeOpening();
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::NoButton, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    QPushButton *yes = box.addButton(message::kYesButton, QMessageBox::YesRole);
    // No is the default, so Enter on the freshly opened box does not answer Yes.
    box.setDefaultButton(box.addButton(message::kNoButton, QMessageBox::NoRole));
    box.exec();
    // Esc or closing the box leaves a button other than `yes` as the clicked one, and so counts as
    // No.
    return box.clickedButton() == yes;
}

QString QtDialogs::askPassword(const QString &title, const QString &prompt, const QString &prefilled)
{
    beforeOpening();
    // Must come before the field gets its text, or the prefilled characters could be sent out
    // unmasked.
    maskPasswordTextEvents();
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextEchoMode(QLineEdit::Password);
    dialog.setTextValue(prefilled);
    dialog.setOkButtonText(message::kOkButton);
    dialog.setCancelButtonText(message::kCancelButton);
    // A cancelled dialog and an accepted empty field both give a string whose `isEmpty()` is true.
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

}  // namespace krossvord::gui
