// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_DIALOGS_H
#define KROSSVORD_DIALOGS_H

#include <QString>

namespace krossvord::inline state {

// The program's modal dialogs. The window uses real Qt dialogs; logic tests use a scripted fake.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A modal message box with the text, the title, a single OK button and no icon.
    virtual void showMessage(const QString &text, const QString &title) = 0;

    // A modal text prompt whose entry field masks the typed characters.
    // Returns the typed text, or an empty string on Cancel or when the dialog is closed.
    virtual QString askPassword(const QString &title, const QString &prompt, const QString &prefilled) = 0;

    // A modal question with the text, the title and the buttons "Да" and "Нет", no icon; "Нет"
    // is the default, so Enter alone never says yes. True for "Да"; "Нет" and closing the box
    // give false.
    virtual bool askYesNo(const QString &text, const QString &title) = 0;
};

}  // namespace krossvord::state

#endif
