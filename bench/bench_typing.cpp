// SPDX-License-Identifier: GPL-3.0-or-later
// From a key event to the repaint of the cell it changed, in the real window over a full grid:
// a letter typed at the cursor, and an arrow moving the cursor; beside it a bare grid of the
// same cell widgets whose key handler only sets the one cell, the floor of a key; and 1,000 keys
// sent as fast as the window takes them. Offscreen unless the caller names a platform
// (perf/bench-typing-x11.sh runs it on Xvfb). Each key of the latency runs is timed alone; the
// counters give the median and the slowest.

#include "BenchSupport.h"
#include "gui/GridCellLabel.h"
#include "gui/Pixels.h"
#include "gui/QtDialogs.h"
#include "gui/frmMain.h"
#include "state/FormState.h"
#include "state/WindowGeometry.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

namespace {

using namespace krossvord;

constexpr int kTypedCell = 112;  // the middle of the grid

// Notes when a watched cell starts to paint. The window paints and flushes everything due in
// one go, so once the event loop returns after it, the cell is on the screen.
class PaintWatch : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

// The window with a letter in every cell and the cursor on the middle cell, typing across.
class FullGridWindow : public gui::frmMain {
public:
    FullGridWindow(gui::QtDialogs &dialogs, const QString &folder)
        : frmMain(dialogs, storage::DataFolder{folder})
    {
        const QString letters = QStringLiteral("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");
        FormState &state = formState();
        for (int i = 0; i < kCellCount; ++i)
            state.Label1[i].caption = letters.at(i % letters.size());
        putCursorOnTypedCell();
    }

    // Typing across, as the keyboard leaves it.
    void putCursorOnTypedCell()
    {
        FormState &state = formState();
        state.cursor.cell = kTypedCell;
        state.cursor.direction = Direction::Across;
        state.cursor.drawn = true;
        showState();
    }

    bool cursorOnTypedCell() { return formState().cursor.cell == kTypedCell; }

    QLabel *cell(int index) const
    {
        return findChild<QLabel *>(controlName("Label1", index), Qt::FindDirectChildrenOnly);
    }
};

// The floor: the window's 225 cell widgets, laid out and drawn the same way, on a widget whose
// key handler does only what a key shows: a letter goes into the middle cell and the cursor frame
// on to its right neighbour, and the arrows move the frame between the two.
class BareGrid : public QWidget {
public:
    BareGrid()
    {
        setFixedSize(gui::toPixels(geometry::kClientWidth), gui::toPixels(geometry::kClientHeight));
        setFocusPolicy(Qt::StrongFocus);
        const QString letters = QStringLiteral("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");
        for (int i = 0; i < kCellCount; ++i) {
            auto *cell = gui::GridCellLabel::atCell(i, this);
            cell->setText(letters.at(i % letters.size()));
            cells_[i] = cell;
        }
        putCursorOnTypedCell();
    }

    void putCursorOnTypedCell() { moveCursor(false); }
    bool cursorOnTypedCell() const { return cells_[kTypedCell]->isCursorShown(); }
    QLabel *cell(int index) const { return cells_[index]; }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Left) {
            moveCursor(false);
        } else if (event->key() == Qt::Key_Right) {
            moveCursor(true);
        } else if (!event->text().isEmpty()) {
            cells_[kTypedCell]->setText(event->text().toUpper());
            moveCursor(true);
        }
    }

private:
    void moveCursor(bool right)
    {
        cells_[kTypedCell]->setCursorShown(!right);
        cells_[kTypedCell + 1]->setCursorShown(right);
    }

    std::array<gui::GridCellLabel *, kCellCount> cells_{};
};

struct Session {
    gui::QtDialogs dialogs;
    QTemporaryDir folder;
    std::unique_ptr<FullGridWindow> window;
    BareGrid bare;

    Session()
    {
        // The window's Load shows the authorship notice and waits for it to be dismissed.
        QTimer noticeCloser;
        QObject::connect(&noticeCloser, &QTimer::timeout, [] {
            if (QWidget *notice = QApplication::activeModalWidget())
                notice->close();
        });
        noticeCloser.start(10);
        window = std::make_unique<FullGridWindow>(dialogs, folder.path());
        bare.show();
        window->show();
        QCoreApplication::processEvents();
    }
};

// The window that takes the keys is made the active one first, with the cursor where each
// benchmark starts (the one before may have left it a cell on); the events that follow are
// handled before the first key.
template <typename Window>
void activate(Window *window)
{
    window->putCursorOnTypedCell();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        qFatal("the window did not become active");
    if (!window->focusWidget())
        window->setFocus();
    QCoreApplication::processEvents();
}

// Made on first use and ended by main() while the application object still lives.
std::optional<Session> &sessionSlot()
{
    static std::optional<Session> shared;
    return shared;
}

Session &session()
{
    std::optional<Session> &slot = sessionSlot();
    if (!slot)
        slot.emplace();
    return *slot;
}

// Sends one key through the window system to the focused control of `window` and waits until
// `label` is repainted. Returns the seconds from the key to the end of the repaint.
double keyToRepaint(QWidget *window, QLabel *label, Qt::Key key, const QString &text)
{
    PaintWatch watch;
    label->installEventFilter(&watch);
    const auto start = std::chrono::steady_clock::now();
    QTest::sendKeyEvent(QTest::Click, window->windowHandle(), key, text, Qt::NoModifier);
    while (!watch.painted) {
        QCoreApplication::processEvents();
        if (std::chrono::steady_clock::now() - start > std::chrono::seconds(5))
            qFatal("%s was not repainted after the key", qPrintable(label->objectName()));
    }
    const auto end = std::chrono::steady_clock::now();
    label->removeEventFilter(&watch);
    return std::chrono::duration<double>(end - start).count();
}

void reportLatencies(benchmark::State &state, std::vector<double> latencies)
{
    std::sort(latencies.begin(), latencies.end());
    state.counters["median_ms"] = latencies[latencies.size() / 2] * 1000.0;
    state.counters["max_ms"] = latencies.back() * 1000.0;
}

// The letters typed in turn, each other than the one in the cell before it.
Qt::Key letterKey(bool second) { return second ? Qt::Key(0x41A) : Qt::Key(0x41B); }
QString letterText(bool second) { return second ? QStringLiteral("к") : QStringLiteral("л"); }

// A letter into the middle cell; an arrow (not timed) brings the cursor back for the next one.
template <typename Window>
void letterKeyToCellRepaint(benchmark::State &state, Window *window)
{
    activate(window);
    std::vector<double> latencies;
    bool second = false;
    for (auto _ : state) {
        second = !second;
        const double seconds = keyToRepaint(window, window->cell(kTypedCell), letterKey(second), letterText(second));
        state.SetIterationTime(seconds);
        latencies.push_back(seconds);
        keyToRepaint(window, window->cell(kTypedCell), Qt::Key_Left, QString());
    }
    reportLatencies(state, std::move(latencies));
}

// The cursor moving right and left between two cells.
template <typename Window>
void arrowKeyToCursorRepaint(benchmark::State &state, Window *window)
{
    activate(window);
    std::vector<double> latencies;
    for (auto _ : state) {
        const bool right = window->cursorOnTypedCell();
        const double seconds = keyToRepaint(window, window->cell(right ? kTypedCell + 1 : kTypedCell),
                                            right ? Qt::Key_Right : Qt::Key_Left, QString());
        state.SetIterationTime(seconds);
        latencies.push_back(seconds);
    }
    reportLatencies(state, std::move(latencies));
}

// 1,000 keys, a letter and an arrow back in turn, each handed on as soon as the window has
// handled the one before and painted what it changed: the time until it is through them all.
template <typename Window>
void thousandKeys(benchmark::State &state, Window *window)
{
    activate(window);
    constexpr int kKeys = 1000;
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kKeys; ++i) {
            const bool letter = i % 2 == 0;
            QTest::sendKeyEvent(QTest::Click, window->windowHandle(), letter ? letterKey(i % 4 == 0) : Qt::Key_Left,
                                letter ? letterText(i % 4 == 0) : QString(), Qt::NoModifier);
            QCoreApplication::processEvents();
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        total += seconds;
    }
    state.counters["ms_per_key"] = total * 1000.0 / static_cast<double>(state.iterations() * kKeys);
}

void BM_LetterKeyToCellRepaint(benchmark::State &state) { letterKeyToCellRepaint(state, session().window.get()); }
void BM_BareGridLetterKeyToCellRepaint(benchmark::State &state) { letterKeyToCellRepaint(state, &session().bare); }
void BM_ArrowKeyToCursorRepaint(benchmark::State &state) { arrowKeyToCursorRepaint(state, session().window.get()); }
void BM_BareGridArrowKeyToCursorRepaint(benchmark::State &state) { arrowKeyToCursorRepaint(state, &session().bare); }
void BM_ThousandKeys(benchmark::State &state) { thousandKeys(state, session().window.get()); }
void BM_BareGridThousandKeys(benchmark::State &state) { thousandKeys(state, &session().bare); }

BENCHMARK(BM_LetterKeyToCellRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareGridLetterKeyToCellRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArrowKeyToCursorRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareGridArrowKeyToCursorRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThousandKeys)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareGridThousandKeys)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    return bench::runInApplication<QApplication>(argc, argv, [] { sessionSlot().reset(); });
}
