// SPDX-License-Identifier: GPL-3.0-or-later
#include "ApplicationSetUp.h"
#include "settings/ComposerPassword.h"
#include "storage/base/DataFolder.h"
#include "GridInput.h"
#include "KeyboardInput.h"
#include "StartedWindow.h"
#include "storage/WordTableSchema.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace krossvord;
using namespace krossvord::test;

namespace {

// Hashed at run time into the test's own settings file.
const QString kComposerPassword = QStringLiteral("Составитель 7");

// Palette buttons of the letters used below.
constexpr int kPaletteI = 8;   // И
constexpr int kPaletteK = 9;   // К
constexpr int kPaletteO = 13;  // О
constexpr int kPaletteT = 17;  // Т

QStringList captions(StartedWindow &started, std::initializer_list<int> cells)
{
    QStringList texts;
    for (const int cell : cells)
        texts.append(started.control<QLabel>("Label1", cell)->text());
    return texts;
}

// The one dialog that came up since the last look; an empty one when there were more or none.
SeenDialog onlyDialog(StartedWindow &started)
{
    const QList<SeenDialog> seen = started.answerer().takeSeen();
    if (seen.size() != 1)
        qWarning("expected one dialog, saw %d", int(seen.size()));
    return seen.size() == 1 ? seen.first() : SeenDialog{};
}

}  // namespace

// One whole session on the real window: compose, save, solve, check, leave guess mode.
class StoryTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void composerSavesAndSolverSolvesThePuzzle();
};

void StoryTest::initTestCase()
{
    setUpApplicationAsMainDoes();
}

void StoryTest::cleanup()
{
    // Every dialog that came was scripted.
    QCOMPARE(ModalDialogAnswerer::takeUnexpected(), QStringList());
}

void StoryTest::composerSavesAndSolverSolvesThePuzzle()
{
    QTemporaryDir dir;
    const storage::DataFolder folder{dir.path()};
    QVERIFY(!storage::createWordTable(folder.databasePath()));
    QVERIFY(!settings::ComposerPassword(folder.settingsPath()).change(kComposerPassword));
    StartedWindow started(dir.path());
    started.answerer().takeSeen();  // the authorship notice

    // Compose КОТ across and КИТ down from the top-left cell, with a clue for each.
    writeWithMouse(started, kPaletteK, {0});
    writeWithMouse(started, kPaletteO, {1});
    writeWithMouse(started, kPaletteT, {2, 30});
    writeWithMouse(started, kPaletteI, {15});
    auto *clue = started.control<QLineEdit>("txt", 0);
    QTest::mouseClick(clue, Qt::LeftButton);
    typeText(clue, QStringLiteral("Мурлыка"));
    auto *secondClue = started.control<QLineEdit>("txt", 1);
    QTest::mouseClick(secondClue, Qt::LeftButton);
    typeText(secondClue, QStringLiteral("Морской великан"));
    started.click(QStringLiteral("Command1"));
    QVERIFY(started.answerer().takeSeen().isEmpty());
    QVERIFY(started.control<QLabel>("lblNum", 0)->isVisible());
    QVERIFY(started.control<QLabel>("lblNum", 1)->isVisible());

    // Guess mode: only the puzzle's cells stay, and they are empty.
    started.click(QStringLiteral("chb"));
    QVERIFY(started.control<QCheckBox>(QStringLiteral("chb"))->isChecked());
    QVERIFY(!started.control<QLabel>("Label1", 3)->isVisible());
    QVERIFY(started.control<QLabel>("Label1", 30)->isVisible());
    QCOMPARE(captions(started, {0, 1, 2, 15, 30}), QStringList(5, QString()));
    QVERIFY(!started.control<QPushButton>(QStringLiteral("cmdStart"))->isVisible());

    // A wrong solution, then the right one.
    writeWithMouse(started, kPaletteK, {0, 30});
    writeWithMouse(started, kPaletteO, {1});
    writeWithMouse(started, kPaletteT, {2});
    writeWithMouse(started, kPaletteI, {15});
    started.answerer().pressOk();
    started.click(QStringLiteral("cmdTest"));
    SeenDialog result = onlyDialog(started);
    QCOMPARE(result.text, QStringLiteral("Кроссворд отгадан неправильно"));
    QCOMPARE(result.title, QStringLiteral("Ошибка"));

    writeWithMouse(started, kPaletteT, {30});
    started.answerer().pressOk();
    started.click(QStringLiteral("cmdTest"));
    result = onlyDialog(started);
    QCOMPARE(result.text, QStringLiteral("Кроссворд отгадан правильно"));
    QCOMPARE(result.title, QStringLiteral("Поздравления!!!"));
    QVERIFY(!result.hasIcon);

    // Leaving guess mode: a wrong password keeps it and empties the entries.
    started.answerer().typeAndPressOk(QStringLiteral("Составитель 8"));
    started.answerer().pressOk();
    started.click(QStringLiteral("chb"));
    const QList<SeenDialog> refused = started.answerer().takeSeen();
    QCOMPARE(refused.size(), 2);
    QCOMPARE(refused[0].title, QStringLiteral("Защита"));
    QCOMPARE(refused[0].text, QStringLiteral("Введите пароль составителя"));
    QCOMPARE(refused[0].prefilled, QStringLiteral("Пароль"));
    QVERIFY(refused[0].masked);
    QCOMPARE(refused[1].text, QStringLiteral("Пароль неправильный"));
    QCOMPARE(refused[1].title, QStringLiteral("Ошибка ввода"));
    QVERIFY(started.control<QCheckBox>(QStringLiteral("chb"))->isChecked());
    QCOMPARE(captions(started, {0, 1, 2, 15, 30}), QStringList(5, QString()));
    QVERIFY(!started.control<QLabel>("Label1", 3)->isVisible());

    // The right password brings the composer's puzzle back.
    started.answerer().typeAndPressOk(kComposerPassword);
    started.click(QStringLiteral("chb"));
    QCOMPARE(onlyDialog(started).title, QStringLiteral("Защита"));
    QVERIFY(!started.control<QCheckBox>(QStringLiteral("chb"))->isChecked());
    QCOMPARE(captions(started, {0, 1, 2, 15, 30}),
             (QStringList{QStringLiteral("К"), QStringLiteral("О"), QStringLiteral("Т"), QStringLiteral("И"),
                          QStringLiteral("Т")}));
    QVERIFY(started.control<QLabel>("Label1", 3)->isVisible());
    QVERIFY(started.control<QPushButton>(QStringLiteral("cmdStart"))->isVisible());
    QVERIFY(started.control<QLabel>("lblNum", 1)->isVisible());
    QCOMPARE(started.control<QLineEdit>("txt", 0)->text(), QStringLiteral("Мурлыка"));
    QCOMPARE(started.control<QLineEdit>("txt", 1)->text(), QStringLiteral("Морской великан"));
    QCOMPARE(started.answerer().unusedAnswers(), 0);
}

QTEST_MAIN(StoryTest)
#include "tst_story.moc"
