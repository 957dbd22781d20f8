// SPDX-License-Identifier: GPL-3.0-or-later
// The thesaurus is read from MyThes' plain-text format: terms by headword, notes in brackets and
// antonyms left out, any spelling of the word found; its clues come capitalised, best first, and
// never share the answer's root.

#include "clues/ClueCandidates.h"
#include "clues/Thesaurus.h"

#include <QFile>
#include <QTest>

using namespace krossvord;
using clues::Relation;
using clues::ThesaurusTerm;

// Tests the path from thesaurus bytes to finished clues: readThesaurus turns the text into
// headwords with their terms, and thesaurusCandidates filters, orders and capitalises the terms
// for one answer. Most tests read a fixture file; those for refused input and for size build their
// bytes in place. Reading keeps the terms in one order and the candidates are ranked afterwards,
// so the two are checked separately.
Q_DECLARE_METATYPE(std::vector<ThesaurusTerm>)

namespace {

// Reads the file anew at each call, so no test can be affected by another. A missing or unreadable
// fixture ends the whole run instead of failing one test.
clues::Thesaurus fixture()
{
    QFile file(QStringLiteral(KROSSVORD_CLUES_TEST_DATA "/thesaurus-fixture.dat"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("the thesaurus fixture is missing");
    Result<clues::Thesaurus> read = clues::readThesaurus(file.readAll(), file.fileName());
    if (!read.ok())
        qFatal("%s", qPrintable(read.error().text));
    return std::move(read).value();
}

QStringList textsOf(const std::vector<clues::ClueCandidate> &candidates)
{
    QStringList texts;
    for (const clues::ClueCandidate &candidate : candidates)
        texts.append(candidate.clue);
    return texts;
}

}  // namespace

class ThesaurusReaderTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void termsAreReadByHeadword_data();
    void termsAreReadByHeadword();
    void aFileThatIsNoUtf8ThesaurusIsRefused_data();
    void aFileThatIsNoUtf8ThesaurusIsRefused();
    void whatIsWrittenReadsBackTheSame();
    void cluesAreCapitalisedAndNeverShareTheRoot();
    void betterKnownWordsComeFirstThenSynonyms();
    void aHeadwordOfAnyNumberOfTermsKeepsEachOnceInOrder();
};

void ThesaurusReaderTest::termsAreReadByHeadword_data()
{
    QTest::addColumn<QString>("word");
    // Qt Test can carry a column of this type only because the vector is declared as a metatype
    // above.
    QTest::addColumn<std::vector<ThesaurusTerm>>("terms");
    QTest::newRow("meanings of one headword joined, a repeated term once")
        << "книга"
        << std::vector<ThesaurusTerm>{{"книжка", Relation::Synonym}, {"том", Relation::Synonym},
                                      {"фолиант", Relation::Synonym}, {"сочинение", Relation::Synonym},
                                      {"учебник", Relation::Synonym}};
    QTest::newRow("a note in brackets taken out, antonyms left out")
        << "ШКОЛИТЬ" << std::vector<ThesaurusTerm>{{"учить", Relation::Synonym}, {"обучать", Relation::Synonym}};
    QTest::newRow("every relation but the antonym")
        << "абсолютный"
        << std::vector<ThesaurusTerm>{{"безотносительный", Relation::Synonym}, {"безусловный", Relation::Synonym},
                                      {"полный", Relation::Synonym}, {"совершенный", Relation::Synonym},
                                      {"самостоятельный", Relation::Synonym}};
    // The terms come with the synonym last, so reading does not rank them by relation; the ranking
    // test below expects the same synonym first.
    QTest::newRow("Ё found as Е and in capitals")
        << "ЕЛКА"
        << std::vector<ThesaurusTerm>{{"ель", Relation::Similar}, {"праздник", Relation::Related},
                                      {"хвойное дерево", Relation::Synonym}};
    // An unknown word gives an empty list, not an error.
    QTest::newRow("no headword") << "кот" << std::vector<ThesaurusTerm>{};
}

void ThesaurusReaderTest::termsAreReadByHeadword()
{
    QFETCH(QString, word);
    QFETCH(std::vector<ThesaurusTerm>, terms);
    // The temporary thesaurus lives until the comparison is over, so termsOf may safely refer into
    // it.
    QCOMPARE(fixture().termsOf(word), terms);
}

void ThesaurusReaderTest::aFileThatIsNoUtf8ThesaurusIsRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("told");
    // The first line alone decides here: the entry below it is well formed, yet the file is
    // refused for the encoding it names.
    QTest::newRow("another encoding") << QByteArray("KOI8-R\nлес|1\n(синоним)|бор\n")
                                      << "Файл тезауруса /т.dat не прочитан: его первая строка должна называть кодировку UTF-8.";
    QTest::newRow("an empty file") << QByteArray()
                                   << "Файл тезауруса /т.dat не прочитан: его первая строка должна называть кодировку UTF-8.";
    // The only term is an antonym, which is left out, and a headword left with no terms does not
    // count as an entry.
    QTest::newRow("no entry") << QByteArray("UTF-8\nлес|1\n(антоним)|поле\n") << "В файле тезауруса /т.dat нет ни одной статьи.";
}

void ThesaurusReaderTest::aFileThatIsNoUtf8ThesaurusIsRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, told);
    const Result<clues::Thesaurus> read = clues::readThesaurus(bytes, QStringLiteral("/т.dat"));
    QVERIFY(!read.ok());
    QCOMPARE(read.error().text, told);
}

void ThesaurusReaderTest::whatIsWrittenReadsBackTheSame()
{
    const clues::Thesaurus original = fixture();
    const Result<clues::Thesaurus> again = clues::readThesaurus(clues::thesaurusText(original), QString());
    QVERIFY(again.ok());
    // Entries are compared and not the file's bytes, because notes and antonyms are already
    // dropped by the first reading and cannot come back.
    QCOMPARE(again.value().entries(), original.entries());
}

void ThesaurusReaderTest::cluesAreCapitalisedAndNeverShareTheRoot()
{
    clues::RussianStemmer stemmer;
    const clues::Thesaurus thesaurus = fixture();
    QCOMPARE(textsOf(clues::thesaurusCandidates(thesaurus, stemmer, QStringLiteral("ЛЕС"))),
             (QStringList{"Бор", "Дубрава", "Парк", "Роща", "Сад", "Сквер"}));
    // The fixture also lists книжка for this word, as the reading test shows, but it shares the
    // root of КНИГА and is dropped; the other four keep their order.
    QCOMPARE(textsOf(clues::thesaurusCandidates(thesaurus, stemmer, QStringLiteral("КНИГА"))),
             (QStringList{"Том", "Фолиант", "Сочинение", "Учебник"}));
}

void ThesaurusReaderTest::betterKnownWordsComeFirstThenSynonyms()
{
    clues::RussianStemmer stemmer;
    const clues::Thesaurus thesaurus = fixture();
    // Without a score the relation alone decides: the synonym, then the similar word, then the
    // related one.
    QCOMPARE(textsOf(clues::thesaurusCandidates(thesaurus, stemmer, QStringLiteral("ЁЛКА"))),
             (QStringList{"Хвойное дерево", "Ель", "Праздник"}));
    // The score is asked about the term as the thesaurus writes it, in small letters, although the
    // clue comes out capitalised. Праздник gets 90 and goes first; the other two tie at 10 and
    // fall back on the order of their relations.
    const clues::WordScore score = [](const QString &word) { return word == QStringLiteral("праздник") ? 90 : 10; };
    QCOMPARE(textsOf(clues::thesaurusCandidates(thesaurus, stemmer, QStringLiteral("ЁЛКА"), score)),
             (QStringList{"Праздник", "Хвойное дерево", "Ель"}));
}

void ThesaurusReaderTest::aHeadwordOfAnyNumberOfTermsKeepsEachOnceInOrder()
{
    // A damaged file may give one headword far more terms than any real one (a hundred or so):
    // it is read as quickly as the real thesaurus, where a search of the terms for each would
    // take minutes.
    const QString letters = QStringLiteral("абвгдежзиклмнопрстуфхцчшщэюя");
    QStringList terms;
    // Writes i as four digits in base 28, lowest first, with letters for digits: 0 gives аааа and
    // 32 gives дбаа. Four such digits make 614,656 different terms, more than the 400,000 needed,
    // so none repeats.
    for (int i = 0; terms.size() < 400'000; ++i) {
        QString term;
        for (int rest = i; term.size() < 4; rest /= letters.size())
            term.append(letters[rest % letters.size()]);
        terms.append(term);
    }
    // The same line is used for both meanings of the headword, so 800,000 terms are read and each
    // must be kept just once.
    const QString meaning = QStringLiteral("(синоним)|") + terms.join(u'|');
    const QString text = QStringLiteral("UTF-8\nслово|2\n") + meaning + u'\n' + meaning + u'\n';
    const Result<clues::Thesaurus> read = clues::readThesaurus(text.toUtf8(), QStringLiteral("t.dat"));
    QVERIFY(read.ok());
    // This refers to the list found through read, which must stay alive until the last check.
    const std::vector<ThesaurusTerm> &readTerms = read.value().termsOf(QStringLiteral("СЛОВО"));
    // The count shows that the second meaning added nothing and that no term was lost; the first,
    // the last and one term between them show that the order was kept.
    QCOMPARE(readTerms.size(), std::size_t(terms.size()));
    QCOMPARE(readTerms.front().text, terms.front());
    QCOMPARE(readTerms[32].text, terms[32]);
    QCOMPARE(readTerms.back().text, terms.back());
}

QTEST_GUILESS_MAIN(ThesaurusReaderTest)
#include "tst_thesaurusreader.moc"
