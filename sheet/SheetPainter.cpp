#include "SheetPainter.h"

#include "SheetMessages.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QStringList>
#include <QTextLayout>

#include <algorithm>
#include <memory>

namespace krossvord::sheet {

namespace {

const QString kFontFamily = QStringLiteral("DejaVu Sans");

constexpr double kTitleHeightMm = 12.0;
constexpr double kCluesGapMm = 8.0;          // between the grid and the lists
constexpr double kColumnGapMm = 6.0;         // between the two columns of the lists
constexpr double kHeadingSpaceMm = 2.0;      // before a heading that does not open a column
constexpr double kBorderMm = 0.3;
constexpr double kNumberInsetMm = 0.8;

enum class TextRole { Title, Heading, Line, CellNumber, Letter };

double pointSize(TextRole role)
{
    switch (role) {
    case TextRole::Title: return 20.0;
    case TextRole::Heading: return 12.0;
    case TextRole::Line: return 11.0;
    case TextRole::CellNumber: return 7.0;
    case TextRole::Letter: return 20.0;
    }
    return 11.0;
}

// One page's scale: millimetres on the page to the painter's device pixels, and the fonts in
// the sizes the sheet asks for, whatever the device's resolution.
class PageScale {
public:
    PageScale(QPainter &painter, const QRectF &page)
        : painter_(painter), page_(page), pixelsPerMm_(page.width() / kPageWidthMm)
    {
    }

    QRectF rect(double left, double top, double width, double height) const
    {
        return {page_.left() + left * pixelsPerMm_, page_.top() + top * pixelsPerMm_, width * pixelsPerMm_,
                height * pixelsPerMm_};
    }
    double pixels(double mm) const { return mm * pixelsPerMm_; }
    double millimetres(double pixels) const { return pixels / pixelsPerMm_; }

    QFont font(TextRole role) const
    {
        QFont font(kFontFamily);
        const int deviceDpi = painter_.device() ? painter_.device()->logicalDpiY() : 72;
        font.setPointSizeF(pointSize(role) * pixelsPerMm_ * 25.4 / std::max(deviceDpi, 1));
        font.setBold(role == TextRole::Title || role == TextRole::Heading || role == TextRole::Letter);
        return font;
    }

    // The paragraph wrapped into the width, lines after the first starting at `indentMm`; its
    // height in millimetres.
    double layOut(QTextLayout &layout, double widthMm, double indentMm) const
    {
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        double y = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            const double x = y > 0 ? pixels(indentMm) : 0.0;
            line.setLineWidth(pixels(widthMm) - x);
            line.setPosition(QPointF(x, y));
            y += line.height();
        }
        layout.endLayout();
        return millimetres(y);
    }

    QPaintDevice *device() const { return painter_.device(); }

    double textWidth(TextRole role, const QString &text) const
    {
        return millimetres(QFontMetricsF(font(role), painter_.device()).horizontalAdvance(text));
    }

private:
    QPainter &painter_;
    QRectF page_;
    double pixelsPerMm_;
};

// A paragraph of the lists; a heading stays with the paragraph after it. The lines of a clue
// wrap under its text, clear of its number (the first `hanging` characters).
struct FlowItem {
    TextRole role;
    QString text;
    qsizetype hanging = 0;
};

// A paragraph laid out, and where it goes: page, and its rectangle on the page in millimetres.
struct PlacedItem {
    int page = 0;
    QRectF rectMm;
    std::shared_ptr<QTextLayout> layout;
};

std::shared_ptr<QTextLayout> layOutItem(const PageScale &scale, const FlowItem &item, double widthMm, double &heightMm)
{
    auto layout = std::make_shared<QTextLayout>(item.text, scale.font(item.role), scale.device());
    const double indent = item.hanging > 0 ? scale.textWidth(item.role, item.text.left(item.hanging)) : 0.0;
    heightMm = scale.layOut(*layout, widthMm, indent);
    return layout;
}

const double kColumnWidthMm = (kPageWidthMm - 2 * kMarginMm - kColumnGapMm) / 2;

QString directionHeading(qint16 direction)
{
    return direction == storage::kAcross ? message::kAcrossHeading : message::kDownHeading;
}

std::vector<const NumberedWord *> wordsOf(const PuzzleDocument &document, qint16 direction)
{
    std::vector<const NumberedWord *> words;
    for (const NumberedWord &word : document.words)
        if (word.direction == direction)
            words.push_back(&word);
    return words;
}

FlowItem clueLine(const PuzzleDocument &document, const NumberedWord &word)
{
    const QString clue = document.clueOf(word.number);
    const QString number = QStringLiteral("%1. ").arg(word.number);
    return {TextRole::Line, number + (clue.isEmpty() ? message::kNoClue : clue), number.size()};
}

// The two clue lists and, on the answers sheet, the answers in the same order.
std::vector<FlowItem> flowOf(const PuzzleDocument &document, SheetKind kind)
{
    std::vector<FlowItem> flow;
    for (const qint16 direction : {storage::kAcross, storage::kDown}) {
        const std::vector<const NumberedWord *> words = wordsOf(document, direction);
        if (words.empty())
            continue;
        flow.push_back({TextRole::Heading, directionHeading(direction)});
        for (const NumberedWord *word : words)
            flow.push_back(clueLine(document, *word));
    }
    if (kind == SheetKind::Answers && !document.words.empty()) {
        flow.push_back({TextRole::Heading, message::kAnswersHeading});
        for (const qint16 direction : {storage::kAcross, storage::kDown}) {
            QStringList answers;
            for (const NumberedWord *word : wordsOf(document, direction))
                answers << QStringLiteral("%1. %2").arg(word->number).arg(word->text);
            if (!answers.isEmpty())
                flow.push_back({TextRole::Line,
                                directionHeading(direction) + QStringLiteral(": ") + answers.join(QStringLiteral(", ")) + u'.'});
        }
    }
    return flow;
}

// The rows down to the last one with a cell: the lists start right below them.
int usedRows(const PuzzleDocument &document)
{
    int rows = 0;
    for (int cell = 0; cell < kCellCount; ++cell)
        if (!document.letters[cell].isEmpty())
            rows = cell / kGridSide + 1;
    return rows;
}

// Lays the lists out in two columns below the grid, then in two columns on further pages.
// A paragraph taller than a whole column still gets one, cut at its foot.
std::vector<PlacedItem> placeFlow(const PageScale &scale, const PuzzleDocument &document, SheetKind kind)
{
    const double firstTop = kGridTopMm + usedRows(document) * kCellMm + kCluesGapMm;
    const double bottom = kPageHeightMm - kMarginMm;
    const std::vector<FlowItem> flow = flowOf(document, kind);

    std::vector<double> heights(flow.size());
    std::vector<std::shared_ptr<QTextLayout>> layouts;
    for (std::size_t i = 0; i < flow.size(); ++i)
        layouts.push_back(layOutItem(scale, flow[i], kColumnWidthMm, heights[i]));

    std::vector<PlacedItem> placed;
    int page = 0;
    int column = 0;
    double top = firstTop;
    bool columnEmpty = true;
    const auto nextColumn = [&] {
        if (++column == 2) {
            column = 0;
            ++page;
        }
        top = page == 0 ? firstTop : kMarginMm;
        columnEmpty = true;
    };
    for (std::size_t i = 0; i < flow.size(); ++i) {
        const bool heading = flow[i].role == TextRole::Heading;
        const double space = heading && !columnEmpty ? kHeadingSpaceMm : 0.0;
        const double needed = space + heights[i] + (heading && i + 1 < flow.size() ? heights[i + 1] : 0.0);
        if (!columnEmpty && top + needed > bottom)
            nextColumn();
        if (!columnEmpty)
            top += space;
        const double left = kMarginMm + column * (kColumnWidthMm + kColumnGapMm);
        const double height = std::min(heights[i], bottom - top);
        placed.push_back({page, QRectF(left, top, kColumnWidthMm, height), layouts[i]});
        top += heights[i];
        columnEmpty = false;
    }
    return placed;
}

// The numbers of the words that start in the cell, side by side in its top-left corner.
void drawCellNumbers(QPainter &painter, const PageScale &scale, const QRectF &cellMm, const std::vector<int> &numbers)
{
    QStringList texts;
    for (const int number : numbers)
        texts << QString::number(number);
    painter.setFont(scale.font(TextRole::CellNumber));
    painter.drawText(scale.rect(cellMm.left() + kNumberInsetMm, cellMm.top() + kNumberInsetMm / 2,
                                cellMm.width() * 2, cellMm.height() / 2),
                     Qt::AlignLeft | Qt::AlignTop, texts.join(u' '));
}

// Every letter on one baseline, placed so that the tallest and the deepest of them (Й's breve,
// Ё's dots, Щ's tail) stay inside the cell below the band of the numbers. The same in every cell
// of a page, so it is measured once.
struct LetterPlacement {
    QFont font;
    QFontMetricsF metrics;
    double numberBandMm;
    double outlineCentre;  // of the tallest and deepest letters, from the baseline

    LetterPlacement(const QPainter &painter, const PageScale &scale)
        : font(scale.font(TextRole::Letter)),
          metrics(font, painter.device()),
          numberBandMm(kNumberInsetMm / 2 +
                       scale.millimetres(QFontMetricsF(scale.font(TextRole::CellNumber), painter.device()).ascent())),
          outlineCentre(metrics.tightBoundingRect(QStringLiteral("ЙЁЩ")).center().y())
    {
    }
};

void drawLetter(QPainter &painter, const PageScale &scale, const LetterPlacement &placement, const QRectF &cellMm,
                const QString &letter)
{
    const QRectF below = scale.rect(cellMm.left(), cellMm.top() + placement.numberBandMm, cellMm.width(),
                                    cellMm.height() - placement.numberBandMm);
    painter.setFont(placement.font);
    const double baseline = below.center().y() - placement.outlineCentre;
    painter.drawText(QPointF(below.center().x() - placement.metrics.horizontalAdvance(letter) / 2, baseline), letter);
}

QRectF cellRectMm(int cell)
{
    return {kMarginMm + (cell % kGridSide) * kCellMm, kGridTopMm + (cell / kGridSide) * kCellMm, kCellMm, kCellMm};
}

bool isWordCell(const PuzzleDocument &document, int row, int column)
{
    return row >= 0 && row < kGridSide && column >= 0 && column < kGridSide &&
           !document.letters[row * kGridSide + column].isEmpty();
}

// A left-out cell with word cells on all four sides is framed by their borders and would pass
// for a cell to write in; it is shaded.
bool isFramedHole(const PuzzleDocument &document, int cell)
{
    const int row = cell / kGridSide;
    const int column = cell % kGridSide;
    return document.letters[cell].isEmpty() && isWordCell(document, row - 1, column) &&
           isWordCell(document, row + 1, column) && isWordCell(document, row, column - 1) &&
           isWordCell(document, row, column + 1);
}

void drawGrid(QPainter &painter, const PageScale &scale, const PuzzleDocument &document, SheetKind kind)
{
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (isFramedHole(document, cell)) {
            const QRectF r = cellRectMm(cell);
            painter.fillRect(scale.rect(r.left(), r.top(), r.width(), r.height()), QColor(200, 200, 200));
        }
    }
    painter.setPen(QPen(Qt::black, scale.pixels(kBorderMm)));
    painter.setBrush(Qt::NoBrush);
    const LetterPlacement letters(painter, scale);
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (document.letters[cell].isEmpty())
            continue;
        const QRectF cellMm = cellRectMm(cell);
        painter.drawRect(scale.rect(cellMm.left(), cellMm.top(), cellMm.width(), cellMm.height()));
        if (kind == SheetKind::Answers)
            drawLetter(painter, scale, letters, cellMm, document.letters[cell]);
        const std::vector<int> numbers = document.numbersAt(cell);
        if (!numbers.empty())
            drawCellNumbers(painter, scale, cellMm, numbers);
    }
}

}  // namespace

struct SheetPainter::Lists {
    std::vector<PlacedItem> placed;
};

SheetPainter::SheetPainter(const PuzzleDocument &document, SheetKind kind, QPainter &painter, const QSizeF &page)
    : document_(document),
      kind_(kind),
      lists_(std::make_shared<Lists>(Lists{placeFlow(PageScale(painter, QRectF(QPointF(), page)), document, kind)}))
{
}

int SheetPainter::pageCount() const
{
    return lists_->placed.empty() ? 1 : lists_->placed.back().page + 1;
}

void SheetPainter::paintPage(QPainter &painter, const QRectF &page, int pageIndex) const
{
    const PageScale scale(painter, page);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::black);
    if (pageIndex == 0) {
        painter.setFont(scale.font(TextRole::Title));
        painter.drawText(scale.rect(kMarginMm, kMarginMm, kPageWidthMm - 2 * kMarginMm, kTitleHeightMm),
                         Qt::AlignHCenter | Qt::AlignTop, message::kTitle);
        drawGrid(painter, scale, document_, kind_);
    }
    painter.setPen(Qt::black);
    for (const PlacedItem &placed : lists_->placed) {
        if (placed.page != pageIndex)
            continue;
        const QRectF &r = placed.rectMm;
        const QRectF target = scale.rect(r.left(), r.top(), r.width(), r.height());
        painter.setClipRect(target);
        placed.layout->draw(&painter, target.topLeft());
        painter.setClipping(false);
    }
    painter.restore();
}

}  // namespace krossvord::sheet
