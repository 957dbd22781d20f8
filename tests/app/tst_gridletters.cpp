// SPDX-License-Identifier: GPL-3.0-or-later
#include "ApplicationSetUp.h"
#include "StartedWindow.h"
#include "support/TempDataFolder.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTest>

using namespace krossvord;
using test::StartedWindow;

namespace {

// The rows of `area` that hold ink: pixels clearly darker than the white they are drawn on.
struct InkRows {
    int first = -1;
    int last = -1;
    int height() const { return first < 0 ? 0 : last - first + 1; }
};

InkRows inkRows(const QImage &image, const QRect &area)
{
    InkRows rows;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y).lightness() < 160) {
                if (rows.first < 0)
                    rows.first = y;
                rows.last = y;
                break;
            }
        }
    }
    return rows;
}

// The letter in the cell's font, drawn the way a label draws its text, on a sheet tall enough
// that nothing of it is cut.
InkRows uncutInk(const QLabel &cell, const QString &letter)
{
    QImage sheet(cell.width() * 3, cell.height() * 3, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    {
        QPainter painter(&sheet);
        painter.setFont(cell.font());
        painter.setPen(Qt::black);
        painter.drawText(QRect(0, cell.height(), sheet.width(), sheet.height() - cell.height()),
                         Qt::AlignHCenter | Qt::AlignTop, letter);
    }
    InkRows rows = inkRows(sheet, sheet.rect());
    rows.first -= cell.height();
    rows.last -= cell.height();
    return rows;
}

// The tallest capitals: a breve or a flag over the cap height.
constexpr int kMostBelowTheTop = 6;

}  // namespace

// A grid letter is drawn from the cell's inner top edge, centred across, and whole.
class GridLettersTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void aLetterStandsAtTheTopOfItsCellAndIsWhole_data();
    void aLetterStandsAtTheTopOfItsCellAndIsWhole();
};

void GridLettersTest::initTestCase()
{
    test::setUpApplicationAsMainDoes();
}

void GridLettersTest::cleanup()
{
    QCOMPARE(test::ModalDialogAnswerer::takeUnexpected(), QStringList());
}

void GridLettersTest::aLetterStandsAtTheTopOfItsCellAndIsWhole_data()
{
    QTest::addColumn<QString>("letter");
    QTest::addColumn<bool>("tallest");
    QTest::newRow("Б, a flag over the cap") << QStringLiteral("Б") << true;
    QTest::newRow("Й, a breve over the cap") << QStringLiteral("Й") << true;
    QTest::newRow("Д, a tail below the line") << QStringLiteral("Д") << false;
    QTest::newRow("Ц, a tail below the line") << QStringLiteral("Ц") << false;
    QTest::newRow("Щ, a tail below the line") << QStringLiteral("Щ") << false;
}

void GridLettersTest::aLetterStandsAtTheTopOfItsCellAndIsWhole()
{
    QFETCH(QString, letter);
    QFETCH(bool, tallest);
    const test::TempDataFolder data;
    StartedWindow started(data.path());
    // A cell in the grid's last row: its bottom line is the grid's edge.
    constexpr int kCell = 14 * kGridSide + 7;
    started.window().state().Label1[kCell].caption = letter;
    started.window().showState();
    auto *cell = started.control<QLabel>("Label1", kCell);

    const QImage picture = cell->grab().toImage();
    const QRect inside = cell->contentsRect();
    const InkRows seen = inkRows(picture, inside);
    const InkRows uncut = uncutInk(*cell, letter);
    QVERIFY2(seen.height() > 0, "no ink in the cell");
    if (tallest)
        QVERIFY2(seen.first - inside.top() <= kMostBelowTheTop,
                 qPrintable(QStringLiteral("the letter starts %1 px below the inner top").arg(seen.first - inside.top())));
    // Whole: as tall as when nothing cuts it, with white between its foot and the bottom line.
    QCOMPARE(seen.height(), uncut.height());
    QVERIFY2(seen.last < inside.bottom(), qPrintable(QStringLiteral("the letter reaches row %1 of %2").arg(seen.last).arg(inside.bottom())));
}

QTEST_MAIN(GridLettersTest)
#include "tst_gridletters.moc"
