// SPDX-License-Identifier: GPL-3.0-or-later
// The clue library remembers every clue stored with its word: the same clue once, counted once a
// puzzle, the last stored first; each change all or nothing, even under a kill; a damaged file,
// or one that is no library, is refused with a message and left as it was.

#include "clues/ClueLibrary.h"
#include "support/SpawnedProgram.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace krossvord;
using clues::CluedWord;
using clues::LibraryClue;

namespace {

// Runs ClueLibrary against real files in a temporary folder and checks both what it answers and
// what bytes it leaves on disk. The library's calls return an error or nothing, so
// QVERIFY(!library.open()) means that opening worked. Contents are often read back through a
// second library object, so that the file itself is tested and not what the first object may
// remember. The last test starts another program that adds batches without end, kills it and
// counts the clues of each batch left in the file.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// WriteOnly empties an existing file first, so afterwards the file holds exactly these bytes; an
// empty array makes an empty file. A failure ends the whole run through qFatal, because QVERIFY in
// a helper would only return from the helper and let the test go on.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Opens a library object of its own for each call, so the answer comes from the file and shows
// what other objects have really stored there.
std::vector<LibraryClue> cluesOf(const QString &path, const QString &word)
{
    clues::ClueLibrary library(path);
    if (const MaybeError error = library.open())
        qFatal("%s", qPrintable(error->text));
    Result<std::vector<LibraryClue>> read = library.cluesOf(word);
    if (!read.ok())
        qFatal("%s", qPrintable(read.error().text));
    return std::move(read).value();
}

// An SQLite file of another program's.
void makeOtherDatabase(const QString &path)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        db.setDatabaseName(path);
        if (!db.open() || !QSqlQuery(db).exec(QStringLiteral("CREATE TABLE clues (word TEXT, clue TEXT)")))
            qFatal("cannot make the other database");
        db.close();
    }
    // Qt wants every handle and query of a connection gone before its name is removed, which is
    // why db lives in the inner block.
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
}

}  // namespace

// Qt Test finds the private slots by itself and runs them in the order declared. Names matter
// here: init runs before each of them, and a slot ending in _data supplies the rows for the slot
// of the same name without the ending.
class ClueLibraryTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void aClueStoredIsFoundUnderItsWordTheLastStoredFirst();
    void theSameClueIsKeptOnceAndCountedOncePerPuzzle();
    void lookingAtAMissingLibraryCreatesNoFile();
    void aLibraryMadeSinceItWasOpenedIsRead();
    void cluedWordsAreCapitalsAndClueTextsWithoutStraySpaces();
    void aDamagedLibraryIsRefusedAndLeftAsItWas_data();
    void aDamagedLibraryIsRefusedAndLeftAsItWas();
    void aKilledChangeLeavesEachBatchWholeOrAbsent();

private:
    std::unique_ptr<QTemporaryDir> folder_;
    QString path_;
};

// Runs again before each row of a data-driven test too, so each row starts in a new folder with no
// library file. Replacing folder_ destroys the previous QTemporaryDir, which deletes its folder
// with the files in it.
void ClueLibraryTest::init()
{
    folder_ = std::make_unique<QTemporaryDir>();
    path_ = folder_->filePath(QStringLiteral("krossvord-clues.db"));
}

void ClueLibraryTest::aClueStoredIsFoundUnderItsWordTheLastStoredFirst()
{
    clues::ClueLibrary library(path_);
    QVERIFY(!library.open());
    QVERIFY(!library.addClues({{"ДОМ", "Жилище"}, {"ЛЕС", "Бор"}}, 100));
    QVERIFY(!library.addClues({{"ДОМ", "Здание"}}, 200));
    // The numbers after the text are the time of the first storing, the time of the last one and
    // the count. Здание, stored at 200, therefore comes before Жилище, stored at 100.
    const std::vector<LibraryClue> expected{{"Здание", 200, 200, 1}, {"Жилище", 100, 100, 1}};
    QCOMPARE(library.cluesOf(QStringLiteral("ДОМ")).value(), expected);
    // The word is asked for in small letters and must find what was stored in capitals, while the
    // first library object is still open on the same file.
    QCOMPARE(cluesOf(path_, QStringLiteral("дом")), expected);
    QCOMPARE(library.cluesOf(QStringLiteral("КОТ")).value(), std::vector<LibraryClue>{});
    // The size counts clues, not words: two for ДОМ and one for ЛЕС.
    QCOMPARE(library.size().value(), 3);
}

void ClueLibraryTest::theSameClueIsKeptOnceAndCountedOncePerPuzzle()
{
    clues::ClueLibrary library(path_);
    QVERIFY(!library.open());
    // A word clued alike twice in one puzzle counts once; the same clues saved again change nothing.
    QVERIFY(!library.rememberPuzzle({{"ДОМ", "Жилище"}, {"ЛЕС", "Бор"}, {"ЛЕС", "Бор"}}, 100));
    const QByteArray once = bytesOf(path_);
    QVERIFY(!library.rememberPuzzle({{"ДОМ", "Жилище"}, {"ЛЕС", "Бор"}}, 150));
    // The later time 150 is not recorded either, since comparing whole files would show even a
    // changed time. The pair given twice in the first save and once in the second makes no
    // difference.
    QCOMPARE(bytesOf(path_), once);
    QCOMPARE(library.cluesOf(QStringLiteral("ЛЕС")).value(), (std::vector<LibraryClue>{{"Бор", 100, 100, 1}}));
    // A puzzle that keeps a clue and changes another moves the kept one's last storing on.
    QVERIFY(!library.rememberPuzzle({{"ДОМ", "Жилище"}, {"ЛЕС", "Сосновый бор"}}, 150));
    QCOMPARE(library.cluesOf(QStringLiteral("ДОМ")).value(), (std::vector<LibraryClue>{{"Жилище", 100, 150, 1}}));
    // Another puzzle with the clue counts it again; so does a clue brought in from elsewhere.
    QVERIFY(!library.rememberPuzzle({{"ЛЕС", "Бор"}}, 300));
    QVERIFY(!library.rememberPuzzle({{"ДОМ", "Жилище"}}, 400));
    QVERIFY(!library.addClues({{"ДОМ", "Жилище"}}, 500));
    // Жилище reaches three through the puzzle first saved at 100, the one saved at 400 and the
    // clue added at 500. The saves at 150 moved only its last storing.
    QCOMPARE(library.cluesOf(QStringLiteral("ДОМ")).value(), (std::vector<LibraryClue>{{"Жилище", 100, 500, 3}}));
    // The order follows the last storing, not the first: Бор was stored again at 300 and so stands
    // before Сосновый бор, which is the newer clue but was last stored at 150.
    QCOMPARE(library.cluesOf(QStringLiteral("ЛЕС")).value(),
             (std::vector<LibraryClue>{{"Бор", 100, 300, 2}, {"Сосновый бор", 150, 150, 1}}));
    QCOMPARE(library.size().value(), 3);
}

void ClueLibraryTest::lookingAtAMissingLibraryCreatesNoFile()
{
    clues::ClueLibrary library(path_);
    QVERIFY(!library.open());
    QCOMPARE(library.cluesOf(QStringLiteral("ДОМ")).value(), std::vector<LibraryClue>{});
    QCOMPARE(library.size().value(), 0);
    // Opening, asking for clues and asking for the size must all succeed without a file, and none
    // of them may make one.
    QVERIFY(!QFile::exists(path_));
    // An empty file, which a kill during the first change leaves, is an empty library too.
    writeBytes(path_, QByteArray());
    QCOMPARE(cluesOf(path_, QStringLiteral("ДОМ")), std::vector<LibraryClue>{});
    clues::ClueLibrary again(path_);
    QVERIFY(!again.open());
    QVERIFY(!again.addClues({{"ДОМ", "Жилище"}}, 1));
    QCOMPARE(cluesOf(path_, QStringLiteral("ДОМ")).size(), 1u);
}

void ClueLibraryTest::aLibraryMadeSinceItWasOpenedIsRead()
{
    // The window opens the library at its first suggestion; a Save may make the file after that.
    clues::ClueLibrary asking(path_);
    QVERIFY(!asking.open());
    // Asking before the file exists matters: an object that kept this empty answer, or the fact
    // that there was no file, would fail the same question below.
    QCOMPARE(asking.cluesOf(QStringLiteral("ДОМ")).value(), std::vector<LibraryClue>{});
    {
        clues::ClueLibrary saving(path_);
        QVERIFY(!saving.open());
        QVERIFY(!saving.rememberPuzzle({{"ДОМ", "Жилище"}}, 100));
    }
    QCOMPARE(asking.cluesOf(QStringLiteral("ДОМ")).value(), (std::vector<LibraryClue>{{"Жилище", 100, 100, 1}}));
    QCOMPARE(asking.size().value(), 1);
}

void ClueLibraryTest::cluedWordsAreCapitalsAndClueTextsWithoutStraySpaces()
{
    QCOMPARE(clues::cluedWord(QStringLiteral("дом"), QStringLiteral("  Жилое   здание ")),
             (std::optional<CluedWord>{{"ДОМ", "Жилое здание"}}));
    // A clue of nothing but spaces and a word of one letter both give no clued word at all, rather
    // than one with an empty or useless part.
    QCOMPARE(clues::cluedWord(QStringLiteral("дом"), QStringLiteral("   ")), std::nullopt);
    QCOMPARE(clues::cluedWord(QStringLiteral("д"), QStringLiteral("Буква")), std::nullopt);
    const std::vector<PlacedWord> words{{"ДОМ", 0, 0, Direction::Across}, {"ЛЕС", 2, 0, Direction::Across},
                                        {"ДУБ", 0, 0, Direction::Down}};
    // The boxes are keyed by a word's place in the list. Box 0 belongs to ДОМ and box 2 to ДУБ;
    // ЛЕС, at 1, has no box, and box 3 has no word, so both are left out of the result.
    ClueTexts boxes;
    boxes[0] = QStringLiteral("Жилище");
    boxes[2] = QStringLiteral("Дерево");
    boxes[3] = QStringLiteral("Без слова");
    QCOMPARE(clues::cluedWordsOf(words, boxes), (std::vector<CluedWord>{{"ДОМ", "Жилище"}, {"ДУБ", "Дерево"}}));
}

void ClueLibraryTest::aDamagedLibraryIsRefusedAndLeftAsItWas_data()
{
    // The number chooses the branch that prepares the file: 0 and 1 make a foreign file, while 2
    // and 3 first fill a real library and then damage its bytes.
    QTest::addColumn<int>("kind");
    QTest::newRow("bytes that are no database") << 0;
    QTest::newRow("another program's database") << 1;
    QTest::newRow("a library cut short") << 2;
    QTest::newRow("a library with a page overwritten") << 3;
}

void ClueLibraryTest::aDamagedLibraryIsRefusedAndLeftAsItWas()
{
    QFETCH(int, kind);
    if (kind == 0) {
        writeBytes(path_, QByteArray(4096, 'x'));
    } else if (kind == 1) {
        // This file is sound SQLite, so it can be refused only for what it holds, not for being
        // unreadable.
        makeOtherDatabase(path_);
    } else {
        {
            // The block closes the library before its file is read and overwritten as plain bytes.
            // Two thousand different clues make the file large enough for its middle to lie far
            // from its start.
            clues::ClueLibrary library(path_);
            QVERIFY(!library.open());
            std::vector<CluedWord> many;
            for (int i = 0; i < 2000; ++i)
                many.push_back({"ДОМ", QStringLiteral("Вопрос номер %1 о доме").arg(i)});
            QVERIFY(!library.addClues(many, 1));
        }
        QByteArray bytes = bytesOf(path_);
        // Both kinds leave the start of the file whole, so it still begins like a database.
        // Cutting changes the size; overwriting 4096 bytes in the middle keeps it.
        if (kind == 2)
            bytes.truncate(bytes.size() / 2);
        else
            bytes.replace(bytes.size() / 2, 4096, QByteArray(4096, '\xff'));
        writeBytes(path_, bytes);
    }
    const QByteArray before = bytesOf(path_);

    clues::ClueLibrary library(path_);
    const MaybeError refused = library.open();
    QVERIFY(refused);
    QCOMPARE(refused->text, QStringLiteral("Библиотека вопросов %1 повреждена или не является библиотекой вопросов; "
                                           "программа её не читает и не меняет. Переименуйте или удалите файл, и "
                                           "программа начнёт новую.")
                                .arg(QDir::toNativeSeparators(path_)));
    // Here an error is expected: a library whose opening was refused must refuse changes too, and
    // the comparison below shows that neither attempt touched the file.
    QVERIFY(library.addClues({{"ДОМ", "Жилище"}}, 1));
    QCOMPARE(bytesOf(path_), before);
}

void ClueLibraryTest::aKilledChangeLeavesEachBatchWholeOrAbsent()
{
    // Must equal the batch size in the loop program, and the words asked for below must be the
    // same four, or whole batches would look torn.
    constexpr int kBatchSize = 100;
    for (int round = 0; round < 5; ++round) {
        // init runs once for all five rounds, so each round needs a file of its own; otherwise
        // batch numbers from earlier rounds would mix with the new ones.
        const QString path = folder_->filePath(QStringLiteral("round-%1.db").arg(round));
        int committed = 0;
        {
            test::SpawnedProgram loop(QStringLiteral(KROSSVORD_CLUE_LIBRARY_LOOP), {path});
            // Kill it after some batches, at a moment the loop does not choose.
            while (loop.output().size() < 3 + round * 2)
                QVERIFY(loop.waitForOutput(test::kStartTimeoutMs));
            QVERIFY(loop.kill());
            // Counted after the kill, because the program may have committed further batches since
            // the waiting ended. The rounds wait for at least 3, 5, 7, 9 and 11 dots.
            committed = loop.output().count('.');
        }
        QHash<int, int> perBatch;
        const QRegularExpression batchOf(QStringLiteral("^Партия (\\d+), вопрос \\d+$"));
        for (const char *word : {"ДОМ", "ЛЕС", "КНИГА", "ШКОЛА"}) {
            for (const LibraryClue &clue : cluesOf(path, QString::fromUtf8(word))) {
                const QRegularExpressionMatch match = batchOf.match(clue.clue);
                QVERIFY2(match.hasMatch(), qPrintable(clue.clue));
                ++perBatch[match.captured(1).toInt()];
            }
        }
        int found = 0;
        for (auto batch = perBatch.cbegin(); batch != perBatch.cend(); ++batch) {
            // Each clue text in a batch is different, so none are merged: 25 for each of four
            // words make 100. A batch that was rolled back has no entry here, and a torn one would
            // show a smaller number.
            QCOMPARE(batch.value(), kBatchSize);
            found = std::max(found, batch.key());
        }
        // The dot is written after the commit, so a kill between the two leaves one batch more in
        // the file than dots in the output. Fewer batches than dots would mean that a committed
        // one was lost.
        QVERIFY2(found == committed || found == committed + 1,
                 qPrintable(QStringLiteral("%1 batches found, %2 committed").arg(found).arg(committed)));
    }
}

QTEST_GUILESS_MAIN(ClueLibraryTest)
#include "tst_cluelibrary.moc"
