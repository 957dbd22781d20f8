// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/Alphabet.h"

namespace krossvord::inline puzzle {

namespace {

// The order of the letters is the numbering that alphabetIndex() computes without this table, so
// the two must change together. The extra element holds the terminating null.
constexpr char16_t kAlphabet[kAlphabetSize + 1] = u"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";

}  // namespace

QString composed(const QString &text)
{
    // Form C joins Е and a combining diaeresis into the single character Ё, so a decomposed letter
    // passes the length test in russianCapital() and the letter tests in russianWord().
    return text.normalized(QString::NormalizationForm_C);
}

bool isRussianCapital(QChar c)
{
    const char16_t u = c.unicode();
    // Ё is U+0401, outside the run А to Я (U+0410 to U+042F), and needs its own test.
    return (u >= u'А' && u <= u'Я') || u == u'Ё';
}

bool isRussianLowerCase(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'а' && u <= u'я') || u == u'ё';
}

std::optional<QChar> russianCapital(QChar c)
{
    const char16_t u = c.unicode();
    if (isRussianCapital(c))
        return c;
    // Tested before the subtraction below, which would turn ё (U+0451) into б (U+0431).
    if (u == u'ё')
        return QChar(u'Ё');
    if (isRussianLowerCase(c))
        return QChar(char16_t(u - (u'а' - u'А')));
    return std::nullopt;
}

std::optional<QChar> russianCapital(const QString &text)
{
    const QString letter = composed(text);
    if (letter.size() != 1)
        return std::nullopt;
    return russianCapital(letter.front());
}

std::optional<QString> russianWord(const QString &text)
{
    QString word = composed(text);
    if (word.isEmpty())
        return std::nullopt;
    for (QChar &c : word) {
        const std::optional<QChar> capital = russianCapital(c);
        if (!capital)
            return std::nullopt;
        c = *capital;
    }
    return word;
}

int alphabetIndex(QChar capital)
{
    const char16_t u = capital.unicode();
    if (u == u'Ё')
        return 6;
    const int offset = u - u'А';
    // Letters after Е move up by one to leave 6 to Ё: Е keeps 5, Ж goes from 6 to 7.
    return offset < 6 ? offset : offset + 1;
}

QChar alphabetLetter(int index)
{
    return QChar(kAlphabet[index]);
}

}  // namespace krossvord::puzzle
