// SPDX-License-Identifier: GPL-3.0-or-later
// The smallest Qt Widgets program to compare the start-up against: with --notice it shows a
// plain modal message box, as the program does first; without, an empty window of the
// program's size.
#include <QApplication>
#include <QMessageBox>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    if (QApplication::arguments().contains(QStringLiteral("--notice"))) {
        QMessageBox notice(QMessageBox::NoIcon, QStringLiteral("Notice"),
                           QStringLiteral("First line\nSecond line"), QMessageBox::Ok);
        return notice.exec();
    }
    QWidget window;
    window.setFixedSize(792, 600);
    window.show();
    return application.exec();
}
