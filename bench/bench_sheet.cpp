// SPDX-License-Identifier: GPL-3.0-or-later
// The printed sheet. The full grid (100 words, 64 of them numbered and listed, 35 clues) as PDF,
// next to a bare QPdfWriter drawing the same squares and texts at fixed places with no layout at
// all, as PNG pictures and as the web page, also through krossvord-export; the sheet of the
// largest clue file Open reads (1 MiB) as 35 clues, and of one clue of the longest a box takes,
// in PDF, in PNG, in the print preview's pages and as the web page; the sheet of a 1 MiB clue
// file next to that of a 64 KiB one.

#include "BenchSupport.h"
#include "SheetFixtures.h"
#include "sheet/SheetExport.h"
#include "sheet/WebPage.h"
#include "support/TempDataFolder.h"

#include <QApplication>
#include <QBuffer>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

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

// The same two pages as the sheet lays them out (10 mm cells, 9 pt text in three columns):
// title, cells, numbers, headings and clue lines, each drawn where a fixed step puts it.
void paintBareSheet(QPdfWriter &writer, const sheet::PuzzleDocument &document)
{
    constexpr double cellMm = 10;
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
        const double left = 35 + cellColumn(cell) * cellMm;
        const double top = sheet::kGridTopMm + cellRow(cell) * cellMm;
        painter.drawRect(at(left, top, cellMm, cellMm));
        QStringList numbers;
        for (const int number : document.numbersAt(cell))
            numbers << QString::number(number);
        if (!numbers.isEmpty()) {
            painter.setFont(font(7, false));
            painter.drawText(at(left + 0.8, top + 0.4, 20, 6), Qt::AlignLeft | Qt::AlignTop, numbers.join(u' '));
        }
    }
    constexpr double firstTop = 180;
    double top = firstTop;
    int column = 0;
    int page = 0;
    const auto line = [&](const QString &text, bool heading) {
        if (top > 278) {
            if (++column == 3) {
                column = 0;
                writer.newPage();
                ++page;
            }
            top = page == 0 ? firstTop : 15;
        }
        painter.setFont(font(heading ? 10 : 9, heading));
        painter.drawText(at(15 + column * 62, top, 56, 6), Qt::AlignLeft | Qt::AlignTop, text);
        top += 4;
    };
    for (const Direction direction : {Direction::Across, Direction::Down}) {
        line(direction == Direction::Across ? QStringLiteral("По горизонтали") : QStringLiteral("По вертикали"), true);
        for (const NumberedWord &word : document.words)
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

void BM_SheetPng(benchmark::State &state)
{
    const sheet::PuzzleDocument document = test::fullGridPuzzle();
    std::size_t pages = 0;
    for (auto _ : state) {
        const std::vector<QByteArray> pngs = sheet::sheetPngs(document, sheet::SheetKind::Blank);
        pages = pngs.size();
        benchmark::DoNotOptimize(pngs.data());
    }
    if (pages != 2)
        state.SkipWithError("not two pages");
}
BENCHMARK(BM_SheetPng)->Unit(benchmark::kMillisecond)->UseRealTime();

// The web page that solves the puzzle; its size in KiB beside the time.
void measureWebPage(benchmark::State &state, const sheet::PuzzleDocument &document)
{
    qsizetype size = 0;
    for (auto _ : state) {
        const QByteArray page = sheet::webPageOf(document, sheet::SheetKind::Blank);
        size = page.size();
        benchmark::DoNotOptimize(page.constData());
    }
    state.counters["KiB"] = static_cast<double>(size) / 1024;
}

void BM_SheetHtml(benchmark::State &state)
{
    measureWebPage(state, test::fullGridPuzzle());
}
BENCHMARK(BM_SheetHtml)->Unit(benchmark::kMillisecond);

// What a user waits for: krossvord-export writing the full grid's sheet as PDF (arg 0), as
// PNG pictures (arg 1) or as the web page (arg 2), the process from start to end.
void BM_ExportTool(benchmark::State &state)
{
    const test::TempDataFolder data;
    test::storeThroughSave(data.folder(), test::fullGridRecords(), test::fullGridClues());
    const QTemporaryDir out;
    const QString names[] = {QStringLiteral("sheet.pdf"), QStringLiteral("sheet.png"), QStringLiteral("sheet.html")};
    const QString file = out.filePath(names[state.range(0)]);
    for (auto _ : state) {
        QProcess tool;
        tool.start(QStringLiteral(KROSSVORD_EXPORT_TOOL), {QStringLiteral("--folder"), data.path(), file});
        if (!tool.waitForFinished(60000) || tool.exitCode() != 0) {
            state.SkipWithError("export failed");
            break;
        }
    }
}
BENCHMARK(BM_ExportTool)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// Words of a sentence over and over.
QString clueOfLength(qsizetype length)
{
    const QString sentence = QStringLiteral("Очень длинный вопрос о слове из сетки, ");
    return sentence.repeated(length / sentence.size() + 1).left(length);
}

// The full grid's words with one clue of the longest a box takes (arg 0), or with a clue file
// of 1 MiB: 35 clues of 29,900 characters (arg 1).
sheet::PuzzleDocument largestClues(std::int64_t shape)
{
    std::vector<QString> clues = test::fullGridClues();
    if (shape == 0) {
        clues[0] = clueOfLength(kLongestClue);
    } else {
        for (int box = 0; box < kClueCount; ++box)
            clues[box] = clueOfLength(29'900);
    }
    return sheet::documentOf(test::fullGridRecords(), clues);
}

void BM_LargestCluesPdf(benchmark::State &state)
{
    const sheet::PuzzleDocument document = largestClues(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(sheet::sheetPdf(document, sheet::SheetKind::Answers).constData());
}
BENCHMARK(BM_LargestCluesPdf)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_LargestCluesPng(benchmark::State &state)
{
    const sheet::PuzzleDocument document = largestClues(state.range(0));
    std::size_t pages = 0;
    for (auto _ : state) {
        const std::vector<QByteArray> pngs = sheet::sheetPngs(document, sheet::SheetKind::Answers);
        pages = pngs.size();
        benchmark::DoNotOptimize(pngs.data());
    }
    state.counters["pages"] = static_cast<double>(pages);
}
BENCHMARK(BM_LargestCluesPng)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LargestCluesHtml(benchmark::State &state)
{
    measureWebPage(state, largestClues(state.range(0)));
}
BENCHMARK(BM_LargestCluesHtml)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// What Ctrl+P waits for: the preview has the sheet painted on its printer, page by page.
void BM_LargestCluesPreview(benchmark::State &state)
{
    const sheet::PuzzleDocument document = largestClues(state.range(0));
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    QPrintPreviewWidget preview(&printer);
    QObject::connect(&preview, &QPrintPreviewWidget::paintRequested, &preview,
                     [&document](QPrinter *target) { sheet::paintSheet(document, sheet::SheetKind::Answers, *target); });
    for (auto _ : state)
        preview.updatePreview();
    state.counters["pages"] = preview.pageCount();
}
BENCHMARK(BM_LargestCluesPreview)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A sheet costs what it prints: the answers sheet of the full grid with a clue file of 64 KiB
// (arg 65536) or of 1 MiB (arg 1048576), 35 clues of one length filling it. Both sheets are 13
// pages of one clue a column; the larger file's clues are each cut at their column's foot.
void BM_ClueFileSheetPdf(benchmark::State &state)
{
    std::vector<QString> clues(kClueCount, clueOfLength(state.range(0) / kClueCount - 2));
    const sheet::PuzzleDocument document = sheet::documentOf(test::fullGridRecords(), clues);
    for (auto _ : state)
        benchmark::DoNotOptimize(sheet::sheetPdf(document, sheet::SheetKind::Answers).constData());
}
BENCHMARK(BM_ClueFileSheetPdf)->Arg(64 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    return bench::runInApplication<QApplication>(argc, argv);
}
