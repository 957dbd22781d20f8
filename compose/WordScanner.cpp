#include "WordScanner.h"

namespace krossvord::compose {

namespace {

// The letters that follow one another in the row or column being scanned. Its length counts
// cells, not UTF-16 units, so a start position is always on the grid.
struct Run {
    QString text;
    int cells = 0;

    void append(const QString &letter)
    {
        text += letter;
        ++cells;
    }
};

// A run of two or more letters is a word; any run is emptied. `end` is the row or column
// just past the run's last letter; `line` is the row (across) or column (down) scanned.
void closeRun(FormState &state, WordList &words, Run &run, int line, int end, qint16 direction)
{
    if (run.cells >= 2) {
        const auto start = static_cast<qint16>(end - run.cells);
        const auto fixed = static_cast<qint16>(line);
        if (direction == storage::kAcross)
            words.push_back({run.text, fixed, start, direction});
        else
            words.push_back({run.text, start, fixed, direction});
        ++state.intWord;
    }
    run = Run{};
}

// Walks every line of the grid; cellAt(line, position) is the strGrid entry scanned.
template <typename CellAt>
void scanLines(FormState &state, WordList &words, qint16 direction, CellAt cellAt)
{
    Run run;
    for (int line = 0; line < kGridSide; ++line) {
        for (int position = 0; position < kGridSide; ++position) {
            const QString &letter = cellAt(line, position);
            if (!letter.isEmpty())
                run.append(letter);
            else
                closeRun(state, words, run, line, position, direction);
        }
        closeRun(state, words, run, line, kGridSide, direction);
    }
}

}  // namespace

void captureGrid(FormState &state)
{
    int i = 0;
    for (int row = 0; row < kGridSide; ++row)
        for (int column = 0; column < kGridSide; ++column)
            state.strGrid[row][column] = state.Label1[i++].caption;
}

WordList wordsOnGrid(FormState state)
{
    captureGrid(state);
    WordList words;
    ScanAcross(state, words);
    return words;
}

void ScanAcross(FormState &state, WordList &words)
{
    scanLines(state, words, storage::kAcross,
              [&state](int row, int column) -> const QString & { return state.strGrid[row][column]; });
    ScanDown(state, words);
}

void ScanDown(FormState &state, WordList &words)
{
    scanLines(state, words, storage::kDown,
              [&state](int column, int row) -> const QString & { return state.strGrid[row][column]; });
    state.intWord = 0;
}

}  // namespace krossvord::compose
