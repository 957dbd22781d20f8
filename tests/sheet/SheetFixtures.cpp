#include "SheetFixtures.h"

#include "StorePuzzle.h"
#include "WordScanner.h"

#include <QFile>

#include <algorithm>
#include <cstdlib>

namespace krossvord::test {

std::vector<storage::StoredRecord> smallPuzzleRecords()
{
    return {storage::WordRecord{QStringLiteral("КОТ"), 0, 0, storage::kAcross},
            storage::WordRecord{QStringLiteral("ТИР"), 2, 0, storage::kAcross},
            storage::WordRecord{QStringLiteral("КИТ"), 0, 0, storage::kDown},
            storage::WordRecord{QStringLiteral("ТОР"), 0, 2, storage::kDown}};
}

std::vector<QString> smallPuzzleClues()
{
    return {QStringLiteral("Домашнее животное"), QString(), QStringLiteral("Морской великан"),
            QStringLiteral("Бог грома"), QString()};
}

sheet::PuzzleDocument smallPuzzle()
{
    return sheet::documentOf(smallPuzzleRecords(), smallPuzzleClues());
}

std::vector<storage::StoredRecord> fullGridRecords()
{
    const QString alphabet = QStringLiteral("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");
    FormState grid;
    for (int cell = 0; cell < kCellCount; ++cell) {
        const int row = cell / kGridSide;
        const int column = cell % kGridSide;
        if (row % 3 != 2 && column % 3 != 2)
            grid.Label1[cell].caption = alphabet[cell % alphabet.size()];
    }
    const compose::WordList words = compose::wordsOnGrid(std::move(grid));
    return {words.begin(), words.end()};
}

std::vector<QString> fullGridClues()
{
    std::vector<QString> clues;
    for (int box = 1; box <= kClueCount; ++box)
        clues.push_back(QStringLiteral("Вопрос номер %1 о слове из сетки").arg(box));
    clues.push_back(QString());
    return clues;
}

sheet::PuzzleDocument fullGridPuzzle()
{
    return sheet::documentOf(fullGridRecords(), fullGridClues());
}

void storeThroughSave(const storage::DataFolder &folder, const std::vector<storage::StoredRecord> &records,
                      const std::vector<QString> &clueLines)
{
    compose::WordList words;
    for (const storage::StoredRecord &record : records)
        words.push_back(*record);
    storage::ClueTexts clues;
    std::copy_n(clueLines.begin(), std::min(clueLines.size(), clues.size()), clues.begin());
    if (compose::storePuzzle(folder, words, clues).notStored)
        qFatal("fixture puzzle not stored");
}

QByteArray fixture(const QString &name)
{
    QFile file(QStringLiteral(KROSSVORD_SHEET_FIXTURES "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    return file.readAll();
}

}  // namespace krossvord::test
