// The PDF sheet of a full grid (100 words, 64 of them numbered and listed, 35 clues), next to a
// bare QPdfWriter drawing the same squares and texts at fixed places, with no layout at all.

#include "BenchSupport.h"
#include "SheetExport.h"
#include "SheetFixtures.h"

#include <QBuffer>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

using namespace krossvord;

namespace {

void BM_SheetPdf(benchmark::State &state)
{
    const sheet::PuzzleDocument document = test::fullGridPuzzle();
    qsizetype size = 0;
    for (auto _ : state) {
        const QByteArray pdf = sheet::sheetPdf(document, sheet::SheetKind::Blank);
        size = pdf.size();
        benchmark::DoNotOptimize(pdf.constData());
    }
    if (size < 1000)
        state.SkipWithError("no PDF");
}
BENCHMARK(BM_SheetPdf)->Unit(benchmark::kMillisecond);

QFont font(double points, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The same two pages: title, cells, numbers, headings and clue lines, each drawn where a fixed
// step puts it.
void paintBareSheet(QPdfWriter &writer, const sheet::PuzzleDocument &document)
{
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    QPainter painter(&writer);
    const double mm = writer.width() / sheet::kPageWidthMm;
    const auto at = [mm](double left, double top, double width, double height) {
        return QRectF(left * mm, top * mm, width * mm, height * mm);
    };
    painter.setFont(font(20, true));
    painter.drawText(at(15, 15, 180, 12), Qt::AlignHCenter, QStringLiteral("Кроссворд"));
    painter.setPen(QPen(Qt::black, 0.3 * mm));
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (document.letters[cell].isEmpty())
            continue;
        const double left = 15 + cellColumn(cell) * sheet::kCellMm;
        const double top = sheet::kGridTopMm + cellRow(cell) * sheet::kCellMm;
        painter.drawRect(at(left, top, sheet::kCellMm, sheet::kCellMm));
        QStringList numbers;
        for (const int number : document.numbersAt(cell))
            numbers << QString::number(number);
        if (!numbers.isEmpty()) {
            painter.setFont(font(7, false));
            painter.drawText(at(left + 0.8, top + 0.4, 20, 6), Qt::AlignLeft | Qt::AlignTop, numbers.join(u' '));
        }
    }
    double top = 222;
    double left = 15;
    int page = 0;
    const auto line = [&](const QString &text, bool heading) {
        if (top > 277) {
            left = left == 15 ? 108 : 15;
            if (left == 15) {
                writer.newPage();
                ++page;
            }
            top = page == 0 ? 222 : 15;
        }
        painter.setFont(font(heading ? 12 : 11, heading));
        painter.drawText(at(left, top, 87, 6), Qt::AlignLeft | Qt::AlignTop, text);
        top += 5;
    };
    for (const qint16 direction : {storage::kAcross, storage::kDown}) {
        line(direction == storage::kAcross ? QStringLiteral("По горизонтали") : QStringLiteral("По вертикали"), true);
        for (const sheet::NumberedWord &word : document.words)
            if (word.direction == direction) {
                const QString clue = document.clueOf(word.number);
                line(QStringLiteral("%1. %2").arg(word.number).arg(clue.isEmpty() ? QStringLiteral("—") : clue), false);
            }
    }
}

void BM_BarePdfWriter(benchmark::State &state)
{
    const sheet::PuzzleDocument document = test::fullGridPuzzle();
    qsizetype size = 0;
    for (auto _ : state) {
        QByteArray pdf;
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&buffer);
            paintBareSheet(writer, document);
        }
        size = pdf.size();
        benchmark::DoNotOptimize(pdf.constData());
    }
    if (size < 1000)
        state.SkipWithError("no PDF");
}
BENCHMARK(BM_BarePdfWriter)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    return bench::runInApplication<QGuiApplication>(argc, argv);
}
