// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_PUZZLE_NAMEDITEMS_H
#define KROSSVORD_PUZZLE_NAMEDITEMS_H

#include <QString>
#include <QStringList>

// How a message names words, clues or lines: few enough that its box fits on a screen.
namespace krossvord::inline puzzle {

// A message names at most this many; the rest are counted.
inline constexpr qsizetype kNamedAtMost = 20;
// A long text (a clue, a line of a file) is named by this many characters of its start.
inline constexpr qsizetype kNamedTextLength = 40;

// The first kNamedAtMost of `items` joined by `separator`, then «и ещё N» for the rest of
// `total` items (all of `items` when `total` is smaller): "КОТ, ДОМ и ещё 5". The count
// follows a list of lines on a line of its own. A caller that keeps only the first items of a
// long list gives their number in all as `total`.
QString namedAtMost(const QStringList &items, const QString &separator, qsizetype total = 0);

// The text, cut after kNamedTextLength characters with «…».
QString namedStart(const QString &text);

}  // namespace krossvord::puzzle

#endif
