// SPDX-License-Identifier: GPL-3.0-or-later
#include "solve/OpenTask.h"
#include "support/FakeDialogs.h"
#include "support/TempDataFolder.h"

#include <QDir>
#include <QTest>

using namespace krossvord;
using namespace krossvord::test;

namespace {

// Gives each box its own text, старый 0, старый 1 and so on, so a box that was skipped, shifted or
// emptied by mistake shows up in the comparison.
QStringList oldClues()
{
    QStringList clues;
    for (int i = 0; i < kClueCount; ++i)
        clues.append(QStringLiteral("старый %1").arg(i));
    return clues;
}

// Windows-1251 lines, each ended by CR LF.
QByteArray clueLines(const QList<QByteArray> &lines)
{
    QByteArray bytes;
    // The last line gets its CR LF too, so a closing empty line has to be given as a final ""
    // entry: {"A", ""} becomes "A\r\n\r\n".
    for (const QByteArray &line : lines)
        bytes += line + "\r\n";
    return bytes;
}

QList<QByteArray> numberedClues(int count)
{
    QList<QByteArray> lines;
    for (int i = 1; i <= count; ++i)
        lines.append("\xc2\xee\xef\xf0\xee\xf1 " + QByteArray::number(i));  // "Вопрос i"
    return lines;
}

// The decoded counterpart of numberedClues; the two must keep the same wording and both count from
// 1, so box 0 expects "Вопрос 1".
QStringList numberedTexts(int count)
{
    QStringList texts;
    for (int i = 1; i <= count; ++i)
        texts.append(QStringLiteral("Вопрос %1").arg(i));
    return texts;
}

// The old clues with the first boxes replaced.
QStringList cluesAfter(const QStringList &first)
{
    QStringList clues = oldClues();
    // Replaces by index, so first must not be longer than the list of boxes. A QString() entry
    // stands for an emptied box, since a null QString compares equal to an empty one.
    for (int i = 0; i < first.size(); ++i)
        clues[i] = first[i];
    return clues;
}

// Copies the boxes into a QStringList so that one QCOMPARE covers them all, including those the
// file should not reach.
QStringList boxes(const FormState &state)
{
    return QStringList(state.txt.begin(), state.txt.end());
}

}  // namespace

// Reading the clue file into the clue boxes.
class OpenTaskTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void linesFillTheBoxesInOrder_data();
    void linesFillTheBoxesInOrder();
    void fileThatCannotBeReadChangesNoBox_data();
    void fileThatCannotBeReadChangesNoBox();
};

void OpenTaskTest::linesFillTheBoxesInOrder_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("reported");

    // Four lines reach boxes 0 to 3: three clues and the empty closing line. Box 3 becomes empty,
    // and box 4 onwards must still hold старый 4 and so on.
    QTest::newRow("three clues: the closing line empties the next box, later boxes keep their text")
        << clueLines({"\xca\xee\xf2", "\xca\xe8\xf2", "\xd1\xee\xed", ""})
        << cluesAfter({QStringLiteral("Кот"), QStringLiteral("Кит"), QStringLiteral("Сон"), QString()}) << false;
    QTest::newRow("an empty line empties its box")
        << clueLines({"A", "", "C", ""}) << cluesAfter({QStringLiteral("A"), QString(), QStringLiteral("C"), QString()})
        << false;
    // The file is only "\r\n", which counts as one empty line rather than as no line.
    QTest::newRow("a file of one line end empties box 0") << clueLines({""}) << cluesAfter({QString()}) << false;
    QTest::newRow("blanks only are a clue") << clueLines({"   ", ""}) << cluesAfter({QStringLiteral("   "), QString()})
                                            << false;
    // This file has 36 lines for 35 boxes; the extra one is the empty closing line, which is
    // dropped without a message.
    QTest::newRow("35 clues and the closing line fill every box") << clueLines(numberedClues(35) << "")
                                                                  << numberedTexts(35) << false;
    QTest::newRow("a 36th line with text fills every box and is reported") << clueLines(numberedClues(36) << "")
                                                                           << numberedTexts(35) << true;
    // Only one empty line is allowed past the last box; the second makes 37 lines and brings the
    // message, though the boxes are filled all the same.
    QTest::newRow("two empty lines after 35 clues are reported") << clueLines(numberedClues(35) << "" << "")
                                                                 << numberedTexts(35) << true;
    QTest::newRow("36 lines without a closing line are reported")
        << clueLines(numberedClues(36)) << numberedTexts(35) << true;
}

void OpenTaskTest::linesFillTheBoxesInOrder()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, expected);
    QFETCH(bool, reported);
    TempDataFolder puzzle;
    puzzle.writeClueFile(file);
    FormState state;
    // Old texts go in first, because a box left alone could not be told from an emptied one if all
    // started empty.
    for (int i = 0; i < kClueCount; ++i)
        state.txt[i] = oldClues()[i];
    FakeDialogs dialogs;

    solve::OpenTask(state, dialogs, storage::readClues(puzzle.folder().clueFilePath()));

    QCOMPARE(boxes(state), expected);
    // QCOMPARE leaves the function on a mismatch, so messages[0] below is read only when there is
    // a message.
    QCOMPARE(dialogs.messages.size(), reported ? 1 : 0);
    if (reported) {
        QCOMPARE(dialogs.messages[0].text, QStringLiteral("Системная ошибка"));
        QCOMPARE(dialogs.messages[0].title, QStringLiteral("Кроссворд"));
    }
}

void OpenTaskTest::fileThatCannotBeReadChangesNoBox_data()
{
    // The word selects the setup in the test body. "missing" has no branch there: nothing is
    // written, so the path leads to no file.
    QTest::addColumn<QString>("damage");
    QTest::newRow("missing file") << QStringLiteral("missing");
    QTest::newRow("a folder in place of the file") << QStringLiteral("folder");
    QTest::newRow("bytes that are no Windows-1251 text") << QStringLiteral("undecodable");
}

void OpenTaskTest::fileThatCannotBeReadChangesNoBox()
{
    QFETCH(QString, damage);
    TempDataFolder puzzle;
    // Makes a directory at the very path of the clue file, so the path exists but cannot be read
    // as a file.
    if (damage == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(puzzle.folder().clueFilePath()));
    if (damage == QLatin1String("undecodable"))
        puzzle.writeClueFile("A\r\n\x98\r\n\r\n");  // 0x98 has no character in Windows-1251
    FormState state;
    for (int i = 0; i < kClueCount; ++i)
        state.txt[i] = oldClues()[i];
    FakeDialogs dialogs;

    solve::OpenTask(state, dialogs, storage::readClues(puzzle.folder().clueFilePath()));

    // In the undecodable case the first line, A, is valid by itself. Box 0 must still keep старый
    // 0, so a file that fails partway may not be applied in part.
    QCOMPARE(boxes(state), oldClues());
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages[0].text, QStringLiteral("Системная ошибка"));
    QCOMPARE(dialogs.messages[0].title, QStringLiteral("Кроссворд"));
}

QTEST_GUILESS_MAIN(OpenTaskTest)
#include "tst_opentask.moc"
