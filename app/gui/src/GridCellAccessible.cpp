/*
 * Gives grid cells an accessible interface whose focused state follows the cell's cursor flag
 * instead of Qt's keyboard focus. A factory creates it for GridCellLabel objects, and a separate
 * call sends the focus event. The flag is read when a tool asks for the state, so show the cursor
 * on a cell before announcing it.
 */
#include "GridCellAccessible.h"

#include "gui/GridCellLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace krossvord::app {

namespace {

// A cell is read as the text it shows; it counts as focused while the cursor stands on it.
class GridCellAccessible : public QAccessibleWidget {
public:
    explicit GridCellAccessible(GridCellLabel *cell) : QAccessibleWidget(cell, QAccessible::StaticText) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // Set for each cell, since a state that is focused but not focusable would contradict
        // itself.
        state.focusable = true;
        state.focused = static_cast<const GridCellLabel *>(widget())->isCursorShown();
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
    QAccessibleEvent focus(cell, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

}  // namespace krossvord::app
