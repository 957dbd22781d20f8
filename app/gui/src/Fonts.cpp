// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/Fonts.h"

#include <QStringList>

namespace krossvord::gui {

namespace {

// These names serve both as substitution keys and as the families the fonts ask for, so the two
// uses must stay identical or the substitutes are not found.
const QString kSerif = QStringLiteral("Times New Roman");
const QString kSans = QStringLiteral("MS Sans Serif");

}  // namespace

void installFontSubstitutions()
{
    QFont::insertSubstitution(kSerif, QStringLiteral("Liberation Serif"));
    // Order matters: Qt tries the substitutes from first to last.
    QFont::insertSubstitutions(kSans, {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}

QFont cellFont()
{
    QFont font(kSerif);
    font.setPointSizeF(18.0);
    font.setWeight(QFont::Bold);
    font.setItalic(true);
    return font;
}

QFont numberFont()
{
    QFont font(kSans);
    // The fractional size needs setPointSizeF(), since setPointSize() takes an int and would cut
    // 8.25 to 8.
    font.setPointSizeF(8.25);
    font.setWeight(QFont::Bold);
    return font;
}

QFont standardFont()
{
    QFont font(kSans);
    font.setPointSizeF(8.25);
    return font;
}

}  // namespace krossvord::gui
