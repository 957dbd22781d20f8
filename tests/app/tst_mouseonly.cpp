#include "ApplicationSetUp.h"
#include "StartedWindow.h"
#include "TempDataFolder.h"

#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace krossvord;
using namespace krossvord::test;

namespace {

constexpr int kPaletteK = 9;  // К

QImage picture(QWidget *widget)
{
    return widget->grab().toImage();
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

QTEST_MAIN(MouseOnlyTest)
#include "tst_mouseonly.moc"
