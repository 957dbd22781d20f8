// SPDX-License-Identifier: GPL-3.0-or-later
#include "SuggestionPopup.h"

#include "gui/Fonts.h"
#include "puzzle/Alphabet.h"

#include <QAbstractListModel>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QScreen>
#include <QStringListModel>
#include <QVBoxLayout>

#include <algorithm>

namespace krossvord::gui {

// The rows of the list: the entries that hold what was typed, each line made only when a row is
// drawn, so that a list of a quarter of a million words opens at once.
class SuggestionModel : public QAbstractListModel {
public:
    // Runs a pop-up list of words or of plain text lines. For words, the model holds indexes into
    // a suggestion list it refers to but does not own; the popup's `suggestions_` keeps that list
    // alive while the popup is open. Typing swaps the indexes through `narrow`, and `showNarrowed`
    // then renews the heading and the current row. Enter and clicks meet in `chooseRow`, which
    // closes the popup before it tells the entry.
    SuggestionModel(const compose::SuggestionList &list, QObject *parent) : QAbstractListModel(parent), list_(list)
    {
    }

    void setEntries(std::vector<int> entries)
    {
        // A reset makes the view forget its current row, which is why `showNarrowed` sets one
        // again after each change.
        beginResetModel();
        entries_ = std::move(entries);
        endResetModel();
    }

    // The row is not checked here; `chooseRow` checks the range before it asks.
    int entry(int row) const { return entries_[static_cast<std::size_t>(row)]; }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(entries_.size());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
            return {};
        return compose::suggestionLine(list_, entry(index.row()));
    }

private:
    const compose::SuggestionList &list_;
    std::vector<int> entries_;
};

namespace {

constexpr int kVisibleLines = 12;
// As wide as the longest line can be: fifteen wide letters, their count, columns and the own mark.
const QString kWidestLine = QStringLiteral("ЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩ, 15 букв, столбцы 10–15 (свой)");

bool isEnter(const QKeyEvent *key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

}  // namespace

SuggestionPopup::SuggestionPopup(std::shared_ptr<const compose::SuggestionList> list, QWidget *parent)
    : QFrame(parent, Qt::Popup), suggestions_(std::move(list))
{
    const int total = static_cast<int>(suggestions_->found.fitting.size());
    setUp(compose::suggestionHeading(*suggestions_, total, {}));
    // With nothing to offer, `list_` and `model_` stay null: `showBeside` then focuses the popup
    // itself, and `keyPressEvent` handles its keys.
    if (total == 0)
        return;
    model_ = new SuggestionModel(*suggestions_, this);
    // The rows must be in before `addList`, which measures row 0 to set the height.
    model_->setEntries(compose::entriesHolding(*suggestions_, {}));
    addList(model_, fontMetrics().horizontalAdvance(kWidestLine), total);
    showNarrowed();
}

SuggestionPopup::SuggestionPopup(const QString &heading, const std::vector<QString> &lines, QWidget *parent)
    : QFrame(parent, Qt::Popup)
{
    setUp(heading);
    if (lines.empty())
        return;
    // A local model, so `model_` stays null. That marks a list of plain lines: the row itself is
    // the entry, and letters are left to the view's own search.
    auto *model = new QStringListModel(QStringList(lines.begin(), lines.end()), this);
    int widest = 0;
    for (const QString &line : lines)
        widest = std::max(widest, fontMetrics().horizontalAdvance(line));
    // A clue may be 32,767 characters long: the list cuts it with «…» rather than leave the screen.
    widest = std::min(widest, screen()->availableGeometry().width() / 2);
    addList(model, widest, static_cast<int>(lines.size()));
    list_->setAccessibleName(heading);
    list_->setCurrentIndex(model->index(0));
}

void SuggestionPopup::setUp(const QString &heading)
{
    setObjectName(QStringLiteral("suggestionPopup"));
    // `close()` hides the popup at once and deletes it later from the event loop, so whoever opens
    // it need not delete it.
    setAttribute(Qt::WA_DeleteOnClose);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setFont(standardFont());
    setFocusPolicy(Qt::StrongFocus);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    heading_ = new QLabel(heading, this);
    heading_->setObjectName(QStringLiteral("suggestionHeading"));
    layout->addWidget(heading_);
}

void SuggestionPopup::addList(QAbstractItemModel *model, int textWidth, int rows)
{
    list_ = new QListView(this);
    list_->setObjectName(QStringLiteral("suggestionList"));
    list_->setModel(model);
    // Lets the view measure one row for all of them, instead of having the model make every line.
    list_->setUniformItemSizes(true);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setFixedWidth(textWidth + 2 * list_->frameWidth() + 24);
    // Five lines give a list five rows high, three hundred give twelve rows and scrolling. The
    // height is fixed here once, so narrowing does not shrink the list.
    list_->setFixedHeight(list_->sizeHintForRow(0) * std::min(kVisibleLines, rows) + 2 * list_->frameWidth());
    list_->installEventFilter(this);
    layout()->addWidget(list_);
    connect(list_, &QListView::clicked, this, [this](const QModelIndex &index) { chooseRow(index.row()); });
}

void SuggestionPopup::narrow(const QString &typed)
{
    typed_ = typed;
    model_->setEntries(compose::entriesHolding(*suggestions_, typed_));
    showNarrowed();
}

void SuggestionPopup::showNarrowed()
{
    const int shown = model_->rowCount();
    heading_->setText(compose::suggestionHeading(*suggestions_, shown, typed_));
    list_->setAccessibleName(heading_->text());
    // With no rows left there is no current index; Enter then passes row -1, which `chooseRow`
    // turns away. The popup stays open so that Backspace can widen the list again.
    if (shown > 0)
        list_->setCurrentIndex(model_->index(0));
}

void SuggestionPopup::showBeside(const QRect &cell, bool below)
{
    adjustSize();
    // `QRect::bottom()` and `right()` name the last pixel inside, hence the extra 1: a cell with
    // top 100 and height 20 has bottom 119, and the list starts at 120.
    QPoint at = below ? cell.bottomLeft() + QPoint(0, 1) : cell.topRight() + QPoint(1, 0);
    if (const QScreen *screen = QGuiApplication::screenAt(cell.center())) {
        const QRect room = screen->availableGeometry();
        // Where there is no room on that side, the other side of the cell.
        if (below && at.y() + height() > room.bottom())
            at.setY(cell.top() - height() - 1);
        if (!below && at.x() + width() > room.right())
            at.setX(cell.left() - width() - 1);
        // The inner `max` keeps the upper bound from falling under the lower one, which
        // `std::clamp` does not allow. In a room from 0 to 799 a list 900 wide would give -101;
        // the bound becomes 0 and the list starts at the left edge.
        at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() - width())));
        at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() - height())));
    }
    move(at);
    show();
    if (list_)
        list_->setFocus(Qt::PopupFocusReason);
    else
        setFocus(Qt::PopupFocusReason);
}

bool SuggestionPopup::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (isEnter(key)) {
            chooseRow(list_->currentIndex().row());
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            close();
            return true;
        }
        // Typed letters narrow a list of words here, before the view's own search would jump in it.
        if (!model_)
            return QFrame::eventFilter(watched, event);
        // Taken even when nothing has been typed, so that the key does not go on to the view.
        if (key->key() == Qt::Key_Backspace) {
            if (!typed_.isEmpty())
                narrow(typed_.chopped(1));
            return true;
        }
        if (const std::optional<QChar> letter = russianCapital(key->text()); letter && !(key->modifiers() & Qt::ControlModifier)) {
            narrow(typed_ + *letter);
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void SuggestionPopup::keyPressEvent(QKeyEvent *event)
{
    // Without words the list says so; Esc and Enter both close it.
    if (event->key() == Qt::Key_Escape || isEnter(event))
        close();
    else
        QFrame::keyPressEvent(event);
}

void SuggestionPopup::chooseRow(int row)
{
    // A closed popup lives on until the event loop deletes it. The visibility test drops a second
    // Enter or click in that time, so one popup makes one choice.
    if (row < 0 || row >= list_->model()->rowCount() || !isVisible())
        return;
    const int entry = model_ ? model_->entry(row) : row;
    close();
    Q_EMIT chosen(entry);
}

}  // namespace krossvord::gui
