#include "SheetExport.h"
#include "SheetFixtures.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace krossvord;

namespace {

// Runs a poppler tool on the PDF and returns what it printed.
QString popplerOutput(const QString &tool, const QByteArray &pdf, const QStringList &options = {})
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        return {};
    file.close();
    QProcess process;
    process.start(tool, QStringList(options) << path << (tool == QStringLiteral("pdftotext") ? QStringList{QStringLiteral("-")} : QStringList{}));
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pdfText(const QByteArray &pdf)
{
    return popplerOutput(QStringLiteral("pdftotext"), pdf, {QStringLiteral("-enc"), QStringLiteral("UTF-8")});
}

// Each text comes after the one before it.
bool inOrder(const QString &text, const QStringList &parts)
{
    qsizetype from = 0;
    for (const QString &part : parts) {
        const qsizetype at = text.indexOf(part, from);
        if (at < 0) {
            qWarning() << "not found in order:" << part;
            return false;
        }
        from = at + part.size();
    }
    return true;
}

int darkColumnsFrom(const QImage &picture, int y, bool fromLeft)
{
    for (int step = 0; step < picture.width(); ++step) {
        const int x = fromLeft ? step : picture.width() - 1 - step;
        if (qGray(picture.pixel(x, y)) < 128)
            return x;
    }
    return -1;
}

double pixelsToMm(int pixels)
{
    return pixels * 25.4 / sheet::kPictureDpi;
}

int mmToPixels(double mm)
{
    return static_cast<int>(mm / 25.4 * sheet::kPictureDpi);
}

// Dark pixels in the rectangle, in millimetres on the page.
int darkPixelsIn(const QImage &picture, const QRectF &mm)
{
    int dark = 0;
    for (int y = mmToPixels(mm.top()); y < mmToPixels(mm.bottom()); ++y)
        for (int x = mmToPixels(mm.left()); x < mmToPixels(mm.right()); ++x)
            dark += qGray(picture.pixel(x, y)) < 128;
    return dark;
}

}  // namespace

class SheetPaintingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void blankSheetListsBothDirectionsInOrderAndShowsNoAnswerLetter();
    void answersSheetAddsTheAnswersInTheSameOrder();
    void pdfIsOneA4PortraitPageWithItsFontsEmbedded();
    void cluesThatDoNotFitGoOnASecondPageAndWordsPast64AreNotListed();
    void pictureIsA4At300DpiAndTheGridFillsTheWidthWithinTheMargins();
    void letterStaysBelowTheNumbersOfItsCell_data();
    void letterStaysBelowTheNumbersOfItsCell();
};

void SheetPaintingTest::blankSheetListsBothDirectionsInOrderAndShowsNoAnswerLetter()
{
    const QString text = pdfText(sheet::sheetPdf(test::smallPuzzle(), sheet::SheetKind::Blank));
    const QStringList parts{QStringLiteral("Кроссворд"),        QStringLiteral("По горизонтали"),
                            QStringLiteral("1. Домашнее животное"), QStringLiteral("2. —"),
                            QStringLiteral("По вертикали"),     QStringLiteral("3. Морской великан"),
                            QStringLiteral("4. Бог грома")};
    QVERIFY2(inOrder(text, parts), qPrintable(text));

    // Without the title, the headings and the clues no letter is left: the cells are empty.
    QString rest = text;
    for (const QString &part : parts)
        rest.remove(part);
    QVERIFY2(!rest.contains(QRegularExpression(QStringLiteral("\\p{Cyrillic}"))), qPrintable(rest));
}

void SheetPaintingTest::answersSheetAddsTheAnswersInTheSameOrder()
{
    const QString text = pdfText(sheet::sheetPdf(test::smallPuzzle(), sheet::SheetKind::Answers));
    QVERIFY2(inOrder(text, {QStringLiteral("По горизонтали"), QStringLiteral("1. Домашнее животное"),
                            QStringLiteral("По вертикали"), QStringLiteral("4. Бог грома"), QStringLiteral("Ответы"),
                            QStringLiteral("По горизонтали: 1. КОТ, 2. ТИР."),
                            QStringLiteral("По вертикали: 3. КИТ, 4. ТОР.")}),
             qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("К")));
}

void SheetPaintingTest::pdfIsOneA4PortraitPageWithItsFontsEmbedded()
{
    const QByteArray pdf = sheet::sheetPdf(test::smallPuzzle(), sheet::SheetKind::Blank);
    const QString info = popplerOutput(QStringLiteral("pdfinfo"), pdf);
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"))),
             qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Кроссворд\\n"))), qPrintable(info));

    const QStringList fonts = popplerOutput(QStringLiteral("pdffonts"), pdf).split(u'\n', Qt::SkipEmptyParts);
    QVERIFY(fonts.size() > 2);
    for (const QString &font : fonts.mid(2))
        QVERIFY2(font.contains(QRegularExpression(QStringLiteral("\\byes\\s+(yes|no)\\s+yes\\s+\\d+\\s+\\d+$"))),
                 qPrintable(font));
}

void SheetPaintingTest::cluesThatDoNotFitGoOnASecondPageAndWordsPast64AreNotListed()
{
    const QByteArray pdf = sheet::sheetPdf(test::fullGridPuzzle(), sheet::SheetKind::Blank);
    const QString info = popplerOutput(QStringLiteral("pdfinfo"), pdf);
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))), qPrintable(info));

    const QString text = pdfText(pdf);
    QStringList lists{QStringLiteral("По горизонтали")};
    for (int number = 1; number <= kClueCount; ++number)
        lists << QStringLiteral("%1. Вопрос номер %1 о слове из сетки").arg(number);
    lists << QStringLiteral("36. —") << QStringLiteral("50. —") << QStringLiteral("По вертикали")
          << QStringLiteral("51. —") << QStringLiteral("64. —");
    QVERIFY2(inOrder(text, lists), qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral("65.")));
}

void SheetPaintingTest::pictureIsA4At300DpiAndTheGridFillsTheWidthWithinTheMargins()
{
    const sheet::PuzzleDocument fullRow = sheet::documentOf(
        {storage::WordRecord{QStringLiteral("АБВГДЕЖЗИКЛМНОП"), 0, 0, storage::kAcross}}, {QStringLiteral("Алфавит")});
    const QImage picture = sheet::sheetPicture(fullRow, sheet::SheetKind::Answers);
    QCOMPARE(picture.size(), QSize(2480, 3508));
    QCOMPARE(picture.dotsPerMeterX(), 11811);

    // Along the middle of the grid's row: the borders of 15 cells from margin to margin.
    const int y = static_cast<int>((sheet::kGridTopMm + sheet::kCellMm / 2) / 25.4 * sheet::kPictureDpi);
    const double left = pixelsToMm(darkColumnsFrom(picture, y, true));
    const double right = pixelsToMm(darkColumnsFrom(picture, y, false));
    QVERIFY2(qAbs(left - sheet::kMarginMm) < 0.5, qPrintable(QString::number(left)));
    QVERIFY2(qAbs(right - (sheet::kPageWidthMm - sheet::kMarginMm)) < 0.5, qPrintable(QString::number(right)));
    QVERIFY((right - left) / kGridSide >= 10.0);

    // Pages stand one under another.
    QCOMPARE(sheet::sheetPicture(test::fullGridPuzzle(), sheet::SheetKind::Blank).size(), QSize(2480, 2 * 3508));
}

void SheetPaintingTest::letterStaysBelowTheNumbersOfItsCell_data()
{
    QTest::addColumn<QString>("word");
    QTest::newRow("breve") << QStringLiteral("ЙОД");
    QTest::newRow("dots") << QStringLiteral("ЁЖ");
    QTest::newRow("plain") << QStringLiteral("КОТ");
}

void SheetPaintingTest::letterStaysBelowTheNumbersOfItsCell()
{
    QFETCH(QString, word);
    const sheet::PuzzleDocument document =
        sheet::documentOf({storage::WordRecord{word, 0, 0, storage::kAcross}}, {QStringLiteral("Вопрос")});
    const QImage picture = sheet::sheetPicture(document, sheet::SheetKind::Answers);

    // The first cell's top band beside the number, inside its borders, and its middle.
    const double left = sheet::kMarginMm;
    const double top = sheet::kGridTopMm;
    const QRectF band(left + 3.0, top + 0.5, sheet::kCellMm - 6.0, 2.5);
    const QRectF middle(left + 3.0, top + sheet::kCellMm / 2 - 1.0, sheet::kCellMm - 6.0, 2.0);
    QCOMPARE(darkPixelsIn(picture, band), 0);
    QVERIFY(darkPixelsIn(picture, middle) > 0);
}

QTEST_MAIN(SheetPaintingTest)
#include "tst_sheetpainting.moc"
