// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowSnapshot.h"
#include "compose/NumberMarkers.h"
#include "compose/SaveCommand.h"
#include "solve/OpenCommand.h"
#include "state/WindowGeometry.h"
#include "support/FakeDialogs.h"
#include "support/FileState.h"
#include "support/GridPicture.h"
#include "support/OtherConnection.h"
#include "support/TempDataFolder.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <optional>

using namespace krossvord;
using namespace krossvord::test;

namespace {

// Checks that the Open command puts the stored words back onto the grid with their markers and
// clues, and that it leaves the window alone when it cannot or may not read them. Each test fills
// a temporary data folder, calls cmdOpenDBClick() on a window state and compares pictures or
// snapshots of that state. Messages land in FakeDialogs, where their number and text are checked.
// Damage is done to the stored files before the command runs, through the file system or a second
// database connection.
const QString kDatabaseFile = QStringLiteral("dbLetters_97.mdb");

// A marker at a cell: "3@43" is marker 3 on cell 43, on its corner or beside another marker.
QStringList placedMarkers(const FormState &state)
{
    QStringList placed;
    for (int k = 0; k < kMarkerCount; ++k) {
        const MarkerState &marker = state.lblNum[k];
        if (!marker.visible)
            continue;
        for (int cell = 0; cell < kCellCount; ++cell) {
            // The top must match exactly, while the left may lie anywhere from the corner to the
            // next cell's edge, since a second marker on a cell stands beside the first. A visible
            // marker that fits no cell is left out of the list, which makes the comparison fail.
            if (marker.top == geometry::cellTop(cell) + 10.0f && marker.left >= geometry::cellLeft(cell) + 10.0f
                && marker.left < geometry::cellLeft(cell) + geometry::kCellPitch) {
                placed.append(QStringLiteral("%1@%2").arg(k).arg(cell));
                break;
            }
        }
    }
    return placed;
}

bool allMarkersParked(const FormState &state)
{
    // Being hidden is not enough; a marker must also have gone back to its parking place, so that
    // no old position stays behind.
    return std::all_of(state.lblNum.begin(), state.lblNum.end(), [](const MarkerState &marker) {
        return !marker.visible && marker.left == compose::kParkedLeft;
    });
}

// A composed window: letters, visible markers of an earlier layout and clue texts.
FormState composedWindow()
{
    FormState state;
    state.blnComposer = true;
    // ДОМ runs across from cell 0 and МЫЛО down from cell 2. Neither word is in the tests'
    // databases, so a changed letter shows.
    setGrid(state, {QStringLiteral("ДОМ"), QStringLiteral("..Ы"), QStringLiteral("..Л"), QStringLiteral("..О")});
    compose::NumberMarkers(state);
    compose::SetNum(state, 0, 0);
    compose::SetNum(state, 1, 2);
    state.txt[0] = QStringLiteral("Жилище");
    state.txt[1] = QStringLiteral("Пена");
    return state;
}

// The first rows of a grid picture, each completed with empty cells; a row may hold characters
// that take two UTF-16 units.
QStringList picture(QStringList rows)
{
    rows.resize(kGridSide);
    // Counts characters, not UTF-16 units. The row "aё1\U0001D538" has five units but four
    // characters, so it gets eleven dots to fill fifteen cells.
    for (QString &row : rows)
        row += QString(kGridSide - row.toUcs4().size(), u'.');
    return rows;
}

QList<RawRecord> fillerRecords(int count)
{
    // Direction 0 places neither letters nor a marker, so these records merely take up positions
    // in the table.
    return QList<RawRecord>(count, RawRecord{QStringLiteral("ЯЯ"), 14, 0, 0});
}

}  // namespace

// The Open command: the stored words back onto the grid, with their markers and clues.
class OpenCommandTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void openAfterSaveShowsTheSavedLettersMarkersAndClues();
    void openingTwiceEqualsOpeningOnce();
    void lettersThatNoWordCoversSurvive();
    void wordsStartingOnOneCellGetBothMarkers();
    void recordsArePlacedByPositionAndDirection_data();
    void recordsArePlacedByPositionAndDirection();
    void emptyTableHidesTheMarkersAndKeepsGridAndClues();
    void databaseThatCannotBeReadIsReportedAndChangesNothing_data();
    void databaseThatCannotBeReadIsReportedAndChangesNothing();
    void guessModeRefusesOpen();
};

void OpenCommandTest::openAfterSaveShowsTheSavedLettersMarkersAndClues()
{
    TempDataFolder puzzle;
    FakeDialogs dialogs;
    FormState saved;
    saved.blnComposer = true;
    setGrid(saved, {
                       QStringLiteral("КОТ.СОН"),
                       QStringLiteral("И.....О"),
                       QStringLiteral("Т..ЛЕС."),
                       QStringLiteral(""),
                       QStringLiteral(".............ДА"),
                       QStringLiteral("..............Р"),
                   });
    saved.txt[0] = QStringLiteral("Мурлыка");
    // Clue 1 stays empty between two filled ones, so a clue file that dropped blank lines would
    // shift this text.
    saved.txt[2] = QStringLiteral("Сновидение");
    compose::Command1Click(saved, dialogs, puzzle.folder());
    QVERIFY(dialogs.messages.isEmpty());
    // Without a marker after saving, the later comparison of markers would hold for two windows
    // that have none.
    QVERIFY(!placedMarkers(saved).isEmpty());

    // A fresh state, so whatever it shows after opening has come from the data folder.
    FormState opened;
    opened.blnComposer = true;
    solve::cmdOpenDBClick(opened, dialogs, puzzle.folder());

    QVERIFY(dialogs.messages.isEmpty());
    QCOMPARE(gridPicture(opened), gridPicture(saved));
    QCOMPARE(windowSnapshot(opened), windowSnapshot(saved));
}

void OpenCommandTest::openingTwiceEqualsOpeningOnce()
{
    TempDataFolder puzzle;
    puzzle.insert({{QStringLiteral("КОТ"), 0, 0, 1}, {QStringLiteral("КИТ"), 0, 0, 2}, {QStringLiteral("ДА"), 5, 5, 2}});
    puzzle.writeClueFile("A\r\nB\r\n\r\n");
    FakeDialogs dialogs;
    FormState once = composedWindow();
    solve::cmdOpenDBClick(once, dialogs, puzzle.folder());
    // A copy of the opened window, with its markers still in place. Two words share cell 0, so a
    // second run that still counted the first run's markers would set them elsewhere.
    FormState twice = once;
    solve::cmdOpenDBClick(twice, dialogs, puzzle.folder());
    QVERIFY(dialogs.messages.isEmpty());
    QCOMPARE(windowSnapshot(twice), windowSnapshot(once));
}

void OpenCommandTest::lettersThatNoWordCoversSurvive()
{
    TempDataFolder puzzle;
    puzzle.insert({{QStringLiteral("КОТ"), 0, 0, 1}});
    puzzle.writeClueFile("\r\n");
    FakeDialogs dialogs;
    FormState state;
    // КОТ replaces ДЫМ letter by letter, while Я in column 4 and Ю in the next row are not
    // covered. Open must therefore not clear the grid first.
    setGrid(state, {QStringLiteral("ДЫМ.Я"), QStringLiteral("Ю")});
    solve::cmdOpenDBClick(state, dialogs, puzzle.folder());
    QCOMPARE(gridPicture(state), picture({QStringLiteral("КОТ.Я"), QStringLiteral("Ю")}));
}

void OpenCommandTest::wordsStartingOnOneCellGetBothMarkers()
{
    TempDataFolder puzzle;
    puzzle.insert({{QStringLiteral("КОТ"), 1, 1, 1}, {QStringLiteral("КИТ"), 1, 1, 2}});
    puzzle.writeClueFile("\r\n");
    FakeDialogs dialogs;
    FormState state;
    solve::cmdOpenDBClick(state, dialogs, puzzle.folder());
    QCOMPARE(state.lblNum[0].left, 610.0f);
    QCOMPARE(state.lblNum[0].top, 610.0f);
    // The second marker stands at 820, which is 210 to the right of the first one at 610, and at
    // the same height.
    QCOMPARE(state.lblNum[1].left, 600.0f + 100.0f + 120.0f);
    QCOMPARE(state.lblNum[1].top, 610.0f);
    QVERIFY(state.lblNum[0].visible && state.lblNum[1].visible);
}

void OpenCommandTest::recordsArePlacedByPositionAndDirection_data()
{
    // A marker is written as number@cell, where the cell is row * 15 + column and the number is
    // the record's position in the table, counted from zero.
    QTest::addColumn<QList<RawRecord>>("records");
    QTest::addColumn<QStringList>("grid");  // the first rows; the rest stays empty
    QTest::addColumn<QStringList>("markers");
    QTest::addColumn<int>("unreadable");

    // ЖЗ is the fourth record and keeps marker 3, although the two before it place nothing. Its
    // cell is 3 * 15 = 45.
    QTest::newRow("direction 3 and 0 place nothing and skip their number")
        << QList<RawRecord>{{QStringLiteral("АБ"), 0, 0, 1}, {QStringLiteral("ВГ"), 1, 0, 3}, {QStringLiteral("ДЕ"), 2, 0, 0},
                            {QStringLiteral("ЖЗ"), 3, 0, 1}}
        << QStringList{QStringLiteral("АБ"), {}, {}, QStringLiteral("ЖЗ")} << QStringList{"0@0", "3@45"} << 0;
    QTest::newRow("a down word goes down its column")
        << QList<RawRecord>{{QStringLiteral("КОТ"), 0, 5, 2}}
        << QStringList{QStringLiteral(".....К"), QStringLiteral(".....О"), QStringLiteral(".....Т")}
        << QStringList{"0@5"} << 0;
    // The start is 2 * 15 + 13 = 43 and the letters take cells 43 to 46. Cell 45 is already the
    // first one of row 3.
    QTest::newRow("an across word longer than its row runs on into the next row")
        << QList<RawRecord>{{QStringLiteral("ВОДА"), 2, 13, 1}}
        << QStringList{{}, {}, QStringLiteral(".............ВО"), QStringLiteral("ДА")} << QStringList{"0@43"} << 0;
    QTest::newRow("an empty text places its marker only")
        << QList<RawRecord>{{QStringLiteral(""), 4, 4, 2}} << QStringList{} << QStringList{"0@64"} << 0;
    // Both words cover cell 1. Records are placed in table order, so Ю from the second one
    // replaces Б.
    QTest::newRow("a later record overwrites an earlier letter")
        << QList<RawRecord>{{QStringLiteral("АБ"), 0, 0, 1}, {QStringLiteral("ЮЯ"), 0, 1, 2}}
        << QStringList{QStringLiteral("АЮ"), QStringLiteral(".Я")} << QStringList{"0@0", "1@1"} << 0;
    // Case, script and digits are kept. The last character takes two UTF-16 units and must still
    // fill one cell.
    QTest::newRow("text is placed as stored, one character per cell")
        << QList<RawRecord>{{QStringLiteral("aё1\U0001D538"), 0, 0, 1}}
        << QStringList{QStringLiteral("aё1\U0001D538")} << QStringList{"0@0"} << 0;
    // The index 0 * 15 + 15 = 15 is a real cell, the first of row 1, so the marker finds a place.
    // The letters are judged by the column itself, which ends at 14.
    QTest::newRow("column 15 places no letter; the marker goes to index 15")
        << QList<RawRecord>{{QStringLiteral("АБ"), 0, 15, 1}} << QStringList{} << QStringList{"0@15"} << 0;
    // The same rule from the other side: 1 * 15 - 2 = 13 lies on the grid, but column -2 does not.
    QTest::newRow("a negative column places no letter; the marker goes to its index")
        << QList<RawRecord>{{QStringLiteral("АБ"), 1, -2, 1}} << QStringList{} << QStringList{"0@13"} << 0;
    // The indexes are -15, 524272, -491517 and 225, none of them within 0 to 224. The numbers
    // still fit into 16 bits, so the records count as readable and no message appears.
    QTest::newRow("a start outside the grid places neither letters nor marker")
        << QList<RawRecord>{{QStringLiteral("АБ"), -1, 0, 1}, {QStringLiteral("ВГ"), 32767, 32767, 2},
                            {QStringLiteral("ДЕ"), -32768, 3, 1}, {QStringLiteral("ЖЗ"), 15, 0, 2}}
        << QStringList{} << QStringList{} << 0;
    // The word starts on cell 223 and reaches the last cell, 224, with Б; unlike at the end of
    // other rows there is nothing to run on into.
    QTest::newRow("an across word is cut at the last cell")
        << QList<RawRecord>{{QStringLiteral("АБВГ"), 14, 13, 1}}
        << QStringList{{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, QStringLiteral(".............АБ")}
        << QStringList{"0@223"} << 0;
    // The cells are 195 and 210; the third would be 225, one past the end.
    QTest::newRow("a down word is cut at the last row")
        << QList<RawRecord>{{QStringLiteral("АБВ"), 13, 0, 2}}
        << QStringList{{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, QStringLiteral("А"), QStringLiteral("Б")}
        << QStringList{"0@195"} << 0;
    // The fillers take positions 0 to 63. The letters of the next record are placed all the same.
    QTest::newRow("a record at position 64 gets its letters but no marker")
        << fillerRecords(64) + QList<RawRecord>{{QStringLiteral("КОТ"), 0, 0, 1}} << QStringList{QStringLiteral("КОТ")}
        << QStringList{} << 0;
    // Six records fail: two on a null, one on text in place of a number, three on values beyond 16
    // bits. Cut down to 16 bits, 65537 would become 1 and pass for an across word. ДА is the
    // seventh record and keeps marker 6.
    QTest::newRow("unreadable records are skipped, counted, and keep their number")
        << QList<RawRecord>{{QVariant(), 0, 0, 1},
                            {QStringLiteral("НУЛЬ"), QVariant(), 0, 1},
                            {QStringLiteral("ТЕКСТ"), QStringLiteral("два"), 0, 1},
                            {QStringLiteral("ВЫШЕ"), 70000, 0, 1},
                            {QStringLiteral("НИЖЕ"), 0, -40000, 1},
                            {QStringLiteral("ВРАЗ"), 0, 0, 65537},
                            {QStringLiteral("ДА"), 1, 1, 1}}
        << QStringList{{}, QStringLiteral(".ДА")} << QStringList{"6@16"} << 6;
}

void OpenCommandTest::recordsArePlacedByPositionAndDirection()
{
    QFETCH(QList<RawRecord>, records);
    QFETCH(QStringList, grid);
    QFETCH(QStringList, markers);
    QFETCH(int, unreadable);
    TempDataFolder puzzle;
    puzzle.insert(records);
    puzzle.writeClueFile("\r\n");
    FakeDialogs dialogs;
    FormState state;

    solve::cmdOpenDBClick(state, dialogs, puzzle.folder());

    QCOMPARE(gridPicture(state), picture(grid));
    QCOMPARE(placedMarkers(state), markers);
    // Unreadable records do not stop the command. The others are placed, and one message reports
    // them together with their number.
    QCOMPARE(dialogs.messages.size(), unreadable > 0 ? 1 : 0);
    if (unreadable > 0) {
        QCOMPARE(dialogs.messages[0].title, QStringLiteral("Ошибка"));
        QVERIFY(dialogs.messages[0].text.contains(kDatabaseFile));
        QVERIFY(dialogs.messages[0].text.contains(QString::number(unreadable)));
    }
}

void OpenCommandTest::emptyTableHidesTheMarkersAndKeepsGridAndClues()
{
    TempDataFolder puzzle;
    // The file holds a clue that differs from the window's, so reading it in spite of the empty
    // table would show.
    puzzle.writeClueFile("Другой\r\n\r\n");
    FakeDialogs dialogs;
    FormState state = composedWindow();
    const FormState before = state;

    solve::cmdOpenDBClick(state, dialogs, puzzle.folder());

    QVERIFY(dialogs.messages.isEmpty());
    // The window starts with visible markers, so finding them parked shows that the command ran
    // and did not just return.
    QVERIFY(allMarkersParked(state));
    QCOMPARE(gridPicture(state), gridPicture(before));
    QCOMPARE(state.txt, before.txt);
}

void OpenCommandTest::databaseThatCannotBeReadIsReportedAndChangesNothing_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("missing file") << QStringLiteral("missing");
    QTest::newRow("a folder in place of the file") << QStringLiteral("folder");
    QTest::newRow("a file that is no database") << QStringLiteral("text");
    QTest::newRow("a database without the table") << QStringLiteral("no table");
    QTest::newRow("a table without a field") << QStringLiteral("no field");
    QTest::newRow("a database locked by another program") << QStringLiteral("locked");
}

void OpenCommandTest::databaseThatCannotBeReadIsReportedAndChangesNothing()
{
    QFETCH(QString, damage);
    TempDataFolder puzzle;
    puzzle.insert({{QStringLiteral("КОТ"), 5, 5, 1}});
    puzzle.writeClueFile("Другой\r\n\r\n");
    const QString path = puzzle.folder().databasePath();
    // Two cases need the original database, one to alter it and one to lock it. The others start
    // by removing it, and "missing" stops there.
    if (damage != QLatin1String("no field") && damage != QLatin1String("locked"))
        QVERIFY(QFile::remove(path));
    if (damage == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(path));
    if (damage == QLatin1String("text"))
        QVERIFY(writeFile(path, QByteArray(4096, 'x')));
    if (damage == QLatin1String("no table") || damage == QLatin1String("no field")) {
        // In the case "no table" the file has just been removed, so this connection starts a new
        // database with a different table. It is closed at the end of the block, before the
        // command opens the file.
        OtherConnection db(path);
        const QString statement = damage == QLatin1String("no table")
                                      ? QStringLiteral("CREATE TABLE Другая (x INTEGER)")
                                      : QStringLiteral("ALTER TABLE тСлова DROP COLUMN Направление");
        QVERIFY2(db.exec(statement), qPrintable(db.lastError()));
    }
    // Another program's exclusive lock, held until the end of the test.
    std::optional<OtherConnection> lock;
    if (damage == QLatin1String("locked")) {
        // The connection is held outside this block; if it ended here, the lock would be gone
        // before the command runs.
        lock.emplace(path);
        QVERIFY2(lock->exec(QStringLiteral("BEGIN EXCLUSIVE")), qPrintable(lock->lastError()));
    }
    FakeDialogs dialogs;
    FormState state = composedWindow();
    // The window's content differs from the stored КОТ and from the clue file, so even a partly
    // finished opening would change this snapshot.
    const QStringList before = windowSnapshot(state);

    solve::cmdOpenDBClick(state, dialogs, puzzle.folder());

    QCOMPARE(windowSnapshot(state), before);
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages[0].title, QStringLiteral("Ошибка"));
    QVERIFY2(dialogs.messages[0].text.contains(kDatabaseFile), qPrintable(dialogs.messages[0].text));
    // SQLite creates a missing file when it opens one for writing. The command must not leave an
    // empty database behind that hides the loss the next time.
    QVERIFY(!(damage == QLatin1String("missing") && QFile::exists(path)));
}

void OpenCommandTest::guessModeRefusesOpen()
{
    TempDataFolder puzzle;
    puzzle.insert({{QStringLiteral("КОТ"), 5, 5, 1}});
    puzzle.writeClueFile("Другой\r\n\r\n");
    FakeDialogs dialogs;
    FormState state = composedWindow();
    // The value is set directly, without the change that setChbValue() makes to the rest of the
    // state. blnComposer is still true, so the refusal rests on chb.
    state.chb = 1;
    const QStringList before = windowSnapshot(state);

    solve::cmdOpenDBClick(state, dialogs, puzzle.folder());

    // The database and the clue file are readable here, so nothing but the mode keeps the window
    // as it was.
    QCOMPARE(windowSnapshot(state), before);
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages[0].text, QStringLiteral("Включен режим отгадывания"));
    QCOMPARE(dialogs.messages[0].title, QStringLiteral("Ошибка"));
}

QTEST_GUILESS_MAIN(OpenCommandTest)
#include "tst_opencommand.moc"
