// SPDX-License-Identifier: GPL-3.0-or-later
#include "ApplicationSetUp.h"
#include "GridInput.h"
#include "StartedWindow.h"
#include "support/TempDataFolder.h"

#include <QLabel>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace krossvord;
using namespace krossvord::test;

namespace {

constexpr int kPaletteK = 9;   // К
constexpr int kPaletteO = 13;  // О
constexpr int kPaletteT = 17;  // Т

QImage picture(QWidget *widget)
{
    return widget->grab().toImage();
}

// The window as it is, and as it would be with no keyboard cursor at all.
struct WindowPictures {
    QImage seen;
    QImage withoutCursor;
};

WindowPictures windowPictures(StartedWindow &started)
{
    TestingFrmMain &window = started.window();
    WindowPictures pictures{picture(&window), {}};
    const GridCursor cursor = window.state().cursor;
    window.state().cursor = {};
    window.showState();
    pictures.withoutCursor = picture(&window);
    window.state().cursor = cursor;
    window.showState();
    return pictures;
}

}  // namespace

// A user who works with the mouse alone sees the window the layout describes: nothing the
// keyboard adds leaves a mark on it.
class MouseOnlyTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void theChosenPaletteLetterLooksLikeEveryOtherButton_data();
    void theChosenPaletteLetterLooksLikeEveryOtherButton();
    void aPressedCellLooksLikeOneNeverPressed();
    void aMouseOnlyStoryShowsNoKeyboardCursor();
    void aFocusedButtonKeepsTheFaceOfAPlainButton_data();
    void aFocusedButtonKeepsTheFaceOfAPlainButton();
};

void MouseOnlyTest::initTestCase()
{
    setUpApplicationAsMainDoes();
}

void MouseOnlyTest::cleanup()
{
    QCOMPARE(ModalDialogAnswerer::takeUnexpected(), QStringList());
}

void MouseOnlyTest::theChosenPaletteLetterLooksLikeEveryOtherButton_data()
{
    QTest::addColumn<bool>("guessMode");
    QTest::newRow("composer mode") << false;
    QTest::newRow("guess mode") << true;
}

void MouseOnlyTest::theChosenPaletteLetterLooksLikeEveryOtherButton()
{
    QFETCH(bool, guessMode);
    TempDataFolder folder;
    StartedWindow started(folder.path());
    if (guessMode)
        started.click(QStringLiteral("chb"));
    auto *letter = started.control<QPushButton>("cmd", kPaletteK);
    const QImage before = picture(letter);

    QTest::mouseClick(letter, Qt::LeftButton);
    QCOMPARE(started.window().state().intLetter, qint16(kPaletteK));
    // The focus leaves the button for a clue box (in guess mode it comes back to cmd(0)).
    QTest::mouseClick(started.control<QLineEdit>("txt", 0), Qt::LeftButton);
    QVERIFY(focusName() != letter->objectName());
    QCOMPARE(picture(letter), before);
}

void MouseOnlyTest::aPressedCellLooksLikeOneNeverPressed()
{
    TempDataFolder folder;
    StartedWindow started(folder.path());
    started.window().state().Label1[100].caption = QStringLiteral("К");
    started.window().showState();

    writeWithMouse(started, kPaletteK, {112});
    QCOMPARE(picture(started.control<QLabel>("Label1", 112)), picture(started.control<QLabel>("Label1", 100)));
}

// Letters by the mouse, Save, Open, a clue box clicked and guess mode: at every step the window
// is the one it would be without the keyboard's cursor.
void MouseOnlyTest::aMouseOnlyStoryShowsNoKeyboardCursor()
{
    TempDataFolder folder;
    StartedWindow started(folder.path());
    const auto looksAsWithoutCursor = [&started](const char *step) {
        const WindowPictures pictures = windowPictures(started);
        if (pictures.seen != pictures.withoutCursor)
            qWarning("the cursor shows after: %s", step);
        return pictures.seen == pictures.withoutCursor;
    };

    writeWithMouse(started, kPaletteK, {112, 114});
    writeWithMouse(started, kPaletteO, {113, 128});
    writeWithMouse(started, kPaletteT, {143});
    pressCell(started, 114, Qt::RightButton);
    QVERIFY(looksAsWithoutCursor("cells pressed"));
    started.click(QStringLiteral("Command1"));
    QVERIFY(looksAsWithoutCursor("Save"));
    started.click(QStringLiteral("cmdOpenDB"));
    QVERIFY(looksAsWithoutCursor("Open"));
    QTest::mouseClick(started.control<QLineEdit>("txt", 2), Qt::LeftButton);
    QVERIFY(looksAsWithoutCursor("a clue box clicked"));
    started.click(QStringLiteral("chb"));
    pressCell(started, 113);
    QVERIFY(looksAsWithoutCursor("a cell pressed in guess mode"));
    QVERIFY(started.answerer().takeSeen().size() == 1);  // the authorship notice alone
}

void MouseOnlyTest::aFocusedButtonKeepsTheFaceOfAPlainButton_data()
{
    QTest::addColumn<QString>("button");
    for (const char *name : {"cmd(0)", "cmd(9)", "cmdStart", "Command1", "cmdOpenDB", "cmdExit", "cmdTest"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// A button drawn as a default button would take a tinted face while it has the focus.
void MouseOnlyTest::aFocusedButtonKeepsTheFaceOfAPlainButton()
{
    QFETCH(QString, button);
    TempDataFolder folder;
    StartedWindow started(folder.path());
    auto *control = started.control<QPushButton>(button);
    started.control<QWidget>(QStringLiteral("chb"))->setFocus(Qt::TabFocusReason);
    const QImage plain = picture(control);

    control->setFocus(Qt::TabFocusReason);
    QCOMPARE(focusName(), button);
    const QImage focused = picture(control);
    const QPoint face(plain.width() / 2, 3);  // above the caption, inside the frame
    QCOMPARE(focused.pixelColor(face), plain.pixelColor(face));
}

QTEST_MAIN(MouseOnlyTest)
#include "tst_mouseonly.moc"
