// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveInChild.h"
#include "compose/NumberMarkers.h"
#include "clues/ClueLibrary.h"
#include "compose/SaveCommand.h"
#include "state/FormState.h"
#include "support/FakeDialogs.h"
#include "support/FileState.h"
#include "support/GridPicture.h"
#include "support/MarkerPicture.h"
#include "support/OtherConnection.h"
#include "support/TempDataFolder.h"

#include <QFile>
#include <QTest>

#include <memory>

using namespace krossvord;
using namespace krossvord::test;

namespace {

// Rows from the top. КОТ runs across row 0 and КИТ down column 0, both from cell 0, so their two
// markers have to share one corner.
const QStringList kKotKit = {"КОТ", "И", "Т"};
// ДОМ across and ДЫ down from row 1, column 2. It shares no word with kKotKit, so a Save that
// wrongly went through would show in the table.
const QStringList kHouse = {"", "..ДОМ", "..Ы"};
// 5 across words in each of the 15 rows and 10 full columns: 85 words.
const QStringList kManyWords(kGridSide, QStringLiteral("АБ.АБ.АБ.АБ.АБ."));

// "Мурлыка", "Великан морей" in Windows-1251, then the file's final line end.
const QByteArray kKotKitClueFile = QByteArrayLiteral(
    "\xcc\xf3\xf0\xeb\xfb\xea\xe0\r\n\xc2\xe5\xeb\xe8\xea\xe0\xed\x20\xec\xee\xf0\xe5\xe9\r\n\r\n");

// The ways a Save can fail. Damage brings most of them about in the folder; the two read-only
// cases and the clue file that is too big also need a child process, see childSetUp.
enum class Failure {
    DatabaseMissing,
    DatabaseIsText,
    TableMissing,
    DownWordRefused,
    DatabaseReadOnly,
    FolderReadOnly,
    WriteLocked,
    ClueFileIsFolder,
    ClueFileTooBig,
};

// Everything a failed Save must leave as it was.
struct Snapshot {
    FolderFiles files;
    QStringList markers;
};

// Pairs what is on disk with what is in memory, because a failed Save must touch neither. After a
// Save in a child the markers have to be replaced by those the child reported.
Snapshot snapshot(const TempDataFolder &folder, const FormState &state)
{
    return {folder.files(), markerPicture(state)};
}

// Compares part by part, so a failure names the part that differs. A failed QCOMPARE returns from
// this helper only: the calling test is marked as failed but runs on.
void compareSnapshots(const Snapshot &actual, const Snapshot &expected)
{
    QCOMPARE(actual.files.database, expected.files.database);
    QCOMPARE(actual.files.clueFile, expected.files.clueFile);
    QCOMPARE(actual.files.entries, expected.files.entries);
    QCOMPARE(actual.markers, expected.markers);
}

void verifyHiddenAndParked(const MarkerState &marker)
{
    QVERIFY(!marker.visible);
    QCOMPARE(marker.left, compose::kParkedLeft);
}

// A window that has saved the worked example with two clues.
struct SavedWindow {
    TempDataFolder folder;
    FakeDialogs dialogs;
    FormState state;

    // The clues go by word number: box 0 belongs to КОТ, the across word, and box 1 to КИТ.
    // Messages of this first save stay in `dialogs`, so later counts include them.
    SavedWindow()
    {
        setGrid(state, kKotKit);
        state.txt[0] = QStringLiteral("Мурлыка");
        state.txt[1] = QStringLiteral("Великан морей");
        save();
    }

    void save() { compose::Command1Click(state, dialogs, folder.folder()); }
};

// Puts the folder into the state of one failure and takes it out again when destroyed.
class Damage {
public:
    // Keeps the folder's paths for the destructor. A fixture step that cannot be done ends the
    // program with qFatal, as the test would otherwise check a failure that was never set up.
    Damage(Failure failure, const TempDataFolder &folder) : folder_(folder.folder())
    {
        switch (failure) {
        case Failure::DatabaseMissing:
            QFile::remove(folder_.databasePath());
            break;
        case Failure::DatabaseIsText:
            QFile::remove(folder_.databasePath());
            if (!writeFile(folder_.databasePath(), "это не база данных\r\n"))
                qFatal("fixture file not written");
            break;
        case Failure::TableMissing:
            // The file stays a valid database, so it can be opened and the failure comes later, at
            // the table.
            folder.exec(QStringLiteral("DROP TABLE тСлова"));
            break;
        case Failure::DownWordRefused:
            // The across word is in, the down word not: the table must come back whole.
            folder.exec(QStringLiteral("CREATE TRIGGER refuse_down BEFORE INSERT ON тСлова WHEN NEW.Направление = 2 "
                                       "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
            break;
        case Failure::DatabaseReadOnly:
            // The folder and the clue file stay writable, which leaves the database's own mode as
            // the one obstacle.
            setModes(kReadable, kWritable, kEveryone);
            break;
        case Failure::FolderReadOnly:
            // Both files may be written here, but without write permission on the folder no file
            // can be created, renamed or removed in it.
            setModes(kWritable, kWritable, kReadable | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
            break;
        case Failure::WriteLocked:
            // The lock lasts as long as this connection keeps its transaction open, so it is held
            // in a member until the Damage is destroyed.
            lock_ = std::make_unique<OtherConnection>(folder_.databasePath());
            if (!lock_->exec(QStringLiteral("BEGIN EXCLUSIVE")))
                qFatal("fixture lock: %s", qPrintable(lock_->lastError()));
            break;
        case Failure::ClueFileIsFolder:
            // The file has to go first, since a folder cannot be made under a name that is taken.
            QFile::remove(folder_.clueFilePath());
            QDir(folder_.path).mkdir(QStringLiteral("Tasks.db"));
            break;
        case Failure::ClueFileTooBig:
            // Nothing to do on disk: the limit belongs to the saving process and is set by
            // limitFileSize in the child.
            break;
        }
    }

    // Gives the owner write access again, without which the temporary folder could not be emptied.
    // A Damage must therefore be declared after the folder it works on, so that it is destroyed
    // first.
    ~Damage()
    {
        if (modesChanged_)
            setModes(kOwnerOnly, kOwnerOnly, kOwnerOnly | QFile::ExeOwner);
    }

    // How the Save's own process must be set up, or nothing when it runs in the test's process.
    static ChildSetUp childSetUp(Failure failure)
    {
        // File modes do not hold root back, so the read-only cases save as an ordinary user. The
        // size limit would also bind the test's own process if it were set there.
        switch (failure) {
        case Failure::DatabaseReadOnly:
        case Failure::FolderReadOnly:
            return becomeOrdinaryUser;
        case Failure::ClueFileTooBig:
            return limitFileSize;
        default:
            return nullptr;
        }
    }

private:
    // The child that saves runs as another user, so the modes open the folder to everyone.
    static constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner;
    // Each set builds on the one before: read for everyone, then write, then execute, which on a
    // folder is the right to enter it.
    static constexpr QFile::Permissions kReadable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    static constexpr QFile::Permissions kWritable = kReadable | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    static constexpr QFile::Permissions kEveryone = kWritable | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;

    // Sets the three modes together and notes it, so that the destructor leaves folders alone
    // whose modes were not touched.
    void setModes(QFile::Permissions database, QFile::Permissions clueFile, QFile::Permissions folder)
    {
        QFile::setPermissions(folder_.databasePath(), database);
        QFile::setPermissions(folder_.clueFilePath(), clueFile);
        QFile::setPermissions(folder_.path, folder);
        modesChanged_ = true;
    }

    storage::DataFolder folder_;
    std::unique_ptr<OtherConnection> lock_;  // another connection's write lock
    bool modesChanged_ = false;
};

}  // namespace

// Lets the enum be used as a column of test data. The macro has to stand outside any namespace and
// before the first use of the type in a column.
Q_DECLARE_METATYPE(Failure)

// Save: the words into the word table, the clues into the clue file, the markers onto the grid,
// all or nothing.
class SaveCommandTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void saveStoresWordsCluesAndMarkers();
    void savingAnEmptyGridEmptiesTheTableAndHidesEveryMarker();
    void saveIsRefusedInGuessModeChangingNothing();
    void twoSavesInARowLeaveTheSameResult();
    void wordsRemovedSinceTheLastSaveAreGone();
    void wordsBeyondSixtyFourAreStoredWithoutANumber();
    void unstorableClueRefusesTheSave_data();
    void unstorableClueRefusesTheSave();
    void failedSaveLeavesThePreviousPuzzleWhole_data();
    void failedSaveLeavesThePreviousPuzzleWhole();
    void saveRemembersItsCluesInTheLibraryOncePerPuzzle();
    void aClueHoldingItsAnswerIsNamedAfterTheSaveWhichGoesAhead();
    void aDamagedLibraryIsNamedAfterTheSaveWhichGoesAhead();
};

void SaveCommandTest::saveStoresWordsCluesAndMarkers()
{
    SavedWindow window;
    QVERIFY(window.dialogs.messages.isEmpty());
    // A stored word is listed as text, row, column and direction, 1 for across and 2 for down.
    QCOMPARE(window.folder.storedWords(), (QStringList{"КОТ 0 0 1", "КИТ 0 0 2"}));
    QCOMPARE(fileState(window.folder.folder().clueFilePath()), kKotKitClueFile);
    // The full list of the folder's names also proves that no staged or other temporary file is
    // left after a Save.
    QCOMPARE(window.folder.entries(), (QStringList{"Tasks.db", "dbLetters_97.mdb", "krossvord-clues.db"}));

    const auto &markers = window.state.lblNum;
    QCOMPARE(markers[0].caption, QStringLiteral("1"));
    QCOMPARE(markers[0].left, 130.0f);
    QCOMPARE(markers[0].top, 130.0f);
    QCOMPARE(markers[1].caption, QStringLiteral("2"));
    // Marker 1 shares cell 0 with marker 0 and goes beside it: 100 + 120 + 120 = 340, the last 120
    // being the width of "1".
    QCOMPARE(markers[1].left, 340.0f);
    QCOMPARE(markers[1].top, 130.0f);
    QVERIFY(markers[0].visible && markers[1].visible);
    for (int k = 2; k < kMarkerCount; ++k)
        verifyHiddenAndParked(markers[k]);
    QCOMPARE(window.state.intWord, qint16(0));
    QCOMPARE(gridPicture(window.state).mid(0, 3), (QStringList{"КОТ............", "И..............", "Т.............."}));
}

void SaveCommandTest::savingAnEmptyGridEmptiesTheTableAndHidesEveryMarker()
{
    // Starts from a saved puzzle, so the table has rows to lose and two markers are on show before
    // the empty grid is saved.
    SavedWindow window;
    setGrid(window.state, {});
    window.state.txt = {};
    window.save();
    QVERIFY(window.dialogs.messages.isEmpty());
    QCOMPARE(window.folder.storedWords(), QStringList{});
    // Without words there are no clue lines, and just the file's final line end remains.
    QCOMPARE(fileState(window.folder.folder().clueFilePath()), QByteArrayLiteral("\r\n"));
    for (const MarkerState &marker : window.state.lblNum)
        verifyHiddenAndParked(marker);
}

void SaveCommandTest::saveIsRefusedInGuessModeChangingNothing()
{
    SavedWindow window;
    // The screen must differ from what is stored; otherwise a Save that was not refused would
    // write the same words and go unnoticed.
    setGrid(window.state, kHouse);
    window.state.txt[0] = QStringLiteral("Дом");
    window.state.chb = 1;
    const Snapshot before = snapshot(window.folder, window.state);
    // `strGrid` is compared too, so the refusal has to come before Save takes the grid into it.
    const auto capturedBefore = window.state.strGrid;

    window.save();

    QCOMPARE(window.dialogs.messages.size(), 1);
    QCOMPARE(window.dialogs.messages[0].text, QStringLiteral("Включен режим отгадывания"));
    QCOMPARE(window.dialogs.messages[0].title, QStringLiteral("Ошибка"));
    compareSnapshots(snapshot(window.folder, window.state), before);
    QCOMPARE(gridPicture(window.state).mid(0, 3), (QStringList{"...............", "..ДОМ..........", "..Ы............"}));
    QVERIFY(window.state.strGrid == capturedBefore);
}

void SaveCommandTest::twoSavesInARowLeaveTheSameResult()
{
    SavedWindow window;
    const QStringList words = window.folder.storedWords();
    const QByteArray clueFile = fileState(window.folder.folder().clueFilePath());
    const QStringList markers = markerPicture(window.state);

    window.save();

    // The list also covers the save in the constructor, so being empty means that neither save had
    // anything to say.
    QVERIFY(window.dialogs.messages.isEmpty());
    QCOMPARE(window.folder.storedWords(), words);
    QCOMPARE(fileState(window.folder.folder().clueFilePath()), clueFile);
    QCOMPARE(markerPicture(window.state), markers);
}

void SaveCommandTest::wordsRemovedSinceTheLastSaveAreGone()
{
    SavedWindow window;
    // Without И and Т the down word is gone, while КОТ keeps its place and number.
    setGrid(window.state, {"КОТ"});
    window.save();
    QCOMPARE(window.folder.storedWords(), QStringList{"КОТ 0 0 1"});
    QVERIFY(window.state.lblNum[0].visible);
    // Marker 1 was on show after the first save, so Save has to reset the pool before it places
    // the markers of the remaining words.
    verifyHiddenAndParked(window.state.lblNum[1]);
}

void SaveCommandTest::wordsBeyondSixtyFourAreStoredWithoutANumber()
{
    TempDataFolder folder;
    FakeDialogs dialogs;
    FormState state;
    setGrid(state, kManyWords);
    compose::Command1Click(state, dialogs, folder.folder());

    const QStringList words = folder.storedWords();
    // 15 rows of 5 across words make 75, and the 10 full columns add 10.
    QCOMPARE(words.size(), 85);
    // Across words come first, row by row. Index 64 is 12 * 5 + 4, the fifth word of row 12, which
    // starts in column 12. It is the first word without a marker, as the pool ends at index 63.
    QCOMPARE(words[64], QStringLiteral("АБ 12 12 1"));
    QCOMPARE(words.last(), QStringLiteral("БББББББББББББББ 0 13 2"));
    for (const MarkerState &marker : state.lblNum)
        QVERIFY(marker.visible);
    // The last marker is on word 63 = 12 * 5 + 3, the fourth of row 12, in column 9: left is 130 +
    // 4320 = 4450 and top is 130 + 5760 = 5890.
    QCOMPARE(state.lblNum[63].left, 130.0f + 480.0f * 9);
    QCOMPARE(state.lblNum[63].top, 130.0f + 480.0f * 12);

    // Running out of numbers does not stop the Save: the words are stored, and one message names
    // 65 as the first number without a marker.
    QCOMPARE(dialogs.messages.size(), 1);
    QVERIFY2(dialogs.messages[0].text.contains(QStringLiteral("65")), qPrintable(dialogs.messages[0].text));
    QCOMPARE(dialogs.messages[0].title, QStringLiteral("Кроссворд"));
}

void SaveCommandTest::unstorableClueRefusesTheSave_data()
{
    QTest::addColumn<QString>("clue");
    QTest::newRow("a character outside Windows-1251") << QStringLiteral("Иероглиф 中");
    // The clue file ends each clue with a carriage return and a line feed, so a clue holding
    // either of them could not be told from two lines.
    QTest::newRow("a line feed") << QStringLiteral("две\nстроки");
    QTest::newRow("a carriage return") << QStringLiteral("две\rстроки");
}

void SaveCommandTest::unstorableClueRefusesTheSave()
{
    QFETCH(QString, clue);
    SavedWindow window;
    setGrid(window.state, kHouse);
    // The grid has two words, and box 4 belongs to neither. A clue is checked even when no word
    // goes with it.
    window.state.txt[4] = clue;
    const Snapshot before = snapshot(window.folder, window.state);

    window.save();

    compareSnapshots(snapshot(window.folder, window.state), before);
    QCOMPARE(window.dialogs.messages.size(), 1);
    // The message counts from 1, so box 4 is question 5. The space after the number keeps "50"
    // from matching.
    QVERIFY2(window.dialogs.messages[0].text.contains(QStringLiteral("Вопрос 5 ")),
             qPrintable(window.dialogs.messages[0].text));
    QCOMPARE(window.dialogs.messages[0].title, QStringLiteral("Ошибка"));
}

void SaveCommandTest::failedSaveLeavesThePreviousPuzzleWhole_data()
{
    QTest::addColumn<Failure>("failure");
    // The file the message has to name: the one that stood in the way, so the user knows where to
    // look. For the read-only folder that is the clue file.
    QTest::addColumn<QString>("namedFile");
    const QString database = QStringLiteral("dbLetters_97.mdb");
    const QString clueFile = QStringLiteral("Tasks.db");
    QTest::newRow("database file missing") << Failure::DatabaseMissing << database;
    QTest::newRow("a text file under the database's name") << Failure::DatabaseIsText << database;
    QTest::newRow("word table missing") << Failure::TableMissing << database;
    QTest::newRow("a word the table refuses") << Failure::DownWordRefused << database;
    QTest::newRow("database read-only") << Failure::DatabaseReadOnly << database;
    QTest::newRow("folder read-only") << Failure::FolderReadOnly << clueFile;
    QTest::newRow("another connection holds the write lock") << Failure::WriteLocked << database;
    QTest::newRow("a folder under the clue file's name") << Failure::ClueFileIsFolder << clueFile;
    QTest::newRow("no room for the clue file") << Failure::ClueFileTooBig << clueFile;
}

void SaveCommandTest::failedSaveLeavesThePreviousPuzzleWhole()
{
    QFETCH(Failure, failure);
    QFETCH(QString, namedFile);
    SavedWindow window;
    QVERIFY(window.dialogs.messages.isEmpty());
    setGrid(window.state, kHouse);
    // Longer than a file may grow where there is no room for it, yet the words would fit.
    window.state.txt.fill(QString(400, u'а'));
    // In Windows-1251 a letter is one byte. The limit is 12288 bytes, so 31 clues of 400 letters
    // are already enough to pass it: 31 * 400 = 12400.
    QVERIFY(kClueCount * 400 > kChildFileSizeLimit);

    // The damage comes before the snapshot: the Save has to leave the folder as the damage left
    // it, not as the first save did.
    const Damage damage(failure, window.folder);
    const Snapshot before = snapshot(window.folder, window.state);
    Snapshot after;
    QList<FakeDialogs::Message> messages;
    if (const ChildSetUp setUp = Damage::childSetUp(failure)) {
        const std::optional<ChildSave> child = saveInChild(window.state, window.folder.folder(), setUp);
        // Some machines cannot provide the child's conditions. That is a skip, not a failure of
        // Save.
        if (!child)
            QSKIP("the Save's own process could not be set up here (no ordinary user, or no file size limit)");
        QVERIFY2(child->failure.isEmpty(), qPrintable(child->failure));
        messages = child->messages;
        // The files are shared with the child and can be read here. Its markers changed in its own
        // memory, so they are taken from the report; those of `window` would be unchanged whatever
        // Save did.
        after = snapshot(window.folder, window.state);
        after.markers = child->markers;
    } else {
        window.save();
        messages = window.dialogs.messages;
        after = snapshot(window.folder, window.state);
    }

    compareSnapshots(after, before);
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].text.contains(namedFile), qPrintable(messages[0].text));
    QCOMPARE(messages[0].title, QStringLiteral("Ошибка"));
}

void SaveCommandTest::saveRemembersItsCluesInTheLibraryOncePerPuzzle()
{
    SavedWindow window;
    // The second save of the same puzzle. The constructor made the first one, so a library that
    // counted saves would show `times` as 2 below.
    window.save();
    clues::ClueLibrary library(window.folder.folder().clueLibraryPath());
    // An empty result from open() means success.
    QVERIFY(!library.open());
    const std::vector<clues::LibraryClue> kot = library.cluesOf(QStringLiteral("КОТ")).value();
    QCOMPARE(kot.size(), 1u);
    QCOMPARE(kot[0].clue, QStringLiteral("Мурлыка"));
    QCOMPARE(kot[0].times, 1);
    QCOMPARE(library.cluesOf(QStringLiteral("КИТ")).value().front().clue, QStringLiteral("Великан морей"));
    QCOMPARE(library.size().value(), 2);
    // A new clue for the same word is remembered beside the old one, the newest first.
    window.state.txt[0] = QStringLiteral("Усатый зверь");
    window.save();
    QCOMPARE(library.cluesOf(QStringLiteral("КОТ")).value().front().clue, QStringLiteral("Усатый зверь"));
    // Two clues from the first saves and the new one for КОТ. The clue for КИТ was saved again but
    // not added again.
    QCOMPARE(library.size().value(), 3);
    QVERIFY(window.dialogs.messages.isEmpty());
}

void SaveCommandTest::aClueHoldingItsAnswerIsNamedAfterTheSaveWhichGoesAhead()
{
    TempDataFolder folder;
    FakeDialogs dialogs;
    FormState state;
    setGrid(state, kKotKit);
    // One clue for each kind of giveaway: the first holds the whole word in another letter case,
    // the second a longer word built on it.
    state.txt[0] = QStringLiteral("Кот учёный");
    state.txt[1] = QStringLiteral("Китовый ус");
    compose::Command1Click(state, dialogs, folder.folder());
    QCOMPARE(folder.storedWords(), (QStringList{"КОТ 0 0 1", "КИТ 0 0 2"}));
    QCOMPARE(dialogs.messages.size(), 1);
    // The title is that of a notice, not «Ошибка», because the puzzle has been stored all the
    // same.
    QCOMPARE(dialogs.messages[0].title, QStringLiteral("Кроссворд"));
    QCOMPARE(dialogs.messages[0].text, QStringLiteral("Кроссворд записан, но эти вопросы выдают ответ — в них есть само "
                                                      "слово или его основа:\n1. КОТ — «Кот учёный»\n2. КИТ — «Китовый ус»"));
}

void SaveCommandTest::aDamagedLibraryIsNamedAfterTheSaveWhichGoesAhead()
{
    TempDataFolder folder;
    // The library's path holds 4096 bytes that are no database, put there before the first Save
    // could create a library.
    QVERIFY(writeFile(folder.folder().clueLibraryPath(), QByteArray(4096, 'x')));
    FakeDialogs dialogs;
    FormState state;
    setGrid(state, kKotKit);
    state.txt[0] = QStringLiteral("Мурлыка");
    compose::Command1Click(state, dialogs, folder.folder());
    // The library is an extra: its failure must not undo the words, which are in the table when
    // the message comes.
    QCOMPARE(folder.storedWords(), (QStringList{"КОТ 0 0 1", "КИТ 0 0 2"}));
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages[0].title, QStringLiteral("Ошибка"));
    QVERIFY2(dialogs.messages[0].text.startsWith(
                 QStringLiteral("Кроссворд записан, но его вопросы не запомнены в библиотеке вопросов. Библиотека "
                                "вопросов %1 повреждена").arg(QDir::toNativeSeparators(folder.folder().clueLibraryPath()))),
             qPrintable(dialogs.messages[0].text));
    // The damaged file keeps its size, so Save neither deletes it nor starts a new library in its
    // place, and the user can still try to recover it.
    QCOMPARE(QFile(folder.folder().clueLibraryPath()).size(), 4096);
}

QTEST_GUILESS_MAIN(SaveCommandTest)
#include "tst_savecommand.moc"
