/*
 * Builds a popup with a heading and, where there are words, a list, places it beside a cell and
 * reports the row taken. Enter, caught by the event filter, and a click both end in choose(),
 * which closes the popup and then emits the row. Without words list_ stays null and the frame
 * itself takes the focus and the keys. The popup deletes itself on closing, so it has to be
 * created with new.
 */
#include "SuggestionPopup.h"

#include "gui/Fonts.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace krossvord::app {

namespace {

constexpr int kVisibleLines = 12;

bool isEnter(const QKeyEvent *key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

}  // namespace

SuggestionPopup::SuggestionPopup(const QString &heading, const std::vector<QString> &lines, QWidget *parent)
    : QFrame(parent, Qt::Popup)
{
    setObjectName(QStringLiteral("suggestionPopup"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setFont(standardFont());

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto *title = new QLabel(heading, this);
    title->setObjectName(QStringLiteral("suggestionHeading"));
    layout->addWidget(title);
    if (lines.empty()) {
        setFocusPolicy(Qt::StrongFocus);
        return;
    }

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("suggestionList"));
    list_->setAccessibleName(heading);
    for (const QString &line : lines)
        list_->addItem(line);
    list_->setCurrentRow(0);
    list_->setUniformItemSizes(true);
    list_->setMinimumWidth(list_->sizeHintForColumn(0) + 2 * list_->frameWidth() + 24);
    // Row 0 exists here, as an empty list has returned above. With 5 words the box is 5 rows high;
    // with 40 it stops at 12 and the rest scrolls.
    list_->setFixedHeight(list_->sizeHintForRow(0) * std::min<int>(kVisibleLines, static_cast<int>(lines.size()))
                          + 2 * list_->frameWidth());
    // The list has the focus, so it gets the keys before the frame's keyPressEvent() could.
    list_->installEventFilter(this);
    layout->addWidget(list_);
    connect(list_, &QListWidget::clicked, this, [this](const QModelIndex &index) { choose(index.row()); });
}

void SuggestionPopup::showBeside(const QRect &cell, bool below)
{
    // The placing below needs width() and height() before the popup is shown, so the size must be
    // settled first.
    adjustSize();
    QPoint at = below ? cell.bottomLeft() + QPoint(0, 1) : cell.topRight() + QPoint(1, 0);
    if (const QScreen *screen = QGuiApplication::screenAt(cell.center())) {
        const QRect room = screen->availableGeometry();
        // Where there is no room on that side, the other side of the cell.
        if (below && at.y() + height() > room.bottom())
            at.setY(cell.top() - height() - 1);
        if (!below && at.x() + width() > room.right())
            at.setX(cell.left() - width() - 1);
        // std::clamp needs a lower bound no greater than the upper one; the inner max keeps that
        // for a popup larger than the screen, which then starts at the left or top edge. With room
        // from 0 to 1919 and a width of 300, x ends up between 0 and 1619.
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
            choose(list_->currentRow());
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            close();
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

void SuggestionPopup::choose(int index)
{
    // The popup is hidden once closed, so a second click or Enter before its deletion is dropped
    // here.
    if (index < 0 || !isVisible())
        return;
    // Closing only schedules the deletion, so the signal can still be emitted, and the receiver
    // runs with the popup already out of the way.
    close();
    Q_EMIT chosen(index);
}

}  // namespace krossvord::app
