// SPDX-License-Identifier: GPL-3.0-or-later
#include "ApplicationSetUp.h"

#include "gui/Fonts.h"
#include "gui/QtTranslation.h"
#include "gui/WindowStyle.h"

#include <QApplication>
#include <QProxyStyle>

namespace krossvord::test {

namespace {

// Gives a test application its font substitutions, window style and Qt translation, with a proxy
// style that reports icons on dialog buttons whatever the platform's style says.
class StyleWithDialogButtonIcons : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

}  // namespace

void setUpApplicationAsMainDoes()
{
    gui::installFontSubstitutions();
    // QApplication takes ownership of the style; with no base style passed, it proxies the
    // platform's own.
    QApplication::setStyle(new StyleWithDialogButtonIcons);
    gui::installWindowStyle();
    gui::installQtTranslation();
}

}  // namespace krossvord::test
