// SPDX-License-Identifier: GPL-3.0-or-later
#include "compose/NumberMarkers.h"
#include "state/FormState.h"

#include <QTest>

using namespace krossvord;
using namespace krossvord::compose;

namespace {

// A pool with the markers parked and captioned. The captions matter to the tests below because a
// marker's width follows from its caption, and SetNum uses the width of the marker already on the
// corner.
FormState resetPool()
{
    FormState state;
    RightNum(state);
    NumberMarkers(state);
    return state;
}

}  // namespace

// The marker pool: captions, parking, and where SetNum puts a marker.
class NumberMarkersTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void numberingCaptionsMarkerKWithKPlusOne();
    void resetHidesAndParksEveryMarkerKeepingTopAndCaption();
    void firstMarkerOfACellStandsOnItsCorner_data();
    void firstMarkerOfACellStandsOnItsCorner();
    void secondMarkerGoesBesideTheFirst();
    void thirdMarkerLandsOnTheSecondPositionAgain();
    void hiddenMarkerOnTheCornerStillOccupiesIt();
    void higherIndexMarkerOnTheCornerIsIgnored();
    void widthOfTheMatchedMarkerDecides();
    void outOfRangeIndicesChangeNothing();
};

void NumberMarkersTest::numberingCaptionsMarkerKWithKPlusOne()
{
    FormState state;
    NumberMarkers(state);
    QCOMPARE(state.lblNum[0].caption, QStringLiteral("1"));
    QCOMPARE(state.lblNum[9].caption, QStringLiteral("10"));
    QCOMPARE(state.lblNum[63].caption, QStringLiteral("64"));
    // The width grows by 120 per digit: "1" is 120 wide and "10" is 240.
    QCOMPARE(state.lblNum[0].width(), 120.0f);
    QCOMPARE(state.lblNum[9].width(), 240.0f);
}

void NumberMarkersTest::resetHidesAndParksEveryMarkerKeepingTopAndCaption()
{
    FormState state;
    // Off its parked place, visible and with a caption of its own, so that each field RightNum
    // changes or keeps can be told apart.
    state.lblNum[5] = {QStringLiteral("x"), 610.0f, 610.0f, true};
    RightNum(state);
    for (const MarkerState &marker : state.lblNum) {
        QVERIFY(!marker.visible);
        QCOMPARE(marker.left, kParkedLeft);
    }
    QCOMPARE(state.lblNum[5].top, 610.0f);
    QCOMPARE(state.lblNum[5].caption, QStringLiteral("x"));
}

void NumberMarkersTest::firstMarkerOfACellStandsOnItsCorner_data()
{
    QTest::addColumn<int>("marker");
    QTest::addColumn<int>("cell");
    QTest::addColumn<float>("left");
    QTest::addColumn<float>("top");
    // Cells are counted row by row, 15 to a row, and lie 480 apart from 130 on. Cell 224 is row
    // 14, column 14: 130 + 14 * 480 = 6850. Cell 16 is row 1, column 1: 130 + 480 = 610.
    QTest::newRow("top-left cell") << 0 << 0 << 130.0f << 130.0f;
    QTest::newRow("bottom-right cell") << 1 << 224 << 6850.0f << 6850.0f;
    QTest::newRow("row 1, column 1") << 63 << 16 << 610.0f << 610.0f;
}

void NumberMarkersTest::firstMarkerOfACellStandsOnItsCorner()
{
    QFETCH(int, marker);
    QFETCH(int, cell);
    QFETCH(float, left);
    QFETCH(float, top);
    FormState state = resetPool();
    SetNum(state, qint16(marker), qint16(cell));
    QCOMPARE(state.lblNum[marker].left, left);
    QCOMPARE(state.lblNum[marker].top, top);
    QVERIFY(state.lblNum[marker].visible);
}

void NumberMarkersTest::secondMarkerGoesBesideTheFirst()
{
    FormState state = resetPool();
    SetNum(state, 0, 16);
    SetNum(state, 1, 16);
    QCOMPARE(state.lblNum[0].left, 610.0f);
    // The second place starts after the first marker: 700 + 120 = 820 here. The 700 is 100 + 120 +
    // 480 for column 1.
    QCOMPARE(state.lblNum[1].left, 700.0f + state.lblNum[0].width());
    QCOMPARE(state.lblNum[1].top, 610.0f);
    QVERIFY(state.lblNum[0].visible && state.lblNum[1].visible);
}

void NumberMarkersTest::thirdMarkerLandsOnTheSecondPositionAgain()
{
    FormState state = resetPool();
    SetNum(state, 0, 16);
    SetNum(state, 1, 16);
    SetNum(state, 2, 16);
    // Marker 2 finds marker 0 on the corner just as marker 1 did and gets the same 820. The second
    // place is not checked for being taken, so two markers can lie on top of each other.
    QCOMPARE(state.lblNum[2].left, state.lblNum[1].left);
    QCOMPARE(state.lblNum[2].top, state.lblNum[1].top);
}

void NumberMarkersTest::hiddenMarkerOnTheCornerStillOccupiesIt()
{
    FormState state = resetPool();
    SetNum(state, 0, 0);
    // Occupancy is judged by position, not by `visible`. A marker that should free its corner has
    // to be parked, not just hidden.
    state.lblNum[0].visible = false;
    SetNum(state, 1, 0);
    QCOMPARE(state.lblNum[1].left, 100.0f + 120.0f + 120.0f);
}

void NumberMarkersTest::higherIndexMarkerOnTheCornerIsIgnored()
{
    FormState state = resetPool();
    // The higher index goes first. Marker 2 then finds no lower marker on the corner and takes 130
    // too, so callers have to place markers in rising order to get them side by side.
    SetNum(state, 5, 0);
    SetNum(state, 2, 0);
    QCOMPARE(state.lblNum[2].left, 130.0f);
    QCOMPARE(state.lblNum[5].left, 130.0f);
}

void NumberMarkersTest::widthOfTheMatchedMarkerDecides()
{
    FormState state = resetPool();
    SetNum(state, 9, 0);   // "10", two digits wide
    SetNum(state, 10, 0);  // "11"
    // The two-digit "10" on the corner moves its neighbour to 120 + 100 + 240 = 460, where a
    // one-digit marker would give 340.
    QCOMPARE(state.lblNum[10].left, 120.0f + 100.0f + 240.0f);
}

void NumberMarkersTest::outOfRangeIndicesChangeNothing()
{
    FormState state = resetPool();
    const FormState before = state;
    // Markers run from 0 to 63 and cells from 0 to 224, so the calls try the first value past each
    // end.
    SetNum(state, 64, 0);
    SetNum(state, -1, 0);
    SetNum(state, 0, 225);
    SetNum(state, 0, -1);
    for (int k = 0; k < kMarkerCount; ++k) {
        QCOMPARE(state.lblNum[k].left, before.lblNum[k].left);
        QCOMPARE(state.lblNum[k].visible, before.lblNum[k].visible);
    }
}

QTEST_GUILESS_MAIN(NumberMarkersTest)
#include "tst_numbermarkers.moc"
