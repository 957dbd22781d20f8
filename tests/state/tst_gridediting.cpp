#include "FormState.h"
#include "GridEditing.h"

#include <QTest>

using namespace krossvord;

// Grid editing writes the selected palette letter on a left press and empties on any other.
class GridEditingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pressWritesOrEmptiesTheCell_data();
    void pressWritesOrEmptiesTheCell();
    void theSecondAWritesA();
    void clueBoxesKeepTheFocusOnlyInComposerMode();
};

void GridEditingTest::pressWritesOrEmptiesTheCell_data()
{
    QTest::addColumn<int>("palette");  // -1: no palette click yet
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("after");

    QTest::newRow("no click yet writes А") << -1 << "" << int(MouseButton::Left) << "А";
    QTest::newRow("left replaces a letter") << 1 << "Ж" << int(MouseButton::Left) << "Б";
    QTest::newRow("same letter twice") << 31 << "Я" << int(MouseButton::Left) << "Я";
    QTest::newRow("right empties") << 5 << "К" << int(MouseButton::Right) << "";
    QTest::newRow("middle empties") << 5 << "К" << int(MouseButton::Middle) << "";
    QTest::newRow("right on empty") << 5 << "" << int(MouseButton::Right) << "";
}

void GridEditingTest::pressWritesOrEmptiesTheCell()
{
    QFETCH(int, palette);
    QFETCH(QString, before);
    QFETCH(int, button);
    QFETCH(QString, after);

    FormState state;
    if (palette >= 0)
        cmdClick(state, palette);
    state.Label1[112].caption = before;
    Label1MouseDown(state, 112, static_cast<MouseButton>(button));
    QCOMPARE(state.Label1[112].caption, after);
    for (int i = 0; i < kCellCount; ++i)
        if (i != 112)
            QVERIFY(state.Label1[i].caption.isEmpty());
}

void GridEditingTest::theSecondAWritesA()
{
    FormState state;
    cmdClick(state, 20);
    QCOMPARE(state.intLetter, qint16(20));
    Label1MouseDown(state, 0, MouseButton::Left);
    QCOMPARE(state.Label1[0].caption, QStringLiteral("А"));
}

void GridEditingTest::clueBoxesKeepTheFocusOnlyInComposerMode()
{
    FormState state;
    QVERIFY(!txtGotFocusMovesToPalette(state));
    state.chb = 1;
    QVERIFY(txtGotFocusMovesToPalette(state));
}

QTEST_GUILESS_MAIN(GridEditingTest)
#include "tst_gridediting.moc"
