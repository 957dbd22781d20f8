#ifndef KROSSVORD_CLUEBOX_H
#define KROSSVORD_CLUEBOX_H

#include <QLineEdit>

namespace krossvord::app {

// A clue box: a line edit that reports getting the focus, by mouse or by keyboard.
class ClueBox : public QLineEdit {
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

Q_SIGNALS:
    // Emitted after the box has taken the focus; a handler may move the focus on at once.
    void gotFocus();

protected:
    void focusInEvent(QFocusEvent *event) override;
};

}  // namespace krossvord::app

#endif
