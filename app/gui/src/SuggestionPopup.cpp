#include "SuggestionPopup.h"

#include "gui/Fonts.h"
#include "puzzle/Alphabet.h"

#include <QAbstractListModel>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace krossvord::app {

// The rows of the list: the entries that hold what was typed, each line made only when a row is
// drawn, so that a list of a quarter of a million words opens at once.
class SuggestionModel : public QAbstractListModel {
public:
    SuggestionModel(const compose::SuggestionList &list, QObject *parent) : QAbstractListModel(parent), list_(list)
    {
    }

    void setEntries(std::vector<int> entries)
    {
        beginResetModel();
        entries_ = std::move(entries);
        endResetModel();
    }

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
    setObjectName(QStringLiteral("suggestionPopup"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setFont(standardFont());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    const int total = static_cast<int>(suggestions_->found.fitting.size());
    heading_ = new QLabel(compose::suggestionHeading(*suggestions_, total, {}), this);
    heading_->setObjectName(QStringLiteral("suggestionHeading"));
    layout->addWidget(heading_);
    if (total == 0) {
        setFocusPolicy(Qt::StrongFocus);
        return;
    }

    model_ = new SuggestionModel(*suggestions_, this);
    list_ = new QListView(this);
    list_->setObjectName(QStringLiteral("suggestionList"));
    list_->setModel(model_);
    list_->setUniformItemSizes(true);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    narrow({});
    const int rowHeight = list_->sizeHintForRow(0);
    list_->setFixedWidth(list_->fontMetrics().horizontalAdvance(kWidestLine) + 2 * list_->frameWidth() + 24);
    list_->setFixedHeight(rowHeight * std::min(kVisibleLines, total) + 2 * list_->frameWidth());
    list_->installEventFilter(this);
    layout->addWidget(list_);
    connect(list_, &QListView::clicked, this, [this](const QModelIndex &index) { chooseRow(index.row()); });
}

void SuggestionPopup::narrow(const QString &typed)
{
    typed_ = typed;
    std::vector<int> entries = compose::entriesHolding(*suggestions_, typed_);
    const int shown = static_cast<int>(entries.size());
    model_->setEntries(std::move(entries));
    heading_->setText(compose::suggestionHeading(*suggestions_, shown, typed_));
    list_->setAccessibleName(heading_->text());
    if (shown > 0)
        list_->setCurrentIndex(model_->index(0));
}

void SuggestionPopup::showBeside(const QRect &cell, bool below)
{
    adjustSize();
    QPoint at = below ? cell.bottomLeft() + QPoint(0, 1) : cell.topRight() + QPoint(1, 0);
    if (const QScreen *screen = QGuiApplication::screenAt(cell.center())) {
        const QRect room = screen->availableGeometry();
        // Where there is no room on that side, the other side of the cell.
        if (below && at.y() + height() > room.bottom())
            at.setY(cell.top() - height() - 1);
        if (!below && at.x() + width() > room.right())
            at.setX(cell.left() - width() - 1);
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
        // Typed letters narrow the list here, before the view's own search would jump in it.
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
    if (row < 0 || row >= model_->rowCount() || !isVisible())
        return;
    const int entry = model_->entry(row);
    close();
    Q_EMIT chosen(entry);
}

}  // namespace krossvord::app
