// SPDX-License-Identifier: GPL-3.0-or-later
#include "SheetLayout.h"

#include "SheetContent.h"
#include "SheetMessages.h"
#include "puzzle/Grid.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <utility>

namespace krossvord::sheet {

namespace {

const QString kFontFamily = QStringLiteral("DejaVu Sans");

constexpr double kCluesGapMm = 8.0;       // between the grid and the lists
constexpr double kColumnGapMm = 6.0;      // between the columns of the lists
constexpr double kHeadingSpaceMm = 2.0;   // before a heading that does not open a column
constexpr double kListsBottomMm = kPageHeightMm - kMarginMm;
constexpr double kSizeStep = 0.5;         // of the cells in millimetres and of the text in points

double pointSize(TextRole role, const SheetSizes &sizes)
{
    switch (role) {
    case TextRole::Title: return 20.0;
    case TextRole::Heading: return sizes.textPoints + 1.0;
    case TextRole::Line: return sizes.textPoints;
    case TextRole::CellNumber: return 7.0;
    case TextRole::Letter: return 20.0 * sizes.cellMm / kLargestCellMm;
    }
    return sizes.textPoints;
}

// A paragraph of the lists. A clue's lines wrap under its text, clear of its number (the first
// `hanging` characters), and stay in one column unless they are more than a column holds; the
// answers may go on in the next column; a heading stays with the first line after it.
struct FlowItem {
    TextRole role;
    QString text;
    qsizetype hanging = 0;
    qsizetype boldPrefix = 0;
    bool splits = false;
};

FlowItem clueLine(const PuzzleDocument &document, const NumberedWord &word)
{
    const QString number = QStringLiteral("%1. ").arg(word.number);
    return {TextRole::Line, number + shownClue(document, word), number.size()};
}

// «По горизонтали: 1. КОТ, 3. ТИР.»
FlowItem answersLine(const std::vector<const NumberedWord *> &words, Direction direction)
{
    const QString label = directionHeading(direction) + QStringLiteral(": ");
    return {TextRole::Line, label + answersText(words), 0, label.size(), true};
}

// The two clue lists and, on the answers sheet, the answers in the same order.
std::vector<FlowItem> flowOf(const PuzzleDocument &document, SheetKind kind)
{
    std::vector<FlowItem> flow;
    for (const Direction direction : {Direction::Across, Direction::Down}) {
        const std::vector<const NumberedWord *> words = wordsOf(document, direction);
        if (words.empty())
            continue;
        flow.push_back({TextRole::Heading, directionHeading(direction)});
        for (const NumberedWord *word : words)
            flow.push_back(clueLine(document, *word));
    }
    if (kind == SheetKind::Answers && !document.words.empty()) {
        flow.push_back({TextRole::Heading, message::kAnswersHeading});
        for (const Direction direction : {Direction::Across, Direction::Down}) {
            const std::vector<const NumberedWord *> words = wordsOf(document, direction);
            if (!words.empty())
                flow.push_back(answersLine(words, direction));
        }
    }
    return flow;
}

// A paragraph laid out in lines of the column's width, no taller than a whole column; one cut
// short there ends in an ellipsis. Only as much of the text is laid out as a column can show,
// so that the cost follows what is printed, not the length of the text.
class ParagraphSetter {
public:
    ParagraphSetter(const PageScale &scale, double widthMm, double maxHeightMm)
        : scale_(scale), width_(scale.pixels(widthMm)), maxHeight_(scale.pixels(maxHeightMm))
    {
    }

    std::shared_ptr<const SetParagraph> set(const FlowItem &item) const
    {
        const QFont font = scale_.font(item.role);
        const QFontMetricsF metrics(font, scale_.device());
        const double indent = item.hanging > 0 ? metrics.horizontalAdvance(item.text.left(item.hanging)) : 0.0;
        qsizetype taken = std::min(item.text.size(), columnPortion(item.text, metrics));
        for (;;) {
            auto layout = layOut(item, item.text.left(taken), font, indent);
            const int lines = layout->lineCount();
            if (lines > 0 && bottomOf(layout->lineAt(lines - 1)) > maxHeight_) {
                // The line above the one that reaches too low is the last; its text before the
                // ellipsis is laid out on its own, where that line stood.
                const int fitting = std::max(1, lines - 1);
                const QTextLine last = layout->lineAt(fitting - 1);
                const QString lastText = metrics.elidedText(
                    item.text.mid(last.textStart(), last.textLength()) + u'…', Qt::ElideRight, last.width());
                auto lastLine = layOut(item, lastText, font, 0.0, 1, last.textStart());
                return std::make_shared<const SetParagraph>(std::move(layout), fitting - 1, std::move(lastLine),
                                                            last.position());
            }
            if (taken == item.text.size())
                return std::make_shared<const SetParagraph>(std::move(layout), lines);
            taken = std::min(item.text.size(), taken * 2);
        }
    }

private:
    static double bottomOf(const QTextLine &line) { return line.y() + line.height(); }

    // Enough of the text for the lines of a whole column and the one below, as far as the
    // width of its first characters tells; set() takes more where that was too little.
    qsizetype columnPortion(const QString &text, const QFontMetricsF &metrics) const
    {
        constexpr qsizetype kSample = 256;
        if (text.size() <= kSample)
            return text.size();
        const double advance = std::max(1.0, metrics.horizontalAdvance(text.left(kSample)) / kSample);
        const double lines = maxHeight_ / std::max(1.0, metrics.height()) + 1;
        return kSample + static_cast<qsizetype>(1.05 * lines * width_ / advance);
    }

    // Lines until the text ends, `maxLines` are made, or one reaches below a whole column. The
    // text starts at `offset` of the item's, for the part of its bold beginning that it holds.
    std::shared_ptr<QTextLayout> layOut(const FlowItem &item, const QString &text, const QFont &font, double indent,
                                        int maxLines = std::numeric_limits<int>::max(), qsizetype offset = 0) const
    {
        auto layout = std::make_shared<QTextLayout>(text, font, scale_.device());
        if (item.boldPrefix > offset) {
            QTextLayout::FormatRange bold;
            bold.start = 0;
            bold.length = static_cast<int>(item.boldPrefix - offset);
            bold.format.setFontWeight(QFont::Bold);
            layout->setFormats({bold});
        }
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        option.setUseDesignMetrics(true);
        layout->setTextOption(option);
        layout->beginLayout();
        double y = 0;
        for (int count = 0; count < maxLines && y <= maxHeight_; ++count) {
            QTextLine line = layout->createLine();
            if (!line.isValid())
                break;
            const double x = count > 0 ? indent : 0.0;
            line.setLineWidth(width_ - x);
            line.setPosition(QPointF(x, y));
            y += line.height();
        }
        layout->endLayout();
        return layout;
    }

    PageScale scale_;
    double width_;
    double maxHeight_;
};

// Puts the paragraphs' lines into the columns, column after column and page after page.
class ColumnFlow {
public:
    ColumnFlow(const PageScale &scale, int columns, double firstTopMm, double widthMm)
        : scale_(scale), columns_(columns), firstTop_(firstTopMm), top_(firstTopMm), width_(widthMm)
    {
    }

    // What of the paragraph must stand in one column: all of it, unless it may go on in the next
    // column or is taller than a column; then its first line.
    double togetherMm(const SetParagraph &paragraph, bool splits) const
    {
        const double whole = heightMm(paragraph, 0, paragraph.lineCount());
        return splits || whole > columnHeightMm() ? heightMm(paragraph, 0, std::min(paragraph.lineCount(), 1)) : whole;
    }

    // `keepMm`: what must stand in this column below the paragraph together with it.
    void place(const std::shared_ptr<const SetParagraph> &paragraph, bool heading, bool splits, double keepMm)
    {
        const int lines = paragraph->lineCount();
        if (heading && !empty_)
            top_ += kHeadingSpaceMm;
        if (!empty_ && top_ + togetherMm(*paragraph, splits) + keepMm > kListsBottomMm)
            nextColumn();
        int first = 0;
        while (first < lines) {
            int end = first;
            while (end < lines &&
                   ((end == first && empty_) || top_ + heightMm(*paragraph, first, end + 1) <= kListsBottomMm))
                ++end;
            placed_.push_back({page_, QPointF(left(), top_), paragraph, first, end});
            top_ += heightMm(*paragraph, first, end);
            empty_ = false;
            first = end;
            if (first < lines)
                nextColumn();
        }
    }

    std::vector<PlacedLines> takeLines() { return std::move(placed_); }
    int pageCount() const { return placed_.empty() ? 1 : placed_.back().page + 1; }

private:
    double heightMm(const SetParagraph &paragraph, int first, int end) const
    {
        if (first >= end)
            return 0.0;
        return scale_.millimetres(paragraph.bottom(end - 1) - paragraph.top(first));
    }

    double columnTop() const { return page_ == 0 ? firstTop_ : kMarginMm; }
    double columnHeightMm() const { return kListsBottomMm - columnTop(); }
    double left() const { return kMarginMm + column_ * (width_ + kColumnGapMm); }

    void nextColumn()
    {
        if (++column_ == columns_) {
            column_ = 0;
            ++page_;
        }
        top_ = columnTop();
        empty_ = true;
    }

    const PageScale &scale_;
    int columns_;
    double firstTop_;
    double top_;
    double width_;
    int page_ = 0;
    int column_ = 0;
    bool empty_ = true;
    std::vector<PlacedLines> placed_;
};

double columnWidthMm(int columns)
{
    return (kPageWidthMm - 2 * kMarginMm - (columns - 1) * kColumnGapMm) / columns;
}

// A picture of one pixel stands for a device of kLayoutDpi: the lists are measured on it.
QImage layoutDevice()
{
    QImage device(1, 1, QImage::Format_Mono);
    const int dotsPerMetre = static_cast<int>(std::lround(kLayoutDpi / 0.0254));
    device.setDotsPerMeterX(dotsPerMetre);
    device.setDotsPerMeterY(dotsPerMetre);
    return device;
}

QRectF layoutPage()
{
    const double pixelsPerMm = kLayoutDpi / 25.4;
    return {0, 0, kPageWidthMm * pixelsPerMm, kPageHeightMm * pixelsPerMm};
}

// The paragraphs of a flow in one text size and column width, each set when it is first
// needed; the cells' size does not change them. The answers sheet's flow begins with the blank
// sheet's, whose paragraphs it takes over: every flow asked for must begin with the one before.
class SetParagraphs {
public:
    SetParagraphs(QPaintDevice *device, double textPoints, int columns)
        : textPoints_(textPoints),
          columns_(columns),
          setter_(PageScale(device, layoutPage(), {kLargestCellMm, textPoints, columns}), columnWidthMm(columns),
                  kListsBottomMm - kMarginMm)
    {
    }

    double textPoints() const { return textPoints_; }
    int columns() const { return columns_; }

    const std::shared_ptr<const SetParagraph> &at(const std::vector<FlowItem> &flow, std::size_t index)
    {
        while (paragraphs_.size() <= index)
            paragraphs_.push_back(setter_.set(flow[paragraphs_.size()]));
        return paragraphs_[index];
    }

private:
    double textPoints_;
    int columns_;
    ParagraphSetter setter_;
    std::vector<std::shared_ptr<const SetParagraph>> paragraphs_;
};

// Every text size and column width tried, each set once for all the sheets laid out.
class ParagraphSets {
public:
    explicit ParagraphSets(QPaintDevice *device) : device_(device) {}

    SetParagraphs &of(double textPoints, int columns)
    {
        return sets_.try_emplace({textPoints, columns}, device_, textPoints, columns).first->second;
    }

private:
    QPaintDevice *device_;
    std::map<std::pair<double, int>, SetParagraphs> sets_;
};

// The lists in the columns below a grid of `cellMm` cells. With `firstPageOnly`, placing stops
// where the lists go past the first page, and so does setting their paragraphs: such a layout
// only tells that the sheet does not fit on one page.
SheetLayout place(const std::vector<FlowItem> &flow, SetParagraphs &set, const GridFrame &frame, double cellMm,
                  QPaintDevice *device, bool firstPageOnly)
{
    const SheetSizes sizes{cellMm, set.textPoints(), set.columns()};
    const PageScale scale(device, layoutPage(), sizes);
    const double gridWidth = frame.columns * cellMm;
    const double firstTop = kGridTopMm + frame.rows * cellMm + (frame.rows > 0 ? kCluesGapMm : 0.0);
    ColumnFlow columns(scale, set.columns(), firstTop, columnWidthMm(set.columns()));
    for (std::size_t i = 0; i < flow.size() && !(firstPageOnly && columns.pageCount() > 1); ++i) {
        const bool heading = flow[i].role == TextRole::Heading;
        const double keep =
            heading && i + 1 < flow.size() ? columns.togetherMm(*set.at(flow, i + 1), flow[i + 1].splits) : 0.0;
        columns.place(set.at(flow, i), heading, flow[i].splits, keep);
    }
    const int pages = columns.pageCount();
    return {sizes, frame, QPointF((kPageWidthMm - gridWidth) / 2, kGridTopMm), columns.takeLines(), pages};
}

// The largest sizes, cells no larger than `largestCellMm`, that put the lists on one page; the
// smallest sizes, on as many pages as they take, when none does.
SheetLayout layOutFlow(const std::vector<FlowItem> &flow, const GridFrame &frame, double largestCellMm,
                       ParagraphSets &paragraphs, QPaintDevice *device)
{
    const auto onOnePage = [&](SetParagraphs &set, double cellMm) {
        return place(flow, set, frame, cellMm, device, true);
    };
    SetParagraphs &smallest = paragraphs.of(kSmallestTextPoints, 3);
    const auto smallestSheet = [&] { return place(flow, smallest, frame, kSmallestCellMm, device, false); };
    // Most sheets that do not fit are known at once, from what goes onto their first page.
    if (onOnePage(smallest, kSmallestCellMm).pageCount > 1 &&
        onOnePage(paragraphs.of(kSmallestTextPoints, 2), kSmallestCellMm).pageCount > 1)
        return smallestSheet();
    // The text's size matters most to the reader, then the cells'.
    for (double text = kLargestTextPoints; text > kSmallestTextPoints - kSizeStep / 2; text -= kSizeStep) {
        SetParagraphs *sets[] = {&paragraphs.of(text, 2), &paragraphs.of(text, 3)};
        for (double cell = largestCellMm; cell > kSmallestCellMm - kSizeStep / 2; cell -= kSizeStep) {
            for (SetParagraphs *set : sets) {
                SheetLayout layout = onOnePage(*set, cell);
                if (layout.pageCount == 1)
                    return layout;
            }
        }
    }
    return smallestSheet();
}

}  // namespace

SetParagraph::SetParagraph(std::shared_ptr<const QTextLayout> text, int textLines,
                           std::shared_ptr<const QTextLayout> lastLine, QPointF lastLineAt)
    : text_(std::move(text)), textLines_(textLines), lastLine_(std::move(lastLine)), lastLineAt_(lastLineAt)
{
}

QTextLine SetParagraph::lineAt(int line) const
{
    return line < textLines_ ? text_->lineAt(line) : lastLine_->lineAt(0);
}

double SetParagraph::top(int line) const
{
    return offsetOf(line).y() + lineAt(line).y();
}

double SetParagraph::bottom(int line) const
{
    return top(line) + lineAt(line).height();
}

void SetParagraph::draw(QPainter &painter, int line, const QPointF &origin) const
{
    lineAt(line).draw(&painter, origin + offsetOf(line));
}

PageScale::PageScale(QPaintDevice *device, const QRectF &page, const SheetSizes &sizes)
    : device_(device), page_(page), pixelsPerMm_(page.width() / kPageWidthMm), sizes_(sizes)
{
}

QRectF PageScale::rect(const QRectF &mm) const
{
    return {point(mm.topLeft()), QSizeF(pixels(mm.width()), pixels(mm.height()))};
}

QPointF PageScale::point(const QPointF &mm) const
{
    return {page_.left() + pixels(mm.x()), page_.top() + pixels(mm.y())};
}

QFont PageScale::font(TextRole role) const
{
    QFont font(kFontFamily);
    const int deviceDpi = device_ ? device_->logicalDpiY() : 72;
    font.setPointSizeF(pointSize(role, sizes_) * pixelsPerMm_ * 25.4 / std::max(deviceDpi, 1));
    font.setBold(role == TextRole::Title || role == TextRole::Heading || role == TextRole::Letter);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

SheetLayout layOutSheet(const PuzzleDocument &document, SheetKind kind)
{
    QImage device = layoutDevice();
    ParagraphSets paragraphs(&device);
    const GridFrame frame = frameOf(document);
    double largestCell = kLargestCellMm;
    if (kind == SheetKind::Answers)
        largestCell =
            layOutFlow(flowOf(document, SheetKind::Blank), frame, kLargestCellMm, paragraphs, &device).sizes.cellMm;
    return layOutFlow(flowOf(document, kind), frame, largestCell, paragraphs, &device);
}

}  // namespace krossvord::sheet
