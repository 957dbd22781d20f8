// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/WordList.h"
#include "words/WordRules.h"
#include "words/derive/HunspellFiles.h"
#include "words/derive/NounDerivation.h"
#include "words/derive/WordScore.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>

using namespace krossvord;
using namespace krossvord::words;

namespace {

// A dictionary in hunspell-ru's manner, small enough to read: each flag's rules apply to the
// endings its words have.
const QString kAffixes = QStringLiteral(R"(SET UTF-8
SFX K Y 2
SFX K   0    а    [^аяь]
SFX K   0    ом   [^аяь]
SFX J Y 1
SFX J   о    а    о
SFX I Y 2
SFX I   а    ы    а
SFX I   а    ой   а
SFX H Y 1
SFX H   а    у    а
SFX F Y 1
SFX F   ь    и    ь
SFX N Y 1
SFX N   ь    ью   ь
SFX G Y 1
SFX G   ь    я    ь
SFX O Y 6
SFX O   ок   ка   ок
SFX O   ет   та   ет
SFX O   ет   том  ет
SFX O   ы    ами  ы
SFX O   ий   ья   ий
SFX O   ь    ём   ь
SFX E Y 3
SFX E   ь    я    ь
SFX E   ь    ём   ь
SFX E   е    й    ее
SFX A Y 1
SFX A   ый   ая   ый
SFX S Y 1
SFX S   ый   о    ый
SFX L Y 1
SFX L   ть   л    ть
SFX P Y 1
SFX P   ть   ю    ть
)");

// Nouns whose stem changes stand without flags, each of their forms an entry of its own, among
// unflagged words of other kinds whose forms look alike.
const QString kEntries = QStringLiteral(R"(80
стол/K
окно/J
лампа/I
вода/H
радость/F
степь/N
король/G
брусок/O
ковыль/E
красный/AS
лисий/O
милее/E
читать/LP
запах/LK
Москва/I
ЧП
ГЭС/I
ёлка/I
елка/I
падёж/J
падеж/KJ
ножницы/O
хребет/O
хребты/O
пальто
ежа
человеконенавистничество/K
я/K
кофе-брейк/K
ель/N
жук/K
ковёр
ковер
ковра
ковру
ковром
ковры/O
воробей
воробья
воробью
воробьём
воробьи/O
край
края/O
краю
краем
уголь
угля
углю
углём
углей
любовь
любви
любовью
дурен
дурна
дурном
ваш
ваша
вашу
вашего
вашем
шёл
шла
шло
шлом
курица/H
курицей/H
)");

// Runs the whole small dictionary through parsing and derivation and keeps the words in the order
// deriveNouns gave them, so a test can check that order as well as the contents.
std::vector<QString> derived()
{
    std::vector<QString> words;
    for (const DerivedNoun &noun : deriveNouns(parseDictionary(kEntries), parseSuffixRules(kAffixes)))
        words.push_back(noun.word);
    return words;
}

// The built list's words with the score of each, in the file's order.
struct ScoredList {
    std::vector<QString> words;
    // Filled line by line: if a word came twice, the score of its later line would stand.
    QHash<QString, int> score;
};

// Reads the score headings, which are comment lines to a plain reader of the list. A line "#= 45"
// sets the score for the words below it until the next such heading; other lines that start with #
// and empty lines are passed over.
ScoredList scoredList(const QString &text)
{
    ScoredList list;
    // Words above the first heading keep -1, which the range check on the built list then refuses.
    int score = -1;
    for (const QString &line : text.split(u'\n')) {
        if (line.startsWith(QStringLiteral("#= ")))
            score = line.mid(3).toInt();
        else if (!line.isEmpty() && !line.startsWith(u'#')) {
            list.words.push_back(line);
            list.score.insert(line, score);
        }
    }
    return list;
}

// A file that can't be opened gives the same empty text as an empty file, and nothing is reported
// here.
QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// One letter for each flag, the same nine that have a "noun, flag" row below. The sampling test
// refuses an entry that has a flag outside this set.
const QString kNounFlags = QStringLiteral("KJIHFNGOE");

}  // namespace

// Some tests work on the small dictionary and sources written out here and so depend on the rules
// alone; the others read the built word list and the files behind it, whose paths come in as
// macros, and fail when the data changes for the worse even if the code is the same.
class NounDerivationTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void onlyCommonNounsInTheNominativeAreTaken_data();
    void onlyCommonNounsInTheNominativeAreTaken();
    void theNounsComeInCapitalsOnceEachInAlphabeticalOrder();
    void suffixRulesApplyOnlyWhereTheirConditionHolds_data();
    void suffixRulesApplyOnlyWhereTheirConditionHolds();
    void theBuiltListIsBigAndMarkedAsDerived();
    void theBuiltListHasTheEverydayNounsAndNoneOfTheExcludedKinds();
    void noWordOfTheExclusionListsIsBuilt();
    void everydayNounsScoreAboveObscureOnes();
    void theScoreAddsItsSourcesPoints_data();
    void theScoreAddsItsSourcesPoints();
    void aSampleOfTheBuiltListHoldsOnlyNounsByTheDictionarysFlags();
};

// Each row asks about one word, but the whole small dictionary is derived each time, because some
// answers depend on a neighbour: ЕЛКА is refused beside ЁЛКА, ХРЕБТЫ beside ХРЕБЕТ.
void NounDerivationTest::onlyCommonNounsInTheNominativeAreTaken_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("taken");
    QTest::newRow("noun, flag K") << "СТОЛ" << true;
    QTest::newRow("noun, flag J") << "ОКНО" << true;
    QTest::newRow("noun, flag I") << "ЛАМПА" << true;
    QTest::newRow("noun, flag H") << "ВОДА" << true;
    QTest::newRow("noun, flag F") << "РАДОСТЬ" << true;
    QTest::newRow("noun, flag N") << "СТЕПЬ" << true;
    QTest::newRow("noun, flag G") << "КОРОЛЬ" << true;
    QTest::newRow("noun, flag O") << "БРУСОК" << true;
    QTest::newRow("noun, flag E") << "КОВЫЛЬ" << true;
    QTest::newRow("adjective") << "КРАСНЫЙ" << false;
    // лисий has the noun flag O, whose rule ий to ья makes лисья, so the flag alone can't tell it
    // from a noun; the ending has to.
    QTest::newRow("possessive adjective, flag O") << "ЛИСИЙ" << false;
    // The same trap with E: the rule for words in ее turns милее into милей.
    QTest::newRow("comparative, flag E") << "МИЛЕЕ" << false;
    QTest::newRow("verb") << "ЧИТАТЬ" << false;
    // запах has L beside the noun flag K, and one flag outside the noun set is enough to keep the
    // word out.
    QTest::newRow("noun that is also a verb's form") << "ЗАПАХ" << false;
    QTest::newRow("proper name") << "МОСКВА" << false;
    QTest::newRow("abbreviation") << "ЧП" << false;
    QTest::newRow("abbreviation with flags") << "ГЭС" << false;
    QTest::newRow("ё-word") << "ЁЛКА" << true;
    // ёлка/I and елка/I have equal flags and count as two spellings of one word, of which the one
    // with ё stays. падёж/J and падеж/KJ below differ in flags, so both stay as words of their
    // own.
    QTest::newRow("its е-twin with the same flags") << "ЕЛКА" << false;
    QTest::newRow("ё-word of a pair that differ in flags") << "ПАДЁЖ" << true;
    QTest::newRow("е-word of a pair that differ in flags") << "ПАДЕЖ" << true;
    // ножницы and хребты both end in ы and have the flag O. The difference is that the dictionary
    // has хребет as a singular for the second and nothing of the kind for the first.
    QTest::newRow("plural-only noun") << "НОЖНИЦЫ" << true;
    QTest::newRow("singular with an irregular plural") << "ХРЕБЕТ" << true;
    QTest::newRow("nominative plural of a noun") << "ХРЕБТЫ" << false;
    // Without flags or other forms beside it, nothing in the dictionary shows that пальто is a
    // noun. The built list must contain it all the same, as a later test checks.
    QTest::newRow("indeclinable noun without flags") << "ПАЛЬТО" << false;
    QTest::newRow("oblique form without flags") << "ЕЖА" << false;
    // 24 letters, more than the 15 cells of a grid row.
    QTest::newRow("longer than the grid") << "ЧЕЛОВЕКОНЕНАВИСТНИЧЕСТВО" << false;
    QTest::newRow("one letter") << "Я" << false;
    QTest::newRow("with a hyphen") << "КОФЕ-БРЕЙК" << false;
    // ковёр has no flags, just like пальто, but ковра, ковру and ковром stand beside it as entries
    // of their own. The words in -ей, -ай, -ь and -овь below also come with their forms.
    QTest::newRow("fleeting vowel, unflagged") << "КОВЁР" << true;
    QTest::newRow("its е-spelling") << "КОВЕР" << false;
    QTest::newRow("its oblique form") << "КОВРА" << false;
    QTest::newRow("its plural, flag O") << "КОВРЫ" << false;
    QTest::newRow("-ей noun, unflagged") << "ВОРОБЕЙ" << true;
    QTest::newRow("-ай noun, unflagged") << "КРАЙ" << true;
    QTest::newRow("its genitive, flag O") << "КРАЯ" << false;
    QTest::newRow("-ь noun with a fleeting vowel") << "УГОЛЬ" << true;
    QTest::newRow("its genitive plural in -ей") << "УГЛЕЙ" << false;
    QTest::newRow("-овь noun") << "ЛЮБОВЬ" << true;
    // Near misses of the same pattern: дурен, дурна, дурном run like ковёр, ковра, ковром, but
    // there is no дурну to match ковру. The entries around ваш and шёл likewise have endings that
    // look like a noun's.
    QTest::newRow("short adjective, unflagged") << "ДУРЕН" << false;
    QTest::newRow("pronoun, unflagged") << "ВАШ" << false;
    QTest::newRow("past tense, unflagged") << "ШЁЛ" << false;
    // курицей has the flag H like курица, so its flags would pass it as a noun; it must be known
    // as a form of the other entry.
    QTest::newRow("instrumental listed with its noun's flag") << "КУРИЦЕЙ" << false;
    QTest::newRow("the noun of that instrumental") << "КУРИЦА" << true;
}

void NounDerivationTest::onlyCommonNounsInTheNominativeAreTaken()
{
    QFETCH(QString, word);
    QFETCH(bool, taken);
    const std::vector<QString> nouns = derived();
    QCOMPARE(std::find(nouns.begin(), nouns.end(), word) != nouns.end(), taken);
}

// Compares the complete result, so an extra word, a missing one or a repeated one fails as surely
// as a wrong order. ЕЛЬ and ЖУК, which have no row in the test above, are covered here.
void NounDerivationTest::theNounsComeInCapitalsOnceEachInAlphabeticalOrder()
{
    const std::vector<QString> nouns = derived();
    // Ё sorts right after Е, so ЁЛКА follows ЕЛЬ and ПАДЁЖ follows ПАДЕЖ. Plain comparison by
    // character code would put ЁЛКА first of all, since Ё has a lower code than А.
    const std::vector<QString> expected{
        QStringLiteral("БРУСОК"),  QStringLiteral("ВОДА"),   QStringLiteral("ВОРОБЕЙ"), QStringLiteral("ЕЛЬ"),
        QStringLiteral("ЁЛКА"),    QStringLiteral("ЖУК"),    QStringLiteral("КОВЁР"),   QStringLiteral("КОВЫЛЬ"),
        QStringLiteral("КОРОЛЬ"),  QStringLiteral("КРАЙ"),   QStringLiteral("КУРИЦА"),  QStringLiteral("ЛАМПА"),
        QStringLiteral("ЛЮБОВЬ"),  QStringLiteral("НОЖНИЦЫ"), QStringLiteral("ОКНО"),   QStringLiteral("ПАДЕЖ"),
        QStringLiteral("ПАДЁЖ"),   QStringLiteral("РАДОСТЬ"), QStringLiteral("СТЕПЬ"),  QStringLiteral("СТОЛ"),
        QStringLiteral("УГОЛЬ"),   QStringLiteral("ХРЕБЕТ"),
    };
    QCOMPARE(nouns, expected);
}

void NounDerivationTest::suffixRulesApplyOnlyWhereTheirConditionHolds_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("forms");
    // л isn't among а, я, ь, so both rules of K apply; a 0 strips nothing, and стол gains а and
    // ом.
    QTest::newRow("condition with a negated set") << "стол/K" << QStringList{"стол", "стола", "столом"};
    // я is in the refused set, so neither rule of K applies and the word itself is the one form
    // left.
    QTest::newRow("negated set refuses the ending") << "тля/K" << QStringList{"тля"};
    // Of the six rules of O just the one for ок fits: брусок loses ок and gains ка, giving бруска.
    QTest::newRow("strip and add") << "брусок/O" << QStringList{"брусок", "бруска"};
    // Two of the three rules of E fit a word in ь: ковыл + я and ковыл + ём. The third wants ее.
    QTest::newRow("several flags") << "ковыль/E" << QStringList{"ковыль", "ковыля", "ковылём"};
    QTest::newRow("no flags") << "пальто" << QStringList{"пальто"};
    QTest::newRow("flag without rules") << "ель/Q" << QStringList{"ель"};
}

void NounDerivationTest::suffixRulesApplyOnlyWhereTheirConditionHolds()
{
    QFETCH(QString, entry);
    QFETCH(QStringList, forms);
    // A dictionary opens with a line that holds a number, as the one above does, so the single
    // entry needs such a line before it.
    const std::vector<DictionaryEntry> entries = parseDictionary(QStringLiteral("1\n") + entry);
    // Has to hold before front() is called, which is undefined on an empty vector.
    QCOMPARE(entries.size(), std::size_t{1});
    const std::vector<QString> made = formsOf(entries.front(), parseSuffixRules(kAffixes));
    // Order matters too: the word itself comes first, then its forms in the order of the rules.
    QCOMPARE(QStringList(made.begin(), made.end()), forms);
}

void NounDerivationTest::theBuiltListIsBigAndMarkedAsDerived()
{
    const QString text = readText(QStringLiteral(KROSSVORD_WORD_LIST));
    // The list is built from other people's data, so the notices and licence names of its sources
    // have to survive each new build.
    QVERIFY(text.startsWith(u'#'));
    QVERIFY(text.contains(QStringLiteral("Modified version")));
    QVERIFY(text.contains(QStringLiteral("Alexander I. Lebedev")));
    QVERIFY(text.contains(QStringLiteral("Apache License, Version 2.0")));
    QVERIFY(text.contains(QStringLiteral("GNU Lesser General")));
    // The parser takes UTF-8 bytes, so the decoded text is encoded again.
    const ParsedWordList list = parseWordList(text.toUtf8());
    QVERIFY(list.badLines.empty());
    // A floor, not the exact size: the list may grow or change a little, but a build that loses a
    // large part of its words fails, and the message gives the real number.
    QVERIFY2(list.words.size() >= 40000, qPrintable(QString::number(list.words.size())));
    // Short words are counted apart because a fall in their number would hardly show in the total.
    // size() counts UTF-16 units, one for each Russian letter.
    const auto threeLetters = std::count_if(list.words.begin(), list.words.end(), [](const QString &w) { return w.size() == 3; });
    QVERIFY2(threeLetters >= 390, qPrintable(QString::number(threeLetters)));
    // Highest score first, each score's words in alphabetical order, every word under a score.
    const ScoredList scored = scoredList(text);
    // The helper here and the real parser must agree on the words and their order, or the score
    // check below would be about another list.
    QCOMPARE(scored.words, list.words);
    // Neighbours are enough to prove the order of the whole list. A word scored 60 may stand
    // before one scored 45; two words both scored 45 must be in alphabetical order.
    for (std::size_t i = 1; i < scored.words.size(); ++i) {
        const QString &before = scored.words[i - 1];
        const QString &after = scored.words[i];
        const int a = scored.score.value(before);
        const int b = scored.score.value(after);
        QVERIFY2(a >= 0 && a <= 100 && (a > b || (a == b && alphabeticallyBefore(before, after))),
                 qPrintable(before + u' ' + after));
    }
    // Common words that are easy to lose: short ones, plural-only ones, and ПАЛЬТО, which
    // derivation from the small dictionary refuses.
    for (const QString &word : {QStringLiteral("КИНО"), QStringLiteral("ПАЛЬТО"), QStringLiteral("ЛЁД"),
                                QStringLiteral("ЁЖ"), QStringLiteral("УЖ"), QStringLiteral("КИТ"),
                                QStringLiteral("КОТ"), QStringLiteral("НОЖНИЦЫ"), QStringLiteral("СУТКИ")})
        QVERIFY2(std::find(list.words.begin(), list.words.end(), word) != list.words.end(), qPrintable(word));
}

void NounDerivationTest::theBuiltListHasTheEverydayNounsAndNoneOfTheExcludedKinds()
{
    const std::vector<QString> words = parseWordList(readText(QStringLiteral(KROSSVORD_WORD_LIST)).toUtf8()).words;
    const QSet<QString> built(words.begin(), words.end());
    const QStringList wanted{
        // stem changes, -ей/-ай and -овь nouns
        "КОВЁР", "КОСТЁР", "ВОРОБЕЙ", "РУЧЕЙ", "КРАЙ", "УГОЛЬ", "ЛЮБОВЬ", "ЦЕРКОВЬ", "СТЕБЕЛЬ", "ХРЕБЕТ",
        // nouns made from adjectives
        "СТОЛОВАЯ", "МОРОЖЕНОЕ", "ЗАПЯТАЯ", "ГОСТИНАЯ", "УЧЁНЫЙ", "ПОРТНОЙ", "НАСЕКОМОЕ",
    };
    for (const QString &word : wanted)
        QVERIFY2(built.contains(word), qPrintable(word));
    // КОВЕР and КОСТЕР are the other spelling of КОВЁР and КОСТЁР wanted above, so the two lists
    // together check that the one with ё wins.
    const QStringList unwanted{
        // oblique forms, numerals, names, a fragment, е-spellings of listed ё-words
        "КУРИЦЕЙ", "ЛЫЖЕЙ", "ГРЕЧЕЙ", "ЦЕРКВИ", "ПЛАНЕТ", "КОВРА", "КРАЯ", "ПЯТЬ", "ДВАДЦАТЬ", "ТОЙОТА",
        "БОРГЕС", "ИКАРУС", "КОБОЛ", "ОБСКУРА", "КОВЕР", "КОСТЕР",
    };
    for (const QString &word : unwanted)
        QVERIFY2(!built.contains(word), qPrintable(word));
}

void NounDerivationTest::noWordOfTheExclusionListsIsBuilt()
{
    const std::vector<QString> words = parseWordList(readText(QStringLiteral(KROSSVORD_WORD_LIST)).toUtf8()).words;
    const QSet<QString> built(words.begin(), words.end());
    // Both exclusion files have the format of the word list, so the same parser reads them.
    for (const char *path : {KROSSVORD_OBSCENE_WORDS, KROSSVORD_NOT_NOUNS}) {
        const QString text = readText(QString::fromUtf8(path));
        const ParsedWordList excluded = parseWordList(text.toUtf8());
        // Without this an unreadable or empty file would give the loop below nothing to check, and
        // the test would pass.
        QVERIFY2(excluded.badLines.empty() && !excluded.words.empty(), path);
        for (const QString &word : excluded.words)
            QVERIFY2(!built.contains(word), qPrintable(word));
    }
    // The list taken from russian-bad-words keeps its notice, and its vulgar nouns are out.
    QVERIFY(readText(QStringLiteral(KROSSVORD_OBSCENE_WORDS)).contains(QStringLiteral("Copyright (c) 2020 Denis Mukhametov")));
    // Named outright, so these are checked even if they should drop out of the exclusion file.
    for (const QString &word : {QStringLiteral("БЛЯДЬ"), QStringLiteral("СУКА"), QStringLiteral("ЖОПА"), QStringLiteral("ГОВНО")})
        QVERIFY2(!built.contains(word), qPrintable(word));
}

// A labelled set of ours, none of them an anchor: nouns every solver knows, and nouns few have met.
void NounDerivationTest::everydayNounsScoreAboveObscureOnes()
{
    const QStringList everyday{
        "ТАРЕЛКА", "ВИЛКА",   "ЛОЖКА",   "СТАКАН",   "ЧАШКА",    "КАСТРЮЛЯ", "ПОДУШКА", "ОДЕЯЛО",  "ЗЕРКАЛО",
        "МЫЛО",    "ЗОНТ",    "КАРМАН",  "ПУГОВИЦА", "ТЕТРАДЬ",  "КАРАНДАШ", "ПОРТФЕЛЬ", "УЧИТЕЛЬ", "МАГАЗИН",
        "АПТЕКА",  "ВОКЗАЛ",  "АВТОБУС", "ТРАМВАЙ",  "МОСТ",     "ПАРК",     "САД",     "ОГОРОД",  "МОРКОВЬ",
        "КАПУСТА", "ОГУРЕЦ",  "ЛИМОН",   "ВИНОГРАД", "ОРЕХ",     "ГРИБ",     "ЯГОДА",   "ЛОШАДЬ",  "ПЕТУХ",
        "УТКА",    "ГУСЬ",    "ЛЯГУШКА", "ЗМЕЯ",     "ЧЕРЕПАХА", "ОБЕЗЬЯНА", "СЛОН",    "ТИГР",    "ЖИРАФ",
        "ПАЛЕЦ",   "КОЛЕНО",  "ПЛЕЧО",   "ЖИВОТ",    "СПИНА",    "РУЧЕЙ",    "ХРЕБЕТ",  "КОЛБАСА", "УГОЛЬ",
    };
    const QStringList obscure{
        "ЛЕДЕБУРИТ",     "ДЕБАЕГРАММА", "МАНДАТАРИЙ",   "СТЕБЛЕЕД",     "СТЕБЛЕПЛОД",  "ВОРОБЬЕВИТ",
        "УГЛЕРАЗВЕДЧИК", "УГЛЕПОГРУЗЧИК", "УГЛЕПЛОТНОСТЬ", "УГЛЕЖЖЕНИЕ", "УГЛЕЖОГ",     "КАРАКУЛЬЧА",
        "ЕПАНЧА",        "ГРИДНИЦА",    "РАДУНИЦА",     "СУРЕПИЦА",     "КОСОВИЦА",    "НАДХРЯЩНИЦА",
        "ЭРГ",           "УНТ",         "ЮС",           "АЛЬМАНДИН",    "РЕПРИМАНД",   "ДЕБЛОКАДА",
        "ТЕРЕБИЛЬЩИК",   "ГРЕБЛЯК",     "ВИТЕБЛЯНИН",   "ШЕБУРШАНИЕ",   "ТРЕБУШИНА",   "МЕБЛИРОВЩИК",
        "СТЕБЛЕВАНИЕ",   "ПСЕВДОКОМАНДА", "ЛЕБЁДЧИЦА",  "ТАЛМУДИЗМ",
    };
    const ScoredList list = scoredList(readText(QStringLiteral(KROSSVORD_WORD_LIST)));
    // Read to prove that no everyday word below is an anchor: an anchor has its score by being
    // listed, and would show nothing about how well the other sources rank words.
    const std::vector<QString> anchors = parseWordList(readText(QStringLiteral(KROSSVORD_ANCHORS)).toUtf8()).words;
    int above = 0;
    int pairs = 0;
    // Each everyday word meets each obscure one: 54 by 34 makes 1836 pairs.
    for (const QString &known : everyday) {
        // score.value() gives 0 for a word it lacks, so a missing word would count as a low score
        // and not as an error. The obscure words are checked for the same reason, as their 0 would
        // win pairs.
        QVERIFY2(list.score.contains(known), qPrintable(known));
        QVERIFY2(std::find(anchors.begin(), anchors.end(), known) == anchors.end(), qPrintable(known));
        for (const QString &rare : obscure) {
            QVERIFY2(list.score.contains(rare), qPrintable(rare));
            ++pairs;
            // A tie counts against the scoring, since only a strictly higher score is added.
            above += list.score.value(known) > list.score.value(rare) ? 1 : 0;
        }
    }
    // At least nine pairs in ten, in whole numbers to avoid rounding: of 1836 pairs 1653 have to
    // be right, as 16530 reaches 16524 and 16520 doesn't. Some slack is left because single words
    // may be ranked oddly.
    QVERIFY2(above * 10 >= pairs * 9, qPrintable(QStringLiteral("%1 of %2 pairs").arg(above).arg(pairs)));
}

// Scores are written as sums, a term for each thing that counts, so a changed weight can be
// followed to its rows. КОТ and КОВЁР both come to 55, by different terms.
void NounDerivationTest::theScoreAddsItsSourcesPoints_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("forms");
    QTest::addColumn<int>("score");
    // Tesseract lists кот, кота, коту, ковёр (as ковер) and Тойота; the thesaurus кот and ковёр.
    QTest::newRow("nominative and two forms listed, thesaurus, 3 letters") << "КОТ" << QStringList{"кот", "кота", "коту", "котом"} << 30 + 10 + 15;
    QTest::newRow("ё spelt е in the sources, 5 letters") << "КОВЁР" << QStringList{"ковёр"} << 30 + 15 + 10;
    QTest::newRow("only capitalised there") << "ТОЙОТА" << QStringList{"тойота"} << 10 + 10;
    QTest::newRow("nowhere, 2 letters") << "ЮС" << QStringList{"юс"} << 0;
    // This word ends in -ость, as СМЕЛОСТЬ below does, and is found in no source; its score is
    // still 0 and not below.
    QTest::newRow("nowhere, 13 letters") << "УГЛЕПЛОТНОСТЬ" << QStringList{"углеплотность"} << 0;
    // ДОМ is in neither the recognised words nor the thesaurus of this test, so being an anchor is
    // all that gives it the score.
    QTest::newRow("an anchor") << "ДОМ" << QStringList{"дом"} << kAnchorScore;
    // 30 for being listed and 10 for the length, less 10 for the suffix, leaves 30.
    QTest::newRow("suffix -ость, 8 letters") << "СМЕЛОСТЬ" << QStringList{"смелость"} << 30 + 10 - 10;
}

void NounDerivationTest::theScoreAddsItsSourcesPoints()
{
    QFETCH(QString, word);
    QFETCH(QStringList, forms);
    QFETCH(int, score);
    ScoreSources sources;
    // One word to a line, with case kept: Тойота is there just with a capital, which earns ТОЙОТА
    // 10 where a word in small letters earns 30. котом is left out on purpose of the row, so КОТ
    // has two further forms listed and not three.
    addRecognisedWords(sources, u"кот\nкота\nкоту\nковер\nТойота\nсмелость\n");
    // The first line names the encoding, and each later one is a headword, a bar and a number.
    // ковёр has its ё here but not among the recognised words, so the row for КОВЁР needs both
    // spellings to meet.
    sources.thesaurus = thesaurusHeadwords(u"UTF-8\nкот|1\nковёр|20\n");
    // Anchors go in through scoreKey and not as plain words.
    sources.anchors = {scoreKey(u"ДОМ")};
    QCOMPARE(wordScore({word, std::vector<QString>(forms.begin(), forms.end())}, sources), score);
}

// Each sampled word is ours (the supplement) or an entry of the dictionary in lower case (no name,
// no abbreviation) whose flags are all noun flags (no verb, no adjective), and not a comparative
// or a possessive adjective, or an unflagged one (a noun whose stem changes).
void NounDerivationTest::aSampleOfTheBuiltListHoldsOnlyNounsByTheDictionarysFlags()
{
    const std::vector<QString> words = parseWordList(readText(QStringLiteral(KROSSVORD_WORD_LIST)).toUtf8()).words;
    const std::vector<QString> supplement = parseWordList(readText(QStringLiteral(KROSSVORD_SUPPLEMENT)).toUtf8()).words;
    // A word can have several entries with different flags, and a plain QHash would keep just the
    // last of them.
    QMultiHash<QString, QString> flagsOf;
    // Keys keep the dictionary's own case, so looking up москва doesn't find Москва: a name in the
    // list shows up as a word without entries.
    for (const DictionaryEntry &entry : parseDictionary(readText(QStringLiteral(KROSSVORD_HUNSPELL_DIC))))
        flagsOf.insert(entry.word, entry.flags);
    QVERIFY(!words.empty() && !flagsOf.isEmpty());

    // The fixed seed makes the same draws on each run as long as the list is unchanged, so a
    // failure can be repeated. A rebuilt list may give other words.
    QRandomGenerator random(20261224);
    for (int i = 0; i < 100; ++i) {
        const QString word = words[random.bounded(static_cast<quint32>(words.size()))];
        // Words of the supplement needn't be in the dictionary, so there is nothing to look up.
        // They still use up one of the hundred draws, as does a word drawn twice.
        if (std::find(supplement.begin(), supplement.end(), word) != supplement.end())
            continue;
        const QString entry = word.toLower();
        const QStringList entryFlags = flagsOf.values(entry);
        // One fitting entry is enough, and a word without entries fails, since any_of over nothing
        // is false. Flags such as LK fail by their L. The two endings shut out are those of
        // милее/E and лисий/O in the small dictionary.
        const bool noun = std::any_of(entryFlags.begin(), entryFlags.end(), [&entry](const QString &flags) {
            return flags.isEmpty()
                || (std::all_of(flags.begin(), flags.end(), [](QChar f) { return kNounFlags.contains(f); })
                    && !(flags.contains(u'E') && entry.endsWith(QStringLiteral("ее")))
                    && !(flags.contains(u'O') && entry.endsWith(QStringLiteral("ий"))));
        });
        QVERIFY2(noun, qPrintable(word + u' ' + entryFlags.join(u',')));
    }
}

// These tests need files and strings but no window, so a main() without a GUI application will do.
QTEST_GUILESS_MAIN(NounDerivationTest)
#include "tst_nounderivation.moc"
