// SPDX-License-Identifier: GPL-3.0-or-later
#include "ApplicationSetUp.h"
#include "settings/ComposerPassword.h"
#include "StartedWindow.h"
#include "support/TempDataFolder.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

using namespace krossvord;
using test::StartedWindow;

namespace {

const QString kComposerPassword = QStringLiteral("Составитель 7");

// What the window shows, read from its controls: the grid as 15 lines ('#' a hidden cell, '.'
// an empty one, else its letter), then one line per shown marker with its caption and place.
QStringList windowPicture(StartedWindow &started)
{
    QStringList picture;
    for (int row = 0; row < kGridSide; ++row) {
        QString line;
        for (int column = 0; column < kGridSide; ++column) {
            const auto *cell = started.control<QLabel>("Label1", cellIndex(row, column));
            line += cell->isHidden() ? QStringLiteral("#") : cell->text().isEmpty() ? QStringLiteral(".") : cell->text();
        }
        picture.append(line);
    }
    for (int i = 0; i < kMarkerCount; ++i) {
        const auto *marker = started.control<QLabel>("lblNum", i);
        if (!marker->isHidden())
            picture.append(QStringLiteral("%1 at %2,%3").arg(marker->text()).arg(marker->x()).arg(marker->y()));
    }
    return picture;
}

int shownMarkers(const QStringList &picture)
{
    return static_cast<int>(picture.size()) - kGridSide;
}

// КОТ across and КИТ down from the top-left cell.
void storeSmallPuzzle(const test::TempDataFolder &folder)
{
    folder.insert({{QStringLiteral("КОТ"), 0, 0, 1}, {QStringLiteral("КИТ"), 0, 0, 2}});
}

// The byte 0x98 has no character in Windows-1251.
void damageClueFile(const test::TempDataFolder &folder)
{
    folder.writeClueFile(QByteArray("\x98\r\n"));
}

// Pairs of letters with a gap after each: five across words a row and ten full columns, 85
// words in all, more than the 64 markers.
void drawMoreWordsThanMarkers(FormState &state)
{
    for (int i = 0; i < kCellCount; ++i)
        state.Label1[i].caption = cellColumn(i) % 3 == 2 ? QString() : QStringLiteral("А");
}

enum class Command { OpenWithUnreadableClues, LeaveGuessModeIntoUnreadableClues, SaveMoreWordsThanMarkers };

}  // namespace

Q_DECLARE_METATYPE(Command)

// A message raised in the middle of a command covers a window that already shows every step
// the command has finished.
class MessagesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void messageCoversTheStepsAlreadyDone_data();
    void messageCoversTheStepsAlreadyDone();
};

void MessagesTest::initTestCase()
{
    test::setUpApplicationAsMainDoes();
}

void MessagesTest::cleanup()
{
    // Every dialog that came was scripted.
    QCOMPARE(test::ModalDialogAnswerer::takeUnexpected(), QStringList());
}

void MessagesTest::messageCoversTheStepsAlreadyDone_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("message");     // its start
    QTest::addColumn<QString>("firstRow");    // of the grid while it is open
    QTest::addColumn<int>("markers");         // shown while it is open

    QTest::newRow("Open: letters and markers are placed before the clue file fails")
        << Command::OpenWithUnreadableClues << "Системная ошибка" << "КОТ............" << 2;
    QTest::newRow("right password: all cells shown and the stored letters in place before Open's message")
        << Command::LeaveGuessModeIntoUnreadableClues << "Системная ошибка" << "КОТ............" << 2;
    QTest::newRow("Save: the markers are placed before the notice about words past 64")
        << Command::SaveMoreWordsThanMarkers << "Записано слов: 85." << "АА.АА.АА.АА.АА." << kMarkerCount;
}

void MessagesTest::messageCoversTheStepsAlreadyDone()
{
    QFETCH(Command, command);
    QFETCH(QString, message);
    QFETCH(QString, firstRow);
    QFETCH(int, markers);

    const test::TempDataFolder folder;
    if (command != Command::SaveMoreWordsThanMarkers) {
        storeSmallPuzzle(folder);
        damageClueFile(folder);
    }
    if (command == Command::LeaveGuessModeIntoUnreadableClues)
        QVERIFY(!settings::ComposerPassword(folder.folder().settingsPath()).change(kComposerPassword));
    StartedWindow started(folder.path());
    started.answerer().takeSeen();

    QString button;
    switch (command) {
    case Command::OpenWithUnreadableClues:
        button = QStringLiteral("cmdOpenDB");
        break;
    case Command::LeaveGuessModeIntoUnreadableClues:
        QTest::mouseClick(started.control<QAbstractButton>(QStringLiteral("chb")), Qt::LeftButton);
        QCOMPARE(windowPicture(started).first(), QString(kGridSide, u'#'));
        started.answerer().typeAndPressOk(kComposerPassword);
        button = QStringLiteral("chb");
        break;
    case Command::SaveMoreWordsThanMarkers:
        drawMoreWordsThanMarkers(started.window().state());
        started.window().showState();
        button = QStringLiteral("Command1");
        break;
    }
    QStringList whileOpen;
    started.answerer().lookThenPressOk([&] { whileOpen = windowPicture(started); });
    QTest::mouseClick(started.control<QAbstractButton>(button), Qt::LeftButton);

    const QList<test::SeenDialog> seen = started.answerer().takeSeen();
    QVERIFY(!seen.isEmpty());
    QVERIFY2(seen.last().text.startsWith(message), qPrintable(seen.last().text));
    QCOMPARE(whileOpen.value(0), firstRow);
    QCOMPARE(shownMarkers(whileOpen), markers);
    QCOMPARE(whileOpen, windowPicture(started));
}

QTEST_MAIN(MessagesTest)
#include "tst_messages.moc"
