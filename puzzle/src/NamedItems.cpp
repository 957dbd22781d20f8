// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/NamedItems.h"

#include <algorithm>

namespace krossvord::inline puzzle {

namespace {

// %1 how many more there are than are named.
const QString kAndMore = QStringLiteral("и ещё %1");

}  // namespace

QString namedAtMost(const QStringList &items, const QString &separator, qsizetype total)
{
    // A total below the number of items given is raised to it, so the count of unnamed items is
    // never negative.
    total = std::max(total, items.size());
    QString named = items.mid(0, kNamedAtMost).join(separator);
    const qsizetype namedCount = std::min(items.size(), kNamedAtMost);
    if (total > namedCount) {
        // Where the separator breaks lines, the count gets a line of its own. With 2 items named
        // of a total of 9, it says 7.
        const QString beforeCount = separator.contains(u'\n') ? QStringLiteral("\n") : QStringLiteral(" ");
        named += beforeCount + kAndMore.arg(total - namedCount);
    }
    return named;
}

QString namedStart(const QString &text)
{
    return text.size() <= kNamedTextLength ? text : text.first(kNamedTextLength) + QStringLiteral("…");
}

}  // namespace krossvord::puzzle
