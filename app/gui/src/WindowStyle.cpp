// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/WindowStyle.h"

#include <QApplication>

namespace krossvord::gui {

int DialogButtonsWithoutIcons::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                                         QStyleHintReturn *returnData) const
{
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void installWindowStyle()
{
    // The proxy takes the current style as its base and owns it from now on.
    QApplication::setStyle(new DialogButtonsWithoutIcons(QApplication::style()));
}

}  // namespace krossvord::gui
