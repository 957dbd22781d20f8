// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_PUZZLE_ALPHABET_H
#define KROSSVORD_PUZZLE_ALPHABET_H

#include <QChar>
#include <QString>

#include <optional>

// The Russian alphabet of the grid: 33 capitals, Й and Ё letters of their own.
namespace krossvord::inline puzzle {

inline constexpr int kAlphabetSize = 33;

// Text as one composed form (Unicode NFC): И + breve is Й, Е + diaeresis is Ё. Every text that
// comes from outside (a file, a paste, a command line) goes through here before it is compared,
// checked or stored, so that a letter written either way is the same letter.
QString composed(const QString &text);

bool isRussianCapital(QChar c);
bool isRussianLowerCase(QChar c);

// The capital of one Russian letter, lower case raised; none for any other character.
std::optional<QChar> russianCapital(QChar c);

// The capital of a text that is one Russian letter once composed; none for anything else.
std::optional<QChar> russianCapital(const QString &text);

// A word of Russian letters in capitals (composed, lower case raised); none when any character
// is not a Russian letter or the text is empty.
std::optional<QString> russianWord(const QString &text);

// The letter's place in the alphabet, А = 0 … Я = 32 (Ё after Е); the capital must be Russian.
int alphabetIndex(QChar capital);
QChar alphabetLetter(int index);

}  // namespace krossvord::puzzle

#endif
