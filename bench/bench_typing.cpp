// From a key event to the repaint of the cell it changed, in the real window over a full grid:
// a letter typed at the cursor, and an arrow moving the cursor. Offscreen unless the caller
// names a platform. Each key is timed alone; the counters give the median and the slowest.

#include "BenchSupport.h"
#include "FormState.h"
#include "QtDialogs.h"
#include "frmMain.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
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
class FullGridWindow : public app::frmMain {
public:
    FullGridWindow(app::QtDialogs &dialogs, const QString &folder)
        : frmMain(dialogs, storage::DataFolder{folder})
    {
        const QString letters = QStringLiteral("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");
        FormState &state = formState();
        for (int i = 0; i < kCellCount; ++i)
            state.Label1[i].caption = letters.at(i % letters.size());
        state.cursor.cell = kTypedCell;
        showState();
    }

    bool cursorOnTypedCell() { return formState().cursor.cell == kTypedCell; }

    QLabel *cell(int index) const
    {
        return findChild<QLabel *>(controlName("Label1", index), Qt::FindDirectChildrenOnly);
    }
};

struct Session {
    app::QtDialogs dialogs;
    QTemporaryDir folder;
    std::unique_ptr<FullGridWindow> window;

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
        window->show();
        if (!QTest::qWaitForWindowActive(window.get()))
            qFatal("the window did not become active");
        QCoreApplication::processEvents();
    }
};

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

// Sends one key through the window system to the focused control and waits until `cell` is
// repainted. Returns the seconds from the key to the end of the repaint.
double keyToRepaint(Qt::Key key, const QString &text, int cell)
{
    Session &s = session();
    PaintWatch watch;
    QLabel *label = s.window->cell(cell);
    label->installEventFilter(&watch);
    const auto start = std::chrono::steady_clock::now();
    QTest::sendKeyEvent(QTest::Click, s.window->windowHandle(), key, text, Qt::NoModifier);
    while (!watch.painted) {
        QCoreApplication::processEvents();
        if (std::chrono::steady_clock::now() - start > std::chrono::seconds(5))
            qFatal("cell %d was not repainted after the key", cell);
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

// A letter into the middle cell; an arrow (not timed) brings the cursor back for the next one.
void BM_LetterKeyToCellRepaint(benchmark::State &state)
{
    std::vector<double> latencies;
    bool second = false;
    for (auto _ : state) {
        second = !second;  // a letter other than the one in the cell
        const double seconds = keyToRepaint(second ? Qt::Key(0x41A) : Qt::Key(0x41B),
                                            second ? QStringLiteral("к") : QStringLiteral("л"), kTypedCell);
        state.SetIterationTime(seconds);
        latencies.push_back(seconds);
        keyToRepaint(Qt::Key_Left, QString(), kTypedCell);
    }
    reportLatencies(state, std::move(latencies));
}
BENCHMARK(BM_LetterKeyToCellRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);

// The cursor moving right and left between two cells.
void BM_ArrowKeyToCursorRepaint(benchmark::State &state)
{
    std::vector<double> latencies;
    for (auto _ : state) {
        const bool right = session().window->cursorOnTypedCell();
        const double seconds =
            keyToRepaint(right ? Qt::Key_Right : Qt::Key_Left, QString(), right ? kTypedCell + 1 : kTypedCell);
        state.SetIterationTime(seconds);
        latencies.push_back(seconds);
    }
    reportLatencies(state, std::move(latencies));
}
BENCHMARK(BM_ArrowKeyToCursorRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    return bench::runInApplication<QApplication>(argc, argv, [] { sessionSlot().reset(); });
}
