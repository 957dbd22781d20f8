#include "SaveCommand.h"

#include "ClueFile.h"
#include "CluePairing.h"
#include "NumberMarkers.h"
#include "WordScanner.h"
#include "WordTable.h"

#include <QDir>

#include <algorithm>

namespace krossvord::compose {

namespace {

const QString kErrorTitle = QStringLiteral("Ошибка");
const QString kNoticeTitle = QStringLiteral("Кроссворд");

using storage::MaybeError;
using StoredRecords = std::vector<storage::StoredRecord>;

// What the table held before a Save, so that it can be put back.
struct TableContent {
    StoredRecords records;
    qint32 clueChecksum = 0;
};

QString notSaved(const storage::StorageError &error)
{
    return error.text + QStringLiteral("\nКроссворд не записан, записанный ранее остался прежним.");
}

QString unstorableClue(int box, const storage::DataFolder &folder)
{
    return QStringLiteral("Вопрос %1 нельзя записать в файл %2: в нём есть перевод строки или знак, "
                          "которого нет в кодировке Windows-1251. Кроссворд не записан.")
        .arg(box + 1)
        .arg(QDir::toNativeSeparators(folder.clueFilePath()));
}

// Replaces every record of the table with `words`, and its clue checksum, in one transaction.
// When `previous` is given, it receives what the table held, so that it can be put back later.
MaybeError replaceWords(storage::WordTable &table, const WordList &words, qint32 clueChecksum,
                        TableContent *previous)
{
    if (MaybeError error = table.begin())
        return error;
    if (previous) {
        if (MaybeError error = table.readAll(previous->records))
            return error;
        if (MaybeError error = table.readClueChecksum(previous->clueChecksum))
            return error;
    }
    if (MaybeError error = table.ClearWords())
        return error;
    for (const storage::WordRecord &word : words)
        if (MaybeError error = table.AddWord(word))
            return error;
    if (MaybeError error = table.setClueChecksum(clueChecksum))
        return error;
    return table.commit();
}

// The first Save step that touches the table: nothing is changed when it fails.
MaybeError storeWords(storage::WordTable &table, const WordList &words, qint32 clueChecksum, TableContent &previous)
{
    if (MaybeError error = table.open())
        return error;
    return replaceWords(table, words, clueChecksum, &previous);
}

// The new words are committed already but the clue file could not be replaced: the table gets its
// old records back, so that it matches the clue file that is still there. With the old checksum
// back as well, the staged clue file left behind is removed at the next settle.
QString restoreWords(storage::WordTable &table, const TableContent &previous, const storage::StorageError &cause,
                     const storage::DataFolder &folder)
{
    WordList oldWords;
    for (const storage::StoredRecord &record : previous.records)
        if (record)
            oldWords.push_back(*record);
    const QString database = QDir::toNativeSeparators(folder.databasePath());

    if (const MaybeError error = replaceWords(table, oldWords, previous.clueChecksum, nullptr))
        return cause.text + QStringLiteral("\nКроссворд записан не полностью: слова нового кроссворда остались в файле %1, "
                                           "а вернуть прежние не удалось. %2")
                                .arg(database, error->text);

    QString text = cause.text + QStringLiteral("\nКроссворд не записан, в файл %1 возвращены прежние слова.").arg(database);
    if (const qsizetype lost = previous.records.size() - oldWords.size(); lost > 0)
        text += QStringLiteral(" Повреждённые записи (%1) вернуть не удалось.").arg(lost);
    return text;
}

// Marks the first 64 words; the pool has no marker for the others.
void placeMarkers(FormState &state, const WordList &words)
{
    RightNum(state);
    NumberMarkers(state);
    const std::size_t numbered = std::min(words.size(), std::size_t{kMarkerCount});
    for (std::size_t k = 0; k < numbered; ++k)
        SetNum(state, static_cast<qint16>(k), static_cast<qint16>(words[k].row * kGridSide + words[k].column));
}

}  // namespace

void Command1Click(FormState &state, Dialogs &dialogs, const storage::DataFolder &folder)
{
    if (state.chb == 1) {
        dialogs.showMessage(QStringLiteral("Включен режим отгадывания"), kErrorTitle);
        return;
    }
    if (const MaybeError error = storage::settleClueFile(folder)) {
        dialogs.showMessage(notSaved(*error), kErrorTitle);
        return;
    }

    const storage::ClueTexts &clues = state.txt;
    if (const std::optional<int> box = storage::firstUnstorableClue(clues)) {
        dialogs.showMessage(unstorableClue(*box, folder), kErrorTitle);
        return;
    }

    WordList words;
    captureGrid(state);
    ScanAcross(state, words);

    // Nothing on disk or on the grid changes until both files are ready. The clue file is staged
    // whole first; committing the words with its checksum is the moment the puzzle is saved, and
    // putting the staged file in place finishes the Save (after a kill, the next settle does).
    const QByteArray clueBytes = storage::encodeClueFile(clues);
    storage::ClueFileWriter clueFile(folder.clueFilePath());
    if (const MaybeError error = clueFile.write(clueBytes)) {
        dialogs.showMessage(notSaved(*error), kErrorTitle);
        return;
    }
    storage::WordTable table(folder.databasePath());
    TableContent previous;
    if (const MaybeError error = storeWords(table, words, storage::clueChecksum(clueBytes), previous)) {
        dialogs.showMessage(notSaved(*error), kErrorTitle);
        return;
    }
    if (const MaybeError clueError = clueFile.commit()) {
        dialogs.showMessage(restoreWords(table, previous, *clueError, folder), kErrorTitle);
        return;
    }

    placeMarkers(state, words);
    if (words.size() > std::size_t{kMarkerCount})
        dialogs.showMessage(QStringLiteral("Записано слов: %1. Номеров всего %2, поэтому слова, начиная с %3-го, "
                                           "записаны без номера.")
                                .arg(words.size())
                                .arg(kMarkerCount)
                                .arg(kMarkerCount + 1),
                            kNoticeTitle);
}

}  // namespace krossvord::compose
