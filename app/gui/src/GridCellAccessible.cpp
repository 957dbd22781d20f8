// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridCellAccessible.h"

#include "gui/GridCellLabel.h"

#include <QAccessible>
#include <QApplication>
#include <QAccessibleWidget>
#include <QPointer>

namespace krossvord::gui {

namespace {

// The cell that holds the reader's focus; the focus is the application's, so one for all windows.
QPointer<QWidget> &readerFocus()
{
    static QPointer<QWidget> cell;
    return cell;
}

// A cell is read as its accessible name; it counts as focused while it holds the reader's focus.
class GridCellAccessible : public QAccessibleWidget {
public:
    explicit GridCellAccessible(GridCellLabel *cell) : QAccessibleWidget(cell, QAccessible::StaticText) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.focusable = true;
        state.focused = readerFocus() == widget();
        return state;
    }
};

QAccessibleInterface *gridCellAccessible(const QString &, QObject *object)
{
    if (auto *cell = qobject_cast<GridCellLabel *>(object))
        return new GridCellAccessible(cell);
    // Null leaves widgets other than grid cells to Qt's remaining factories.
    return nullptr;
}

// The cell's focused state changed.
void tellFocusedState(QWidget *cell)
{
    QAccessible::State changed;
    changed.focused = true;
    QAccessibleStateChangeEvent event(cell, changed);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

void installGridCellAccessibility()
{
    // Initialised on the first call only, which makes repeated calls harmless.
    static const bool installed = [] {
        QAccessible::installFactory(gridCellAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

void announceAsFocus(QWidget *cell)
{
    // The bridge tells that the focus left the object that held it before.
    readerFocus() = cell;
    QAccessibleEvent focus(cell, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

bool gridHoldsReaderFocus()
{
    return !readerFocus().isNull();
}

bool releaseReaderFocus()
{
    QPointer<QWidget> &held = readerFocus();
    if (!held)
        return false;
    QWidget *cell = held;
    held = nullptr;
    tellFocusedState(cell);
    return true;
}

void returnReaderFocus()
{
    if (!releaseReaderFocus())
        return;
    if (QWidget *focused = QApplication::focusWidget()) {
        QAccessibleEvent focus(focused, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

}  // namespace krossvord::gui
