/*
 * Tests how nouns are picked out of a hunspell dictionary, first on a small one written out here
 * and then on the built word list. In the small tests the texts go through parseDictionary and
 * parseSuffixRules into deriveNouns or formsOf, and the results are compared with words written by
 * hand. The last two tests read files instead, at paths taken from macros that must expand to
 * string literals, since QStringLiteral accepts nothing else.
 */
#include "words/WordList.h"
#include "words/WordRules.h"
#include "words/derive/HunspellFiles.h"
#include "words/derive/NounDerivation.h"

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

// The first line stands where a hunspell dictionary keeps its entry count, and a slash parts a
// word from its flags. Some entries matter only as pairs: ёлка and елка share their flags while
// падёж and падеж do not. By the rules above хребет makes хребта and хребтом, and хребты makes
// хребтами, so these two share a stem but no form.
const QString kEntries = QStringLiteral(R"(40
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
)");

std::vector<QString> derived()
{
    return deriveNouns(parseDictionary(kEntries), parseSuffixRules(kAffixes));
}

// A file that cannot be opened gives an empty string, the same as an empty file, so callers have
// to check that they got some content.
QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// An entry counts as a noun only if all its flags are in this set, so красный/AS and запах/LK fall
// out. For E and O the flag is not enough, as милее/E and лисий/O show, and the sample test looks
// at the ending too.
const QString kNounFlags = QStringLiteral("KJIHFNGOE");

}  // namespace

// Qt Test runs each private slot as a test and takes its rows from the slot of the same name with
// _data added, so the two must be renamed together.
class NounDerivationTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void onlyCommonNounsInTheNominativeAreTaken_data();
    void onlyCommonNounsInTheNominativeAreTaken();
    void theNounsComeInCapitalsOnceEachInAlphabeticalOrder();
    void suffixRulesApplyOnlyWhereTheirConditionHolds_data();
    void suffixRulesApplyOnlyWhereTheirConditionHolds();
    void theBuiltListIsBigAndMarkedAsDerived();
    void aSampleOfTheBuiltListHoldsOnlyNounsByTheDictionarysFlags();
};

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
    // O also stands on брусок and E on ковыль, so these two rows fail if the derivation goes by
    // flags alone and does not look at the word.
    QTest::newRow("possessive adjective, flag O") << "ЛИСИЙ" << false;
    QTest::newRow("comparative, flag E") << "МИЛЕЕ" << false;
    QTest::newRow("verb") << "ЧИТАТЬ" << false;
    // запах/LK has the noun flag K, but the verb flag L beside it is enough to refuse the word,
    // even though the L rule needs the ending ть and makes no form here.
    QTest::newRow("noun that is also a verb's form") << "ЗАПАХ" << false;
    QTest::newRow("proper name") << "МОСКВА" << false;
    QTest::newRow("abbreviation") << "ЧП" << false;
    QTest::newRow("abbreviation with flags") << "ГЭС" << false;
    QTest::newRow("ё-word") << "ЁЛКА" << true;
    // With equal flags the two spellings count as one word and the ё-spelling stays. When the
    // flags differ, as with падёж/J and падеж/KJ below, both are words in their own right.
    QTest::newRow("its е-twin with the same flags") << "ЕЛКА" << false;
    QTest::newRow("ё-word of a pair that differ in flags") << "ПАДЁЖ" << true;
    QTest::newRow("е-word of a pair that differ in flags") << "ПАДЕЖ" << true;
    QTest::newRow("plural-only noun") << "НОЖНИЦЫ" << true;
    QTest::newRow("singular with an irregular plural") << "ХРЕБЕТ" << true;
    // хребты/O looks just like ножницы/O, a plural with the same flag. Only the entry хребет
    // beside it tells that this plural has a singular.
    QTest::newRow("nominative plural of a noun") << "ХРЕБТЫ" << false;
    // Without flags nothing tells пальто from an oblique form such as ежа, so both are refused
    // here, though the built list is required to hold ПАЛЬТО.
    QTest::newRow("indeclinable noun without flags") << "ПАЛЬТО" << false;
    QTest::newRow("oblique form without flags") << "ЕЖА" << false;
    // The word has 24 letters, and a row of the grid has 15 cells.
    QTest::newRow("longer than the grid") << "ЧЕЛОВЕКОНЕНАВИСТНИЧЕСТВО" << false;
    QTest::newRow("one letter") << "Я" << false;
    QTest::newRow("with a hyphen") << "КОФЕ-БРЕЙК" << false;
}

void NounDerivationTest::onlyCommonNounsInTheNominativeAreTaken()
{
    QFETCH(QString, word);
    QFETCH(bool, taken);
    const std::vector<QString> nouns = derived();
    QCOMPARE(std::find(nouns.begin(), nouns.end(), word) != nouns.end(), taken);
}

void NounDerivationTest::theNounsComeInCapitalsOnceEachInAlphabeticalOrder()
{
    const std::vector<QString> nouns = derived();
    // Ё must sort right after Е, so ЁЛКА stands between ЕЛЬ and ЖУК. A comparison by character
    // code would put ЁЛКА first of all, because the code of Ё is below that of А. Comparing the
    // whole vector also catches a word that is doubled or should not be there.
    const std::vector<QString> expected{
        QStringLiteral("БРУСОК"), QStringLiteral("ВОДА"), QStringLiteral("ЕЛЬ"), QStringLiteral("ЁЛКА"),
        QStringLiteral("ЖУК"), QStringLiteral("КОВЫЛЬ"), QStringLiteral("КОРОЛЬ"), QStringLiteral("ЛАМПА"),
        QStringLiteral("НОЖНИЦЫ"), QStringLiteral("ОКНО"), QStringLiteral("ПАДЕЖ"), QStringLiteral("ПАДЁЖ"),
        QStringLiteral("РАДОСТЬ"), QStringLiteral("СТЕПЬ"), QStringLiteral("СТОЛ"), QStringLiteral("ХРЕБЕТ"),
    };
    QCOMPARE(nouns, expected);
}

void NounDerivationTest::suffixRulesApplyOnlyWhereTheirConditionHolds_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("forms");
    // The expected forms begin with the entry itself, then follow the order of the rules. The л of
    // стол is outside the refused letters а, я and ь, so both K rules apply: nothing is stripped,
    // and а and ом are added.
    QTest::newRow("condition with a negated set") << "стол/K" << QStringList{"стол", "стола", "столом"};
    QTest::newRow("negated set refuses the ending") << "тля/K" << QStringList{"тля"};
    // Of the six O rules only the one for ок fits: брусок loses ок, and брус with ка gives бруска.
    QTest::newRow("strip and add") << "брусок/O" << QStringList{"брусок", "бруска"};
    QTest::newRow("several flags") << "ковыль/E" << QStringList{"ковыль", "ковыля", "ковылём"};
    QTest::newRow("no flags") << "пальто" << QStringList{"пальто"};
    // kAffixes has no rules for Q, and such a flag must add no form and cause no failure.
    QTest::newRow("flag without rules") << "ель/Q" << QStringList{"ель"};
}

void NounDerivationTest::suffixRulesApplyOnlyWhereTheirConditionHolds()
{
    QFETCH(QString, entry);
    QFETCH(QStringList, forms);
    // The count line is put in front so that the entry is read as the second line of a dictionary.
    // The size check comes before front() because a failed QCOMPARE leaves the test, and front()
    // on an empty vector is undefined.
    const std::vector<DictionaryEntry> entries = parseDictionary(QStringLiteral("1\n") + entry);
    QCOMPARE(entries.size(), std::size_t{1});
    const std::vector<QString> made = formsOf(entries.front(), parseSuffixRules(kAffixes));
    QCOMPARE(QStringList(made.begin(), made.end()), forms);
}

void NounDerivationTest::theBuiltListIsBigAndMarkedAsDerived()
{
    const QString text = readText(QStringLiteral(KROSSVORD_WORD_LIST));
    // The leading # makes the notice a comment to parseWordList, so its text does not turn up
    // among the bad lines checked below.
    QVERIFY(text.startsWith(u'#'));
    QVERIFY(text.contains(QStringLiteral("Modified version")));
    QVERIFY(text.contains(QStringLiteral("Alexander I. Lebedev")));
    const ParsedWordList list = parseWordList(text.toUtf8());
    QVERIFY(list.badLines.empty());
    // The counts are lower bounds, which leaves the list free to grow; on failure the real count
    // is printed.
    QVERIFY2(list.words.size() >= 40000, qPrintable(QString::number(list.words.size())));
    const auto threeLetters = std::count_if(list.words.begin(), list.words.end(), [](const QString &w) { return w.size() == 3; });
    QVERIFY2(threeLetters >= 400, qPrintable(QString::number(threeLetters)));
    // is_sorted accepts equal neighbours, so this proves the order but not that each word occurs
    // once.
    QVERIFY(std::is_sorted(list.words.begin(), list.words.end(), alphabeticallyBefore));
    for (const QString &word : {QStringLiteral("КИНО"), QStringLiteral("ПАЛЬТО"), QStringLiteral("ЛЁД"),
                                QStringLiteral("ЁЖ"), QStringLiteral("УЖ"), QStringLiteral("КИТ"),
                                QStringLiteral("КОТ"), QStringLiteral("НОЖНИЦЫ"), QStringLiteral("СУТКИ")})
        QVERIFY2(std::find(list.words.begin(), list.words.end(), word) != list.words.end(), qPrintable(word));
}

// Each sampled word is ours (the supplement) or an entry of the dictionary in lower case (no name,
// no abbreviation) whose flags are all noun flags (no verb, no adjective), and not a comparative
// or a possessive adjective.
void NounDerivationTest::aSampleOfTheBuiltListHoldsOnlyNounsByTheDictionarysFlags()
{
    const std::vector<QString> words = parseWordList(readText(QStringLiteral(KROSSVORD_WORD_LIST)).toUtf8()).words;
    const std::vector<QString> supplement = parseWordList(readText(QStringLiteral(KROSSVORD_SUPPLEMENT)).toUtf8()).words;
    // A multi-hash, because one spelling can have several entries with different flags. Keys keep
    // the dictionary's own case, so a name such as Москва is not found under its lower-case form.
    QMultiHash<QString, QString> flagsOf;
    for (const DictionaryEntry &entry : parseDictionary(readText(QStringLiteral(KROSSVORD_HUNSPELL_DIC))))
        flagsOf.insert(entry.word, entry.flags);
    QVERIFY(!words.empty() && !flagsOf.isEmpty());

    // The fixed seed picks the same places on each run, so a failure can be repeated with the same
    // list.
    QRandomGenerator random(20261224);
    for (int i = 0; i < 100; ++i) {
        const QString word = words[random.bounded(static_cast<quint32>(words.size()))];
        if (std::find(supplement.begin(), supplement.end(), word) != supplement.end())
            continue;
        const QString entry = word.toLower();
        const QStringList entryFlags = flagsOf.values(entry);
        const bool noun = std::any_of(entryFlags.begin(), entryFlags.end(), [&entry](const QString &flags) {
            // The test for empty flags is needed because all_of is true for an empty string, which
            // would let a word without flags pass as a noun. One fitting entry among those with
            // this spelling is enough.
            return !flags.isEmpty() && std::all_of(flags.begin(), flags.end(), [](QChar f) { return kNounFlags.contains(f); })
                && !(flags.contains(u'E') && entry.endsWith(QStringLiteral("ее")))
                && !(flags.contains(u'O') && entry.endsWith(QStringLiteral("ий")));
        });
        QVERIFY2(noun, qPrintable(word + u' ' + entryFlags.join(u',')));
    }
}

QTEST_GUILESS_MAIN(NounDerivationTest)
#include "tst_nounderivation.moc"
