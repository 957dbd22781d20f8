// SPDX-License-Identifier: GPL-3.0-or-later
// A clue that shares its answer's root is no clue: a word of it holds the answer's stem or starts
// with the answer's first four letters, a consonant and its usual alternate counted as one.

#include "clues/SameRoot.h"

#include <QTest>

using namespace krossvord;

// Checks the rule that rejects clues giving their answer away, with one table row for each answer
// and clue and the verdict expected. Many rows sit just on one side of a limit of the rule, next
// to a row on the other side. A second test covers the splitting of a clue into the words that the
// rule compares.
class SameRootRuleTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aClueSharingItsAnswersRootIsNoClue_data();
    void aClueSharingItsAnswersRootIsNoClue();
    void clueWordsAreLowerCaseRunsOfLetters();
};

void SameRootRuleTest::aClueSharingItsAnswersRootIsNoClue_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("clue");
    QTest::addColumn<bool>("sharesRoot");
    QTest::newRow("the stem inside a longer word") << "ЛЕС" << "Перелесок" << true;
    // The first four letters are книг and книж, which agree once г and ж count as one.
    QTest::newRow("an alternating consonant after three letters") << "КНИГА" << "Книжка" << true;
    QTest::newRow("к and ч alternate") << "РУКА" << "Ручка" << true;
    QTest::newRow("the answer itself in a phrase") << "ДОМ" << "Загородный дом" << true;
    QTest::newRow("another form of the answer") << "ШКОЛА" << "Ученик школы" << true;
    QTest::newRow("Ё written as Е") << "ЁЛКА" << "Нарядная елка" << true;
    QTest::newRow("the same four letters, another ending") << "УЧИТЕЛЬ" << "Учительница" << true;
    QTest::newRow("capitals in the clue") << "ДОМ" << "ДОМИК" << true;
    QTest::newRow("a synonym") << "ДОМ" << "Здание" << false;
    QTest::newRow("a phrase of other words") << "ШКОЛА" << "Учебное заведение" << false;
    // Here книг meets кник: г and к are not taken as alternates, so only three letters agree.
    QTest::newRow("three letters in common are not four") << "КНИГА" << "Книксен" << false;
    QTest::newRow("a short stem only at a word's start") << "ЯМА" << "Пустая ямка" << true;
    // The letters ям do occur inside прямой, but so short a stem counts only where a word begins,
    // as in ямка above. The longer лес counts inside перелесок.
    QTest::newRow("a short stem inside a word is no root") << "ЯМА" << "Прямой путь" << false;
    QTest::newRow("an unrelated word") << "ЛЕС" << "Роща" << false;
    // Without the space, the end of Поле and the start of сада would spell лес, so words must be
    // compared one at a time.
    QTest::newRow("letters across two words do not count") << "ЛЕС" << "Поле сада" << false;
    QTest::newRow("a two-letter answer is no one-letter stem") << "ОЯ" << "О чём речь" << false;
    QTest::newRow("a two-letter answer as a word of the clue") << "ИЗ" << "Из огня да в полымя" << true;
}

void SameRootRuleTest::aClueSharingItsAnswersRootIsNoClue()
{
    QFETCH(QString, answer);
    QFETCH(QString, clue);
    QFETCH(bool, sharesRoot);
    clues::RussianStemmer stemmer;
    QCOMPARE(clues::sharesRoot(stemmer, answer, clue), sharesRoot);
}

void SameRootRuleTest::clueWordsAreLowerCaseRunsOfLetters()
{
    // The hyphen parts words just as spaces and brackets do, and ё becomes е, so that either
    // spelling compares equal.
    QCOMPARE(clues::clueWords(QStringLiteral("«Ёж», (зверёк)-колючка!")),
             (QStringList{"еж", "зверек", "колючка"}));
}

QTEST_GUILESS_MAIN(SameRootRuleTest)
#include "tst_samerootrule.moc"
