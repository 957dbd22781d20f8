#ifndef KROSSVORD_SUGGESTIONPOPUP_H
#define KROSSVORD_SUGGESTIONPOPUP_H

#include "compose/WordSuggestions.h"

#include <QFrame>
#include <QString>

#include <memory>
#include <vector>

class QLabel;
class QListView;

namespace krossvord::app {

class SuggestionModel;

// The list of words for the cursor's slot, next to its cell: a heading with the count, then every
// word that fits. Arrows, Page Up/Down and Home/End move in the list; typed letters narrow it to
// the words that begin with them, then those that hold them, and Backspace takes the last one
// back; Enter or a click takes the word, Esc (or a click elsewhere) closes the list. It closes
// itself after a choice and goes away when closed.
class SuggestionPopup : public QFrame {
    Q_OBJECT

public:
    // The words of `list`; its heading alone while it is loading or empty.
    SuggestionPopup(std::shared_ptr<const compose::SuggestionList> list, QWidget *parent);

    // Shows the list beside `cell` (in global coordinates), inside the screen, with the focus on
    // it: `below` the cell for an across slot, to its right for a down slot, so that the slot's
    // other cells stay in sight.
    void showBeside(const QRect &cell, bool below);

Q_SIGNALS:
    // Entry `entry` of the list (an index into its found.fitting) was taken; emitted once at most.
    void chosen(int entry);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void narrow(const QString &typed);
    void chooseRow(int row);

    std::shared_ptr<const compose::SuggestionList> suggestions_;
    QString typed_;
    QLabel *heading_ = nullptr;
    QListView *list_ = nullptr;
    SuggestionModel *model_ = nullptr;
};

}  // namespace krossvord::app

#endif
