// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_CLUEBOX_H
#define KROSSVORD_CLUEBOX_H

#include "state/KeyCommands.h"

#include <QLineEdit>

#include <functional>

namespace krossvord::gui {

// A clue box: a line edit that reports getting the focus, by mouse or by keyboard, and whose
// edits come out composed, as every text from outside: a pasted И + breve stands as Й.
class ClueBox : public QLineEdit {
    Q_OBJECT

public:
    explicit ClueBox(QWidget *parent = nullptr);

    // Each key pressed in the box goes to `handler` first; the key is the box's own when it returns
    // false.
    void setKeyHandler(std::function<bool(const GridKey &)> handler) { keyHandler_ = std::move(handler); }

    // Puts `clue` in place of the box's text as one edit of its own, which the box's undo takes
    // back.
    void replaceByClue(const QString &clue);

Q_SIGNALS:
    // Emitted after the box has taken the focus; a handler may move the focus on at once.
    void gotFocus();
    // The user changed the text (typing, pasting, dropping, undoing); `text` is the box's text
    // after its composing.
    void clueEdited(const QString &text);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void composeEdit(const QString &text);

    std::function<bool(const GridKey &)> keyHandler_;
};

}  // namespace krossvord::gui

#endif
