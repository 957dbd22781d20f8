#include "PaletteButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace krossvord::app {

void PaletteButton::setChosen(bool chosen)
{
    if (chosen_ == chosen)
        return;
    chosen_ = chosen;
    update();
}

void PaletteButton::paintEvent(QPaintEvent *)
{
    // Drawn as QPushButton draws itself, but held down while chosen. The button's own down
    // state is left alone: it follows the mouse and the Space key.
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    if (chosen_) {
        option.state |= QStyle::State_Sunken;
        option.state &= ~QStyle::State_Raised;
    }
    painter.drawControl(QStyle::CE_PushButton, option);
}

}  // namespace krossvord::app
