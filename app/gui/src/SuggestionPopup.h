// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_SUGGESTIONPOPUP_H
#define KROSSVORD_SUGGESTIONPOPUP_H

#include "compose/WordSuggestions.h"

#include <QFrame>
#include <QString>

#include <memory>
#include <vector>

class QAbstractItemModel;
class QLabel;
class QListView;

namespace krossvord::gui {

class SuggestionModel;

// A list next to a cell or a box: a heading, then the lines to choose from. Arrows, Page Up/Down
// and Home/End move in the list; Enter or a click takes the line, Esc (or a click elsewhere)
// closes the list. It closes itself after a choice and goes away when closed. For the words of
// the cursor's slot the heading counts them, every word that fits is there, and typed letters
// narrow the list to the words that begin with them, then those that hold them (Backspace takes
// the last one back); in a list of other lines a typed letter jumps to a line that starts with it.
class SuggestionPopup : public QFrame {
    Q_OBJECT

public:
    // The words of `list`; its heading alone while it is loading or empty.
    SuggestionPopup(std::shared_ptr<const compose::SuggestionList> list, QWidget *parent);
    // The lines given, under the heading (the heading alone for none).
    SuggestionPopup(const QString &heading, const std::vector<QString> &lines, QWidget *parent);

    // Shows the list beside `cell` (in global coordinates), inside the screen, with the focus on
    // it: `below` the cell for an across slot, to its right for a down slot, so that the slot's
    // other cells stay in sight.
    void showBeside(const QRect &cell, bool below);

Q_SIGNALS:
    // Entry `entry` was taken (an index into the word list's found.fitting, or into the lines);
    // emitted once at most.
    void chosen(int entry);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void setUp(const QString &heading);
    void addList(QAbstractItemModel *model, int textWidth, int rows);
    void narrow(const QString &typed);
    void showNarrowed();
    void chooseRow(int row);

    std::shared_ptr<const compose::SuggestionList> suggestions_;
    QString typed_;
    QLabel *heading_ = nullptr;
    QListView *list_ = nullptr;
    SuggestionModel *model_ = nullptr;
};

}  // namespace krossvord::gui

#endif
