// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_WINDOWSTYLE_H
#define KROSSVORD_WINDOWSTYLE_H

#include <QProxyStyle>

namespace krossvord::gui {

// The application's style, except that the buttons of dialogs carry no icons: a message box's
// OK is a plain button like every other of the program, and no icon theme is loaded for it.
class DialogButtonsWithoutIcons : public QProxyStyle {
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
};

// Puts DialogButtonsWithoutIcons over the application's current style. Call once, after the
// QApplication is created and before the first dialog.
void installWindowStyle();

}  // namespace krossvord::gui

#endif
