// SPDX-License-Identifier: GPL-3.0-or-later
#include "TwoPuzzles.h"

#include "support/GridPicture.h"

namespace krossvord::test {

namespace {

// Turns a pattern of 'X' (a letter) and '.' into 15 full lines of capital letters that change
// from cell to cell, so that no two words of a puzzle read alike.
QStringList lettered(const QStringList &pattern, int shift)
{
    QStringList rows;
    for (int row = 0; row < pattern.size(); ++row) {
        QString line = pattern[row].leftJustified(kGridSide, u'.');
        for (int column = 0; column < line.size(); ++column) {
            if (line[column] == u'X')
                line[column] = QChar(u'А' + (row * 7 + column * 3 + shift) % 32);
        }
        rows.append(line);
    }
    return rows;
}

std::array<QString, kClueCount> numberedClues(const QString &pattern)
{
    std::array<QString, kClueCount> clues;
    for (int box = 0; box < kClueCount; ++box)
        clues[box] = pattern.arg(box + 1);
    return clues;
}

// 13 full rows of four words each, and 12 full columns: 52 across and 12 down words.
Puzzle makeFirst()
{
    QStringList pattern(13, QStringLiteral("XXX.XXX.XXX.XXX"));
    pattern << QString() << QString();
    return {lettered(pattern, 0), numberedClues(QStringLiteral("Вопрос %1 первого кроссворда"))};
}

// Seven rows of five two-letter words over ten columns (45 words), then six rows of one long
// word over thirteen columns (19 words).
Puzzle makeSecond()
{
    QStringList pattern(7, QStringLiteral("XX.XX.XX.XX.XX."));
    pattern << QString() << QString();
    pattern += QStringList(6, QStringLiteral("XXXXXXXXXXXXX.."));
    return {lettered(pattern, 5), numberedClues(QStringLiteral("Загадка №%1 — из второго, с ответом подлиннее"))};
}

}  // namespace

const Puzzle &firstPuzzle()
{
    static const Puzzle puzzle = makeFirst();
    return puzzle;
}

const Puzzle &secondPuzzle()
{
    static const Puzzle puzzle = makeSecond();
    return puzzle;
}

void putOnWindow(FormState &state, const Puzzle &puzzle)
{
    setGrid(state, puzzle.grid);
    state.txt = puzzle.clues;
}

}  // namespace krossvord::test
