// SPDX-License-Identifier: GPL-3.0-or-later
#include "SheetFixtures.h"
#include "sheet/SheetExport.h"

#include <QDir>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace krossvord;

// Renders puzzle sheets to PDF, PNG and printer output and checks them by what can be read or seen
// on the finished pages. PDF bytes go to a temporary folder and through poppler's command line
// tools, whose text, word boxes, page data or page images are compared with expected words, sizes
// and positions. PNG bytes are decoded and examined pixel by pixel. The tests share no state, but
// those that read a PDF need the poppler tools installed. The two declarations let these types be
// columns of a test data table.
Q_DECLARE_METATYPE(krossvord::sheet::PuzzleDocument)
Q_DECLARE_METATYPE(krossvord::sheet::SheetKind)

namespace {

// The PDF as a file in the folder, for poppler's tools; empty when it could not be written.
QString pdfFileIn(const QTemporaryDir &dir, const QByteArray &pdf)
{
    // The path is good only while the caller's QTemporaryDir lives, because its destructor deletes
    // the folder with the file in it.
    const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
    QFile file(path);
    // A short write counts as a failure too, so no tool is run on part of a PDF.
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        return {};
    // The QFile closes as it goes out of scope, which flushes the buffered bytes before a tool
    // opens the path.
    return path;
}

// Runs a poppler tool on the PDF and returns what it printed.
QString popplerOutput(const QString &tool, const QByteArray &pdf, const QStringList &options = {})
{
    QTemporaryDir dir;
    const QString path = pdfFileIn(dir, pdf);
    if (path.isEmpty())
        return {};
    QProcess process;
    // pdftotext would otherwise write a text file beside the PDF; the extra "-" sends its text to
    // standard output. The other tools called through here print there by themselves and get no
    // such argument.
    process.start(tool, QStringList(options) << path << (tool == QStringLiteral("pdftotext") ? QStringList{QStringLiteral("-")} : QStringList{}));
    // A tool that cannot be started, runs longer than 30 seconds or exits with an error gives an
    // empty string, which the tests then meet as missing text.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pdfText(const QByteArray &pdf)
{
    // The encoding is named because popplerOutput decodes the bytes as UTF-8 and the expected
    // texts are Cyrillic.
    return popplerOutput(QStringLiteral("pdftotext"), pdf, {QStringLiteral("-enc"), QStringLiteral("UTF-8")});
}

// Each text comes after the one before it.
bool inOrder(const QString &text, const QStringList &parts)
{
    // The search resumes after the end of the last match, so a text that stands twice on the
    // sheet, such as a heading, can be asked for twice and must then be found twice.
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

// Walks along one pixel row from the chosen side and returns the x of the first dark pixel,
// counted from the left edge in both cases, or -1 when the row has none. The row must lie inside
// the picture.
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
    // At 300 dpi, 300 pixels are 25.4 mm, so one pixel is about 0.085 mm.
    return pixels * 25.4 / sheet::kPictureDpi;
}

int mmToPixels(double mm)
{
    // The cast drops the fraction: at 300 dpi, 15 mm is 177.17 pixels and gives 177. Positions are
    // therefore up to one pixel low, well inside the tolerances used below.
    return static_cast<int>(mm / 25.4 * sheet::kPictureDpi);
}

// Dark pixels in the rectangle, in millimetres on the page.
int darkPixelsIn(const QImage &picture, const QRectF &mm)
{
    // The top and left edges are included, the bottom and right ones are not. The rectangle must
    // lie wholly on the page, as pixels are read without a bounds check here.
    int dark = 0;
    for (int y = mmToPixels(mm.top()); y < mmToPixels(mm.bottom()); ++y)
        for (int x = mmToPixels(mm.left()); x < mmToPixels(mm.right()); ++x)
            dark += qGray(picture.pixel(x, y)) < 128;
    return dark;
}

QImage firstPicture(const sheet::PuzzleDocument &document, sheet::SheetKind kind)
{
    const std::vector<QByteArray> pngs = sheet::sheetPngs(document, kind);
    // Without a page the result is a null image, so a size comparison in the test fails instead of
    // front() being called on an empty vector.
    return pngs.empty() ? QImage() : QImage::fromData(pngs.front(), "PNG");
}

// The left edge of a grid of `columns` cells of the largest size, centred on the page.
double centredGridLeftMm(int columns)
{
    // What the cells leave of the page width is split evenly between both sides. On a 210 mm page
    // with 12 mm cells, three columns start at (210 - 36) / 2 = 87 mm. It holds only for puzzles
    // small enough to get the largest cell.
    return (sheet::kPageWidthMm - columns * sheet::kLargestCellMm) / 2;
}

// A point is 1/72 inch and an inch 25.4 mm, which makes about 2.83 points per millimetre.
constexpr double kPointsPerMm = 72 / 25.4;

// A word of the PDF's text where pdftotext finds it, in points from the page's top left.
struct PdfWord {
    // Counted from 0, so page 1 is the second sheet of paper.
    int page = 0;
    QRectF box;
    QString text;
};

std::vector<PdfWord> pdfWords(const QByteArray &pdf)
{
    // The -bbox option makes pdftotext write markup with one element for each page and each word,
    // with the word's corners in points.
    const QString html = popplerOutput(QStringLiteral("pdftotext"), pdf, {QStringLiteral("-bbox")});
    // One pattern matches either the start of a page or a whole word, so a single pass meets both
    // in the order of the output. Groups 1 to 4 are the corners and group 5 is the text.
    static const QRegularExpression tag(QStringLiteral(
        "<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    std::vector<PdfWord> words;
    // Starts before the first page: its tag raises the count to 0, and the words that follow
    // belong to it until the next page tag.
    int page = -1;
    for (const QRegularExpressionMatch &match : tag.globalMatch(html)) {
        if (match.captured(0) == QStringLiteral("<page ")) {
            ++page;
            continue;
        }
        const QPointF topLeft(match.captured(1).toDouble(), match.captured(2).toDouble());
        const QPointF bottomRight(match.captured(3).toDouble(), match.captured(4).toDouble());
        words.push_back({page, QRectF(topLeft, bottomRight), match.captured(5)});
    }
    return words;
}

// Returns the first match in the order of pdftotext's output, or null. The pointer goes into the
// caller's vector, which must outlive it and stay unchanged.
const PdfWord *findWord(const std::vector<PdfWord> &words, const QString &text, int page = 0)
{
    for (const PdfWord &word : words)
        if (word.page == page && word.text == text)
            return &word;
    return nullptr;
}

// No word of the same line ends just before it: it opens a line of a column.
bool opensLine(const std::vector<PdfWord> &words, const PdfWord &word)
{
    // Two words share a line when their tops differ by less than half a point, and only a gap
    // under 10 points counts as the same column. For a word starting at 100, a neighbour ending at
    // 95 stands before it, while one ending at 80 belongs to the column on the left.
    return std::none_of(words.begin(), words.end(), [&](const PdfWord &other) {
        return other.page == word.page && qAbs(other.box.top() - word.box.top()) < 0.5 &&
               other.box.right() <= word.box.left() && other.box.right() > word.box.left() - 10;
    });
}

// What a reader measures on the printed sheet: the cell size from the distance between two
// numbers in the grid `columnsApart` columns from each other, the size of the lists' text from
// the height of their numbers next to the title's (20 pt), and the columns that hold lines of
// the lists on the first page, from where those lines open.
struct SheetMeasure {
    // A field stays 0 when its part of the sheet was not found, so a failed measurement cannot
    // equal an expected size.
    int pages = 0;
    double cellMm = 0;
    double textPoints = 0;
    int columns = 0;
};

// Turns the word boxes of a finished PDF back into layout sizes. The two numbers must belong to
// words whose first cells lie columnsApart columns from each other, the right one further right,
// or the cell size comes out wrong.
SheetMeasure measure(const QByteArray &pdf, int leftNumber, int rightNumber, int columnsApart)
{
    const std::vector<PdfWord> words = pdfWords(pdf);
    SheetMeasure sheet;
    const QString info = popplerOutput(QStringLiteral("pdfinfo"), pdf);
    sheet.pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1).toInt();

    // The title is the ruler for text sizes, so without it only the page count is returned.
    const PdfWord *title = findWord(words, QStringLiteral("Кроссворд"));
    if (!title)
        return sheet;
    // Box heights grow in proportion to the font size, so the title of known size gives the scale.
    // If its box is 25 high, the factor is 0.8, and a list number 13.75 high is set in 11 points.
    const double pointsPerHeight = 20.0 / title->box.height();
    // The size limit keeps numbers inside clues out: the full grid's clues contain words such as
    // "5" too, but in the larger text of the lists. List numbers differ already by their dot.
    const auto isCellNumber = [&](const PdfWord &word, int number) {
        return word.page == 0 && word.text == QString::number(number) && word.box.height() * pointsPerHeight < 8.0;
    };
    const PdfWord *left = nullptr;
    const PdfWord *right = nullptr;
    for (const PdfWord &word : words) {
        // Once a pointer is set it is kept, so the first fitting word wins.
        left = !left && isCellNumber(word, leftNumber) ? &word : left;
        right = !right && isCellNumber(word, rightNumber) ? &word : right;
    }
    // Measured from left edge to left edge, so a two-digit number on the right does not distort
    // the distance. Over 14 columns, 416.7 points are 29.76 for one cell, which is 10.5 mm.
    if (left && right)
        sheet.cellMm = (right->box.left() - left->box.left()) / columnsApart / kPointsPerMm;

    static const QRegularExpression listNumber(QStringLiteral("^\\d+\\.$"));
    QList<double> heights;
    QList<int> lineStarts;
    for (const PdfWord &word : words) {
        // Numbers in the middle of a line, as in the running text of the answers, are left out
        // because they would count as further columns.
        if (word.page != 0 || !listNumber.match(word.text).hasMatch() || !opensLine(words, word))
            continue;
        heights << word.box.height();
        // Rounding to whole points lets the numbers of one column share one entry in spite of tiny
        // differences in their positions.
        const int x = qRound(word.box.left());
        if (!lineStarts.contains(x))
            lineStarts << x;
    }
    if (!heights.isEmpty()) {
        std::sort(heights.begin(), heights.end());
        // The median height is not moved by a few odd boxes. Doubling, rounding and halving snaps
        // the size to half points, so 10.46 becomes 10.5 and the tests can compare it exactly.
        sheet.textPoints = qRound(heights[heights.size() / 2] * pointsPerHeight * 2) / 2.0;
    }
    sheet.columns = static_cast<int>(lineStarts.size());
    return sheet;
}

// The pages of a PDF as poppler draws them, in grey at the PNG's resolution.
std::vector<QImage> pdfPages(const QByteArray &pdf)
{
    QTemporaryDir dir;
    const QString path = pdfFileIn(dir, pdf);
    if (path.isEmpty())
        return {};
    QProcess process;
    // pdftoppm takes a name prefix and writes one numbered file for each page. The resolution must
    // be the PNG's own, or the pages could not be compared pixel by pixel.
    process.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(sheet::kPictureDpi),
                                               QStringLiteral("-gray"), path, dir.filePath(QStringLiteral("page"))});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    std::vector<QImage> pages;
    // Sorting by name puts the pages in order. The images are read into memory here, before the
    // folder is deleted on return.
    for (const QString &name : QDir(dir.path()).entryList({QStringLiteral("page*.pgm")}, QDir::Files, QDir::Name))
        pages.push_back(QImage(dir.filePath(name)).convertToFormat(QImage::Format_Grayscale8));
    return pages;
}

std::vector<QImage> pngPages(const sheet::PuzzleDocument &document, sheet::SheetKind kind)
{
    std::vector<QImage> pages;
    // Converted to the same grey format as the poppler pages, because unmatchedShare reads one
    // byte for each pixel.
    for (const QByteArray &png : sheet::sheetPngs(document, kind))
        pages.push_back(QImage::fromData(png, "PNG").convertToFormat(QImage::Format_Grayscale8));
    return pages;
}

// What the print preview shows is painted on its printer: the same printer writing a PDF file.
QByteArray printerPdf(const sheet::PuzzleDocument &document, sheet::SheetKind kind)
{
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    // With the full page the painter's origin is the corner of the paper, not of the printable
    // area, so positions agree with those in the PDF and the PNG.
    printer.setFullPage(true);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("printed.pdf")));
    sheet::paintSheet(document, kind, printer);
    printer.newPage();  // nothing is drawn on it: the file is finished when the painter ends
    // The whole file is read before the temporary folder goes. When it cannot be opened the result
    // is empty, and the page count check in the test fails.
    QFile file(printer.outputFileName());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The share of dark pixels of either picture with no dark pixel of the other within two pixels:
// near nothing for two drawings of one layout, whoever drew them. Poppler may make a page a
// pixel wider or taller; the pictures are compared where both have pixels.
double unmatchedShare(const QImage &a, const QImage &b)
{
    // Antialiasing and rounding differ between renderers, so an edge may lie a little off; two
    // pixels at 300 dpi are about 0.17 mm.
    constexpr int reach = 2;
    const int width = std::min(a.width(), b.width());
    const int height = std::min(a.height(), b.height());
    // Reads the pixel's byte directly, which is right only for Format_Grayscale8.
    const auto dark = [](const QImage &picture, int x, int y) { return picture.constScanLine(y)[x] < 128; };
    const auto unmatched = [&](const QImage &from, const QImage &to, qint64 &darkCount) {
        qint64 alone = 0;
        // A border as wide as the reach is skipped, so that the search around a pixel never leaves
        // either picture.
        for (int y = reach; y < height - reach; ++y)
            for (int x = reach; x < width - reach; ++x) {
                if (!dark(from, x, y))
                    continue;
                ++darkCount;
                bool near = false;
                // The search ends at the first dark neighbour; only a pixel with none in its 5 by
                // 5 square counts as alone.
                for (int dy = -reach; dy <= reach && !near; ++dy)
                    for (int dx = -reach; dx <= reach && !near; ++dx)
                        near = dark(to, x + dx, y + dy);
                alone += near ? 0 : 1;
            }
        return alone;
    };
    // More than one pixel of difference in size means different page formats, reported as no match
    // at all.
    if (qAbs(a.width() - b.width()) > 1 || qAbs(a.height() - b.height()) > 1)
        return 1.0;
    qint64 darkCount = 0;
    // Both directions are needed: the first finds ink missing from b, the second ink that only b
    // has. With 1000 dark pixels in each, 10 alone in a and 20 alone in b, the share is 30 / 2000
    // = 0.015.
    const qint64 alone = unmatched(a, b, darkCount) + unmatched(b, a, darkCount);
    // Two pages without a dark pixel count as equal, which also avoids dividing zero by zero.
    return darkCount == 0 ? 0.0 : static_cast<double>(alone) / static_cast<double>(darkCount);
}

}  // namespace

// The realistic puzzle with a clue of `length` characters for every one of its words.
sheet::PuzzleDocument realisticPuzzleWithCluesOf(int length)
{
    // The phrase is 20 characters long and repeated ten times, so the length is exact up to 200. A
    // length of 22 gives the phrase once and the first two letters of the next.
    std::vector<QString> clues(kClueCount, QStringLiteral("Слово вопроса номер ").repeated(10).left(length));
    return sheet::documentOf(test::realisticPuzzleRecords(), clues);
}

// The realistic puzzle with a clue for every one of its words: the empty boxes take the first
// part of the written clues, up to their first comma.
sheet::PuzzleDocument realisticPuzzleWithEveryClue()
{
    std::vector<QString> clues = test::realisticPuzzleClues();
    QStringList written;
    // The written clues are gathered before any box is filled, so no filler is taken from another
    // filler. A clue without a comma goes in whole.
    for (const QString &clue : clues)
        if (!clue.isEmpty())
            written << clue.section(u',', 0, 0);
    qsizetype next = 0;
    // The fillers are used in turn and start again after the last one. The fixture must hold at
    // least one written clue, or the remainder would be taken by zero.
    for (QString &clue : clues)
        if (clue.isEmpty())
            clue = written[next++ % written.size()];
    return sheet::documentOf(test::realisticPuzzleRecords(), clues);
}

// The small puzzle whose first clue is longer than a whole column holds, and ends in «КОНЕЦ».
sheet::PuzzleDocument smallPuzzleWithALongFirstClue()
{
    std::vector<QString> clues = test::smallPuzzleClues();
    // 21 characters repeated 5000 times make 105000, far more than a page holds. The last word
    // marks the end, so a test can tell whether the tail was printed.
    clues[0] = QStringLiteral("Очень длинный вопрос ").repeated(5000) + QStringLiteral("КОНЕЦ");
    return sheet::documentOf(test::smallPuzzleRecords(), clues);
}

// Slots ending in _data fill the table for the slot of the same name without that ending, which Qt
// Test then runs once for each row.
class SheetPaintingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void blankSheetListsBothDirectionsInOrderAndShowsNoAnswerLetter();
    void answersSheetAddsTheAnswersInTheSameOrder();
    void pdfIsOneA4PortraitPageWithItsFontsEmbedded();
    void cluesThatDoNotFitGoOnASecondPageAndWordsPast64AreNotListed();
    void sheetTakesTheLargestSizesThatFitOnOnePage_data();
    void sheetTakesTheLargestSizesThatFitOnOnePage();
    void headingNeverStandsAloneAtTheFootOfAColumn_data();
    void headingNeverStandsAloneAtTheFootOfAColumn();
    void secondPageContinuesTheColumnsFromItsTop();
    void answersKeepEveryNumberWithItsWord_data();
    void answersKeepEveryNumberWithItsWord();
    void clueLongerThanAColumnIsCutAtItsFootWithAnEllipsis();
    void everyPageIsOnePngInEightBitGreyAt300Dpi();
    void gridIsCentredAndAFullRowFillsTheWidthWithinTheMargins();
    void answersSheetCellsAreNeverLargerThanTheBlankSheets_data();
    void answersSheetCellsAreNeverLargerThanTheBlankSheets();
    void pngAndPrinterPagesArePicturesOfThePdfPages_data();
    void pngAndPrinterPagesArePicturesOfThePdfPages();
    void letterStaysBelowTheNumbersOfItsCell_data();
    void letterStaysBelowTheNumbersOfItsCell();
};

void SheetPaintingTest::blankSheetListsBothDirectionsInOrderAndShowsNoAnswerLetter()
{
    const QString text = pdfText(sheet::sheetPdf(test::smallPuzzle(), sheet::SheetKind::Blank));
    // The parts stand in reading order. The word with an empty clue box is still listed, with a
    // dash for its clue.
    const QStringList parts{QStringLiteral("Кроссворд"),        QStringLiteral("По горизонтали"),
                            QStringLiteral("1. Домашнее животное"), QStringLiteral("2. —"),
                            QStringLiteral("По вертикали"),     QStringLiteral("3. Морской великан"),
                            QStringLiteral("4. Бог грома")};
    QVERIFY2(inOrder(text, parts), qPrintable(text));

    // Without the title, the headings and the clues no letter is left: the cells are empty.
    QString rest = text;
    // Once these texts are taken out, a Cyrillic letter that remains can only have been printed
    // elsewhere, as it would be if the cells showed the answers.
    for (const QString &part : parts)
        rest.remove(part);
    QVERIFY2(!rest.contains(QRegularExpression(QStringLiteral("\\p{Cyrillic}"))), qPrintable(rest));
}

void SheetPaintingTest::answersSheetAddsTheAnswersInTheSameOrder()
{
    const QString text = pdfText(sheet::sheetPdf(test::smallPuzzle(), sheet::SheetKind::Answers));
    // The direction headings come back in the answers, this time followed by a colon and the words
    // in running text; the search in order makes sure these stand after the clue lists.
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
    // A4 is 595.28 by 841.89 points, so the height may be printed as 841 or 842, with or without
    // decimals.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"))),
             qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Кроссворд\\n"))), qPrintable(info));

    // The first two lines of pdffonts are the column heads and a rule, so more than two lines mean
    // at least one font.
    const QStringList fonts = popplerOutput(QStringLiteral("pdffonts"), pdf).split(u'\n', Qt::SkipEmptyParts);
    QVERIFY(fonts.size() > 2);
    // Read from the end of the line: embedded must be yes, subset may be either, and the Unicode
    // map must be yes, since text is extracted through it. The object number and generation close
    // the line.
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
    // The pattern holds %1 twice, and arg replaces both with the same number: the one in the list
    // and the one inside the clue.
    for (int number = 1; number <= kClueCount; ++number)
        lists << QStringLiteral("%1. Вопрос номер %1 о слове из сетки").arg(number).replace(u'\n', u' ');
    // Words 36 to 64 are listed but have no clue, so they show a dash. The switch between 50 and
    // 51 checks that the across words end before the down words begin.
    lists << QStringLiteral("36. —") << QStringLiteral("50. —") << QStringLiteral("По вертикали")
          << QStringLiteral("51. —") << QStringLiteral("64. —");
    // Clues wrap inside the narrow columns, so line breaks are turned into single spaces before
    // whole clues are looked for.
    const QString joined = QString(text).replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    QVERIFY2(inOrder(joined, lists), qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral("65.")));
}

void SheetPaintingTest::sheetTakesTheLargestSizesThatFitOnOnePage_data()
{
    QTest::addColumn<sheet::PuzzleDocument>("document");
    QTest::addColumn<sheet::SheetKind>("kind");
    QTest::addColumn<QList<int>>("numbersApart");  // two numbers in the grid and the columns between them
    QTest::addColumn<int>("pages");
    QTest::addColumn<double>("cellMm");
    QTest::addColumn<double>("textPoints");
    QTest::addColumn<int>("columns");

    // Each list holds the arguments that measure needs after the PDF: left number, right number
    // and columns between.
    const QList<int> smallApart{1, 4, 2};        // КОТ in column 0, ТОР in column 2
    const QList<int> realisticApart{1, 24, 14};  // КАРАНДАШ in column 0, ВЕРТОЛЁТ in column 14
    const QList<int> fullGridApart{1, 5, 12};
    // The lists of four words fill not even the first column.
    QTest::newRow("4 words, answers") << test::smallPuzzle() << sheet::SheetKind::Answers << smallApart << 1 << 12.0
                                      << 11.0 << 1;
    QTest::newRow("24 words, blank") << test::realisticPuzzle() << sheet::SheetKind::Blank << realisticApart << 1
                                     << 10.5 << 10.5 << 3;
    // The same puzzle as the row above, but the answers need room too: cells go from 10.5 to 10.0
    // mm and text from 10.5 to 9.0 points.
    QTest::newRow("24 words, answers") << test::realisticPuzzle() << sheet::SheetKind::Answers << realisticApart << 1
                                       << 10.0 << 9.0 << 2;
    QTest::newRow("24 words, every clue, blank")
        << realisticPuzzleWithEveryClue() << sheet::SheetKind::Blank << realisticApart << 1 << 10.0 << 10.0 << 2;
    QTest::newRow("24 words, every clue, answers")
        << realisticPuzzleWithEveryClue() << sheet::SheetKind::Answers << realisticApart << 1 << 10.0 << 9.0 << 2;
    // These lists run on to a second page even at the smallest sizes of this table, 10.0 mm and
    // 9.0 points.
    QTest::newRow("100 words, blank") << test::fullGridPuzzle() << sheet::SheetKind::Blank << fullGridApart << 2
                                      << 10.0 << 9.0 << 3;
    QTest::newRow("100 words, answers") << test::fullGridPuzzle() << sheet::SheetKind::Answers << fullGridApart << 2
                                        << 10.0 << 9.0 << 3;
}

void SheetPaintingTest::sheetTakesTheLargestSizesThatFitOnOnePage()
{
    QFETCH(sheet::PuzzleDocument, document);
    QFETCH(sheet::SheetKind, kind);
    QFETCH(QList<int>, numbersApart);
    QFETCH(int, pages);
    QFETCH(double, cellMm);
    QFETCH(double, textPoints);
    QFETCH(int, columns);

    // The variable has the name of the namespace, but before :: only namespaces and types are
    // looked up, so the call still reaches sheetPdf.
    const SheetMeasure sheet = measure(sheet::sheetPdf(document, kind), numbersApart[0], numbersApart[1], numbersApart[2]);
    QCOMPARE(sheet.pages, pages);
    // The tolerance of 0.1 mm absorbs rounding in the PDF and still tells apart the expected
    // sizes, which differ by at least 0.5 mm.
    QVERIFY2(qAbs(sheet.cellMm - cellMm) < 0.1, qPrintable(QString::number(sheet.cellMm)));
    QCOMPARE(sheet.textPoints, textPoints);
    QCOMPARE(sheet.columns, columns);
}

void SheetPaintingTest::headingNeverStandsAloneAtTheFootOfAColumn_data()
{
    QTest::addColumn<sheet::PuzzleDocument>("document");
    QTest::addColumn<sheet::SheetKind>("kind");
    QTest::newRow("24 words, answers") << test::realisticPuzzle() << sheet::SheetKind::Answers;
    QTest::newRow("24 words, every clue, answers") << realisticPuzzleWithEveryClue() << sheet::SheetKind::Answers;
    QTest::newRow("100 words, blank") << test::fullGridPuzzle() << sheet::SheetKind::Blank;
    QTest::newRow("100 words, answers") << test::fullGridPuzzle() << sheet::SheetKind::Answers;
    // The hard case: the clue cannot move to another column in one piece, so the heading must stay
    // with its first lines.
    QTest::newRow("a clue taller than a column after its heading") << smallPuzzleWithALongFirstClue()
                                                                   << sheet::SheetKind::Blank;
}

void SheetPaintingTest::headingNeverStandsAloneAtTheFootOfAColumn()
{
    QFETCH(sheet::PuzzleDocument, document);
    QFETCH(sheet::SheetKind, kind);
    const std::vector<PdfWord> words = pdfWords(sheet::sheetPdf(document, kind));
    int headings = 0;
    // Stops one word early because a direction heading is recognised by the word after it.
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        const PdfWord &word = words[i];
        // Only bare words count: in the answers the direction is followed by a colon, so that
        // "горизонтали:" is not taken for a heading.
        const bool heading = word.text == QStringLiteral("Ответы") ||
                             (word.text == QStringLiteral("По") && (words[i + 1].text == QStringLiteral("горизонтали") ||
                                                                    words[i + 1].text == QStringLiteral("вертикали")));
        if (!heading)
            continue;
        ++headings;
        // A line belongs to the heading when it starts within 1 point of the same left edge and
        // its top lies from 1 point above to 6 points below the heading's bottom. For a bottom at
        // 700 that is between 699 and 706.
        const bool lineBelow = std::any_of(words.begin(), words.end(), [&](const PdfWord &other) {
            return other.page == word.page && qAbs(other.box.left() - word.box.left()) < 1 &&
                   other.box.top() > word.box.bottom() - 1 && other.box.top() < word.box.bottom() + 6;
        });
        QVERIFY2(lineBelow, qPrintable(QStringLiteral("%1 on page %2 at %3 pt").arg(word.text).arg(word.page + 1).arg(word.box.top())));
    }
    // Two direction headings, and on the answers sheet a third one over the answers. The count
    // also keeps the test from passing when no heading was found.
    QCOMPARE(headings, kind == sheet::SheetKind::Answers ? 3 : 2);
}

void SheetPaintingTest::secondPageContinuesTheColumnsFromItsTop()
{
    const std::vector<PdfWord> words = pdfWords(sheet::sheetPdf(test::fullGridPuzzle(), sheet::SheetKind::Answers));
    // The first word pdftotext reports on the second page should be the one at its top left
    // corner, where the first column starts.
    const auto first = std::find_if(words.begin(), words.end(), [](const PdfWord &word) { return word.page == 1; });
    QVERIFY(first != words.end());
    QVERIFY2(qAbs(first->box.top() / kPointsPerMm - sheet::kMarginMm) < 1.0, qPrintable(QString::number(first->box.top())));
    QVERIFY2(qAbs(first->box.left() / kPointsPerMm - sheet::kMarginMm) < 0.5, qPrintable(QString::number(first->box.left())));
}

void SheetPaintingTest::answersKeepEveryNumberWithItsWord_data()
{
    QTest::addColumn<sheet::PuzzleDocument>("document");
    QTest::newRow("24 words") << test::realisticPuzzle();
    QTest::newRow("100 words") << test::fullGridPuzzle();
}

void SheetPaintingTest::answersKeepEveryNumberWithItsWord()
{
    QFETCH(sheet::PuzzleDocument, document);
    const QString text = pdfText(sheet::sheetPdf(document, sheet::SheetKind::Answers));
    // Cuts off the clue lists, so a number and word must be found together in the answers
    // themselves.
    const QString answers = text.mid(text.indexOf(QStringLiteral("Ответы")));
    // With no words the loop below would check nothing and still pass.
    QVERIFY(!document.words.empty());
    // pdftotext writes the no-break space as a space; a line ending between them, as a new line.
    for (const NumberedWord &word : document.words)
        QVERIFY2(answers.contains(QStringLiteral("%1. %2").arg(word.number).arg(word.text)),
                 qPrintable(QStringLiteral("%1. %2 in %3").arg(word.number).arg(word.text, answers)));
}

void SheetPaintingTest::clueLongerThanAColumnIsCutAtItsFootWithAnEllipsis()
{
    const QByteArray pdf = sheet::sheetPdf(smallPuzzleWithALongFirstClue(), sheet::SheetKind::Blank);
    const QString text = pdfText(pdf);
    QVERIFY(text.contains(u'…'));
    QVERIFY(!text.contains(QStringLiteral("КОНЕЦ")));
    // What follows the cut clue must still be there, so the cut costs only the tail of this one
    // clue.
    QVERIFY2(inOrder(text, {QStringLiteral("1. Очень длинный вопрос"), QStringLiteral("…"), QStringLiteral("2. —"),
                            QStringLiteral("По вертикали"), QStringLiteral("4. Бог грома")}),
             qPrintable(text.left(2000)));
    // The long clue must not spill on to further pages; only the page count of the measurement is
    // used.
    QCOMPARE(measure(pdf, 1, 4, 2).pages, 1);
}

void SheetPaintingTest::everyPageIsOnePngInEightBitGreyAt300Dpi()
{
    const std::vector<QByteArray> pngs = sheet::sheetPngs(test::fullGridPuzzle(), sheet::SheetKind::Answers);
    QCOMPARE(pngs.size(), std::size_t{2});
    for (const QByteArray &png : pngs) {
        // IHDR: 8 bits a sample, colour type 0 (grey).
        QCOMPARE(png.mid(24, 2), QByteArray("\x08\x00", 2));
        const QImage picture = QImage::fromData(png, "PNG");
        // A4 at 300 dpi: 210 / 25.4 * 300 = 2480.3 and 297 / 25.4 * 300 = 3507.9, rounded to whole
        // pixels.
        QCOMPARE(picture.size(), QSize(2480, 3508));
        QCOMPARE(picture.format(), QImage::Format_Grayscale8);
        // PNG stores the resolution in pixels per metre: 300 / 0.0254 = 11811.
        QCOMPARE(picture.dotsPerMeterX(), 11811);
        QCOMPARE(picture.dotsPerMeterY(), 11811);
    }
    // The second page holds the rest of the lists, not the grid again.
    const QImage second = QImage::fromData(pngs[1], "PNG");
    // The lists start right at the top margin, so there must be ink in the first 3 mm below it.
    QCOMPARE(darkPixelsIn(second, QRectF(sheet::kMarginMm, sheet::kMarginMm, 180, 3)) > 0, true);
    QCOMPARE(darkPixelsIn(second, QRectF(150, 100, 45, 150)), 0);
}

void SheetPaintingTest::gridIsCentredAndAFullRowFillsTheWidthWithinTheMargins()
{
    // The word has 15 letters and starts in column 0, so it covers a whole row of the grid.
    const sheet::PuzzleDocument fullRow = sheet::documentOf(
        {storage::WordRecord{QStringLiteral("АБВГДЕЖЗИКЛМНОП"), 0, 0, storage::kAcross}}, {QStringLiteral("Алфавит")});
    const QImage picture = firstPicture(fullRow, sheet::SheetKind::Answers);
    QCOMPARE(picture.size(), QSize(2480, 3508));

    // Along the middle of the grid's row: the borders of 15 cells from margin to margin.
    const int y = mmToPixels(sheet::kGridTopMm + sheet::kLargestCellMm / 2);
    const double left = pixelsToMm(darkColumnsFrom(picture, y, true));
    const double right = pixelsToMm(darkColumnsFrom(picture, y, false));
    QVERIFY2(qAbs(left - sheet::kMarginMm) < 0.5, qPrintable(QString::number(left)));
    QVERIFY2(qAbs(right - (sheet::kPageWidthMm - sheet::kMarginMm)) < 0.5, qPrintable(QString::number(right)));

    // A word in the last column alone: the grid is cut to that column and centred.
    const sheet::PuzzleDocument lastColumn = sheet::documentOf(
        {storage::WordRecord{QStringLiteral("КОТ"), 5, 14, storage::kDown}}, {QStringLiteral("Домашнее животное")});
    const QImage narrow = firstPicture(lastColumn, sheet::SheetKind::Blank);
    const double narrowLeft = pixelsToMm(darkColumnsFrom(narrow, y, true));
    const double narrowRight = pixelsToMm(darkColumnsFrom(narrow, y, false));
    QVERIFY2(qAbs(narrowLeft - centredGridLeftMm(1)) < 0.5, qPrintable(QString::number(narrowLeft)));
    QVERIFY2(qAbs(narrowRight - (sheet::kPageWidthMm - centredGridLeftMm(1))) < 0.5,
             qPrintable(QString::number(narrowRight)));
}

void SheetPaintingTest::answersSheetCellsAreNeverLargerThanTheBlankSheets_data()
{
    QTest::addColumn<sheet::PuzzleDocument>("document");
    QTest::addColumn<double>("blankCellMm");
    QTest::addColumn<double>("answersCellMm");
    // In none of these rows is the answers sheet's cell larger than the blank one's; that is the
    // rule the test's fixed sizes stand for.
    QTest::newRow("24 words") << test::realisticPuzzle() << 10.5 << 10.0;
    QTest::newRow("24 clues of 22 characters") << realisticPuzzleWithCluesOf(22) << 12.0 << 10.5;
    QTest::newRow("24 clues of 37 characters") << realisticPuzzleWithCluesOf(37) << 10.5 << 10.5;
    // Longer clues do not simply mean smaller cells: the blank sheet has 10.5 mm at 37 characters
    // but 11.5 mm at 46. An expected value cannot be estimated from its neighbours.
    QTest::newRow("24 clues of 46 characters") << realisticPuzzleWithCluesOf(46) << 11.5 << 10.0;
    QTest::newRow("24 clues of 52 characters") << realisticPuzzleWithCluesOf(52) << 10.0 << 10.0;
}

// The solver writes in the blank sheet's cells: the answers sheet may only make them smaller.
void SheetPaintingTest::answersSheetCellsAreNeverLargerThanTheBlankSheets()
{
    QFETCH(sheet::PuzzleDocument, document);
    QFETCH(double, blankCellMm);
    QFETCH(double, answersCellMm);
    // Words 1 and 24 start 14 columns apart in the realistic puzzle, whatever its clues are.
    const SheetMeasure blank = measure(sheet::sheetPdf(document, sheet::SheetKind::Blank), 1, 24, 14);
    const SheetMeasure answers = measure(sheet::sheetPdf(document, sheet::SheetKind::Answers), 1, 24, 14);
    QVERIFY2(qAbs(blank.cellMm - blankCellMm) < 0.1, qPrintable(QString::number(blank.cellMm)));
    QVERIFY2(qAbs(answers.cellMm - answersCellMm) < 0.1, qPrintable(QString::number(answers.cellMm)));
    // The smaller cells must also serve their purpose, with the lists and the answers on a single
    // page.
    QCOMPARE(answers.pages, 1);
}

void SheetPaintingTest::pngAndPrinterPagesArePicturesOfThePdfPages_data()
{
    QTest::addColumn<sheet::PuzzleDocument>("document");
    QTest::addColumn<sheet::SheetKind>("kind");
    QTest::newRow("4 words, answers") << test::smallPuzzle() << sheet::SheetKind::Answers;
    QTest::newRow("24 words, blank") << test::realisticPuzzle() << sheet::SheetKind::Blank;
    // Four lengths and two kinds give eight rows, each named after both so that a failure tells
    // which layout differs.
    for (const int length : {22, 37, 46, 52})
        for (const sheet::SheetKind kind : {sheet::SheetKind::Blank, sheet::SheetKind::Answers})
            QTest::addRow("24 clues of %d characters, %s", length, kind == sheet::SheetKind::Blank ? "blank" : "answers")
                << realisticPuzzleWithCluesOf(length) << kind;
    QTest::newRow("100 words on two pages, answers") << test::fullGridPuzzle() << sheet::SheetKind::Answers;
}

// One layout on every device: the same sizes, columns and lines in the PNG, the PDF and what the
// printer prints.
void SheetPaintingTest::pngAndPrinterPagesArePicturesOfThePdfPages()
{
    QFETCH(sheet::PuzzleDocument, document);
    QFETCH(sheet::SheetKind, kind);
    const std::vector<QImage> pdf = pdfPages(sheet::sheetPdf(document, kind));
    const std::vector<QImage> png = pngPages(document, kind);
    // The printed file goes through the same poppler rendering as the reference, so differences
    // here come from the painting and not from the renderer.
    const std::vector<QImage> printed = pdfPages(printerPdf(document, kind));
    QVERIFY(!pdf.empty());
    // Equal page counts are required first, since the loop indexes all three vectors with the same
    // number.
    QCOMPARE(png.size(), pdf.size());
    QCOMPARE(printed.size(), pdf.size());
    for (std::size_t page = 0; page < pdf.size(); ++page) {
        const double pngShare = unmatchedShare(png[page], pdf[page]);
        const double printedShare = unmatchedShare(printed[page], pdf[page]);
        // At most 2% of the dark pixels may lack a partner, which leaves room for different
        // smoothing of letters but not for a moved line or another cell size.
        QVERIFY2(pngShare < 0.02, qPrintable(QStringLiteral("PNG page %1: %2").arg(page + 1).arg(pngShare)));
        QVERIFY2(printedShare < 0.02, qPrintable(QStringLiteral("printed page %1: %2").arg(page + 1).arg(printedShare)));
    }
}

void SheetPaintingTest::letterStaysBelowTheNumbersOfItsCell_data()
{
    QTest::addColumn<QString>("word");
    // Й and Ё carry marks above the letter, which reach higher than a plain capital and could run
    // into the number; КОТ is the case without one.
    QTest::newRow("breve") << QStringLiteral("ЙОД");
    QTest::newRow("dots") << QStringLiteral("ЁЖ");
    QTest::newRow("plain") << QStringLiteral("КОТ");
}

void SheetPaintingTest::letterStaysBelowTheNumbersOfItsCell()
{
    QFETCH(QString, word);
    // The word starts at row 0, column 0, so its first letter shares the cell with the number 1.
    const sheet::PuzzleDocument document =
        sheet::documentOf({storage::WordRecord{word, 0, 0, storage::kAcross}}, {QStringLiteral("Вопрос")});
    const QImage picture = firstPicture(document, sheet::SheetKind::Answers);

    // The first cell's top band beside the number, inside its borders, and its middle.
    const double left = centredGridLeftMm(static_cast<int>(word.size()));
    const double top = sheet::kGridTopMm;
    const double cell = sheet::kLargestCellMm;
    // With a 12 mm cell the band is 6 mm wide, from 3 to 9 mm, and reaches from 0.5 to 3 mm below
    // the cell's top. The insets leave out the number on the left and the border lines.
    const QRectF band(left + 3.0, top + 0.5, cell - 6.0, 2.5);
    const QRectF middle(left + 3.0, top + cell / 2 - 1.0, cell - 6.0, 2.0);
    QCOMPARE(darkPixelsIn(picture, band), 0);
    // Proves that the letter was drawn at all; an empty cell would pass the check of the band too.
    QVERIFY(darkPixelsIn(picture, middle) > 0);
}

// Drawing text needs Qt's font system and so an application object, which this macro creates
// before the tests run.
QTEST_MAIN(SheetPaintingTest)
#include "tst_sheetpainting.moc"
