// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_SPOKENTEXTS_H
#define KROSSVORD_SPOKENTEXTS_H

#include "state/FormState.h"
#include "state/ShownWords.h"

#include <QString>

// What a screen reader is told about the grid, in Russian; rows, columns and numbers count from 1.
// Only what the screen shows is told: in guess mode the letters are the solver's, never answers.
namespace krossvord::inline state {

// A count with its noun in the form Russian gives that number: "1 буква", "3 буквы", "5 букв",
// "11 букв", "21 буква".
QString countWithNoun(int count, const QString &one, const QString &few, const QString &many);

// Any cell's place and letter: "Клетка: строка 1, столбец 2, буква К" or "…, пусто".
QString spokenCellPlace(int cell, const QString &caption);

// A word, its letters as they stand: "1 по горизонтали, 3 буквы: Мурлыка; заполнено: К, пусто, Т".
QString spokenWord(const FormState &state, const ShownWord &word);

// "Направление: по вертикали".
QString spokenDirection(Direction direction);

// What the keyboard cursor's cell says.
struct CellSpeech {
    QString name;
    QString description;
    friend bool operator==(const CellSpeech &, const CellSpeech &) = default;
};

// The cursor on cell `cell` (0..224): the name gives its place and letter, then its word along
// the typing direction, or the other direction's word where it is in none; the description gives
// the crossing word. With `tellDirection` the name opens with the typing direction.
CellSpeech cursorCellSpeech(const FormState &state, int cell, bool tellDirection);

// A message: its title and text.
struct SpokenMessage {
    QString title;
    QString text;
};

// Every clue along `direction`, a line a word, with its number and length.
SpokenMessage spokenClueList(const FormState &state, Direction direction);

// How many of the shown cells hold a letter and how many are empty; no letter is named.
SpokenMessage spokenFillCount(const FormState &state);

}  // namespace krossvord::state

#endif
