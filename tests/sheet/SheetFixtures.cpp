// SPDX-License-Identifier: GPL-3.0-or-later
#include "SheetFixtures.h"

#include "compose/StorePuzzle.h"
#include "compose/WordScanner.h"
#include "puzzle/Grid.h"
#include "puzzle/Numbering.h"
#include "storage/StoredWords.h"

#include <QFile>

#include <algorithm>
#include <cstdlib>

namespace krossvord::test {

std::vector<storage::StoredRecord> smallPuzzleRecords()
{
    // After the text come the row, the column and the direction. The four words form a ring of
    // three by three cells around an empty middle and share their corners: the Т that ends КОТ
    // also begins ТОР, so changing one letter means changing both words that cross there.
    return {storage::WordRecord{QStringLiteral("КОТ"), 0, 0, storage::kAcross},
            storage::WordRecord{QStringLiteral("ТИР"), 2, 0, storage::kAcross},
            storage::WordRecord{QStringLiteral("КИТ"), 0, 0, storage::kDown},
            storage::WordRecord{QStringLiteral("ТОР"), 0, 2, storage::kDown}};
}

std::vector<QString> smallPuzzleClues()
{
    // A clue has the index of its word in smallPuzzleRecords(): the first goes with КОТ, the third
    // with КИТ, the fourth with ТОР. The empty second one leaves ТИР without a clue, and the fifth
    // line has no word.
    return {QStringLiteral("Домашнее животное"), QString(), QStringLiteral("Морской великан"),
            QStringLiteral("Бог грома"), QString()};
}

sheet::PuzzleDocument smallPuzzle()
{
    return sheet::documentOf(smallPuzzleRecords(), smallPuzzleClues());
}

namespace {

// The words Save finds on the grid, in the order it stores them.
std::vector<storage::StoredRecord> recordsOnGrid(const GridLetters &letters)
{
    // wordsOf() reads the words off the letters, so a fixture built this way can't hold words that
    // contradict each other where they cross.
    const std::vector<storage::WordRecord> records = storage::recordsOf(wordsOf(letters));
    return {records.begin(), records.end()};
}

}  // namespace

std::vector<storage::StoredRecord> fullGridRecords()
{
    const QString alphabet = QStringLiteral("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");
    GridLetters letters;
    for (int cell = 0; cell < kCellCount; ++cell) {
        // Leaves out rows and columns 2, 5, 8 and so on. What remains are blocks of two by two
        // cells, each giving two words across and two down, so the grid is crowded with words of
        // two letters.
        if (cellRow(cell) % 3 != 2 && cellColumn(cell) % 3 != 2)
            letters[cell] = alphabet[cell % alphabet.size()];
    }
    return recordsOnGrid(letters);
}

std::vector<QString> fullGridClues()
{
    std::vector<QString> clues;
    for (int box = 1; box <= kClueCount; ++box)
        clues.push_back(QStringLiteral("Вопрос номер %1 о слове из сетки").arg(box));
    // One empty line more than there are boxes, as at the end of smallPuzzleClues().
    clues.push_back(QString());
    return clues;
}

sheet::PuzzleDocument fullGridPuzzle()
{
    return sheet::documentOf(fullGridRecords(), fullGridClues());
}

std::vector<storage::StoredRecord> realisticPuzzleRecords()
{
    // One string for each row, one character for each cell, a dot for an empty cell. The strings
    // have to stay equally long because they are indexed by column below.
    const QStringList rows{
        QStringLiteral("КАРАНДАШ....С.."), QStringLiteral(".П...О......О.."), QStringLiteral("РЕКА.Р...КРАЙ.."),
        QStringLiteral(".Л...О......К.В"), QStringLiteral(".Ь.ЙОГА..ТЁЩА.Е"), QStringLiteral(".С...А....Р...Р"),
        QStringLiteral("ЗИМА......ШЁПОТ"), QStringLiteral(".Н.Р.....Б..И.О"), QStringLiteral("Ё..Б....ПАРУС.Л"),
        QStringLiteral("ЖЁЛУДЬ...Й..Ь.Ё"), QStringLiteral(".Л.З..Щ..Д..М.Т"), QStringLiteral(".К....Ё..А.ЙОД."),
        QStringLiteral("САМОЛЁТ..Р....."), QStringLiteral("......К..КАНАТ."), QStringLiteral(".....ЛАЙКА.....")};
    GridLetters letters;
    for (int cell = 0; cell < kCellCount; ++cell) {
        const QChar letter = rows[cellRow(cell)][cellColumn(cell)];
        if (letter != u'.')
            letters[cell] = letter;
    }
    return recordsOnGrid(letters);
}

std::vector<QString> realisticPuzzleClues()
{
    // Starts with empty texts, so the words not named below have no clue. The index is the word's
    // place in the records: across words row by row, then down words column by column. The 13
    // across words take 0 to 12 and ЁЖ in the first column takes 13, so АПЕЛЬСИН is clues[14].
    // Adding or removing a word in the grid shifts the clues after it.
    std::vector<QString> clues(kClueCount);
    clues[0] = QStringLiteral("Деревянная палочка с грифелем, которой пишут и рисуют в школе");
    clues[2] = QStringLiteral("Конец или граница чего-либо, а также большая административная область страны");
    clues[4] = QStringLiteral("Мать жены, героиня бесчисленных анекдотов и частая гостья на семейных праздниках");
    clues[6] = QStringLiteral("Тихая речь без голоса, которую слышит только тот, кто сидит совсем рядом с вами");
    clues[8] = QStringLiteral("Плод дуба в маленькой шапочке, который осенью собирают белки и кабаны в лесу");
    clues[10] = QStringLiteral("Крылатая машина тяжелее воздуха, которая перевозит пассажиров между городами и странами");
    clues[14] = QStringLiteral("Сочный оранжевый цитрусовый плод, из которого по утрам выжимают свежий сок");
    clues[19] = QStringLiteral("Лёгкая узкая лодка, в которой гребут двухлопастным веслом, сидя лицом вперёд по ходу");
    clues[23] = QStringLiteral("Летательный аппарат с несущим винтом над кабиной, который умеет зависать в воздухе на месте");
    return clues;
}

sheet::PuzzleDocument realisticPuzzle()
{
    return sheet::documentOf(realisticPuzzleRecords(), realisticPuzzleClues());
}

void storeThroughSave(const storage::DataFolder &folder, const std::vector<storage::StoredRecord> &records,
                      const std::vector<QString> &clueLines)
{
    compose::WordList words;
    // Both dereferences rely on full records that stand for a placed word; an empty record must
    // not be passed in.
    for (const storage::StoredRecord &record : records)
        words.push_back(*storage::placedWordOf(*record));
    storage::ClueTexts clues;
    // Takes as many lines as both sides have room for: a short list leaves the remaining clues
    // empty, and surplus lines are dropped.
    std::copy_n(clueLines.begin(), std::min(clueLines.size(), clues.size()), clues.begin());
    // Ends the test program at once, since tests run on a puzzle that was not stored would fail in
    // misleading ways.
    if (!compose::storePuzzle(folder, words, clues).ok())
        qFatal("fixture puzzle not stored");
}

QByteArray fixture(const QString &name)
{
    QFile file(QStringLiteral(KROSSVORD_SHEET_FIXTURES "/") + name);
    // Stops here because reading a file that did not open would give empty bytes, which a test
    // could take for the fixture's content.
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    return file.readAll();
}

}  // namespace krossvord::test
