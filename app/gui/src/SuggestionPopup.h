#ifndef KROSSVORD_SUGGESTIONPOPUP_H
#define KROSSVORD_SUGGESTIONPOPUP_H

#include <QFrame>
#include <QString>

#include <vector>

class QListWidget;

namespace krossvord::app {

// The list of words for the cursor's slot, next to its cell: a heading with the count, then the
// words. Arrows, Page Up/Down and Home/End move in the list, a typed letter jumps to the next
// word that starts with it, Enter or a click takes the word, Esc (or a click elsewhere) closes
// the list. It closes itself after a choice and goes away when closed.
class SuggestionPopup : public QFrame {
    Q_OBJECT

public:
    SuggestionPopup(const QString &heading, const std::vector<QString> &lines, QWidget *parent);

    // Shows the list beside `cell` (in global coordinates), inside the screen, with the focus on
    // it: `below` the cell for an across slot, to its right for a down slot, so that the slot's
    // other cells stay in sight.
    void showBeside(const QRect &cell, bool below);

Q_SIGNALS:
    // Line `index` was taken; emitted once at most.
    void chosen(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void choose(int index);

    QListWidget *list_ = nullptr;
};

}  // namespace krossvord::app

#endif
