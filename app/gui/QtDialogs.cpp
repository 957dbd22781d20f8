/*
 * Shows modal dialogs over the active window; each call blocks in exec() until the user closes the
 * dialog.
 */
#include "QtDialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

namespace krossvord::app {

void QtDialogs::showMessage(const QString &text, const QString &title)
{
    // Texts join their lines with LF CR; Qt would draw the CR as a second, empty line.
    QString shown = text;
    shown.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));

    QMessageBox box(QMessageBox::NoIcon, title, shown, QMessageBox::Ok, QApplication::activeWindow());
    // Without this Qt guesses the format, and a text that looks like markup would be rendered as
    // rich text.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

QString QtDialogs::askPassword(const QString &title, const QString &prompt, const QString &prefilled)
{
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextEchoMode(QLineEdit::Password);
    dialog.setTextValue(prefilled);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Отмена"));
    // Cancelling gives a null string. isEmpty() is also true after OK on an emptied field, so it
    // cannot tell the two apart.
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

}  // namespace krossvord::app
