// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/NamedItems.h"

#include <QTest>

using namespace krossvord;

namespace {

// Holds namedAtMost and namedStart to the way they shorten what a message quotes. The first joins
// up to twenty items and counts the rest, the second cuts a text after forty characters. The items
// made here are numbered С1, С2 and so on, so a failing row shows where a list was cut. Each table
// feeds the test of the same name, which makes one call and compares the whole text.
QStringList words(int count)
{
    QStringList made;
    for (int i = 1; i <= count; ++i)
        made << QStringLiteral("С%1").arg(i);
    return made;
}

}  // namespace

class NamedItemsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aMessageNamesTwentyAndCountsTheRest_data();
    void aMessageNamesTwentyAndCountsTheRest();
    void aLongTextIsNamedByItsStart_data();
    void aLongTextIsNamedByItsStart();
};

void NamedItemsTest::aMessageNamesTwentyAndCountsTheRest_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("named");
    // The twenty names that the longer comma-separated rows share; those rows differ in the count
    // that follows.
    const QString twenty = words(20).join(QStringLiteral(", "));
    QTest::newRow("none") << QStringList() << QStringLiteral(", ") << 0 << QString();
    QTest::newRow("one") << words(1) << QStringLiteral(", ") << 0 << QStringLiteral("С1");
    QTest::newRow("twenty, all named") << words(20) << QStringLiteral(", ") << 0 << twenty;
    // Twenty-one is the first length that is cut: 21 - 20 leaves a count of 1.
    QTest::newRow("twenty-one") << words(21) << QStringLiteral(", ") << 0 << twenty + QStringLiteral(" и ещё 1");
    QTest::newRow("six hundred") << words(600) << QStringLiteral(", ") << 0 << twenty + QStringLiteral(" и ещё 580");
    // With a line break as separator the count starts a new line instead of following a space.
    QTest::newRow("lines: the count on a line of its own")
        << words(25) << QStringLiteral("\n") << 0 << words(20).join(u'\n') + QStringLiteral("\nи ещё 5");
    // A caller may keep just the first twenty items and pass the full number as the total: 1000 -
    // 20 = 980.
    QTest::newRow("the first twenty kept of a thousand") << words(20) << QStringLiteral(", ") << 1000
                                                         << twenty + QStringLiteral(" и ещё 980");
    // A total of 1 is less than the three items given, so it is ignored and no count is added.
    QTest::newRow("a total below the items counts the items") << words(3) << QStringLiteral("; ") << 1
                                                              << QStringLiteral("С1; С2; С3");
}

void NamedItemsTest::aMessageNamesTwentyAndCountsTheRest()
{
    QFETCH(QStringList, items);
    QFETCH(QString, separator);
    QFETCH(int, total);
    QFETCH(QString, named);
    QCOMPARE(namedAtMost(items, separator, total), named);
}

void NamedItemsTest::aLongTextIsNamedByItsStart_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("named");
    const QString forty = QString(40, u'Ж');
    QTest::newRow("short") << QStringLiteral("Домашнее животное") << QStringLiteral("Домашнее животное");
    QTest::newRow("forty characters") << forty << forty;
    // One character over the limit is enough: the forty-first is replaced by the ellipsis, though
    // the result is no shorter than the text.
    QTest::newRow("forty-one characters") << forty + u'Ы' << forty + QStringLiteral("…");
    QTest::newRow("the longest clue") << QString(32767, u'Ы') << QString(40, u'Ы') + QStringLiteral("…");
}

void NamedItemsTest::aLongTextIsNamedByItsStart()
{
    QFETCH(QString, text);
    QFETCH(QString, named);
    QCOMPARE(namedStart(text), named);
}

QTEST_MAIN(NamedItemsTest)
#include "tst_nameditems.moc"
