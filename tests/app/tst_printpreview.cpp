// SPDX-License-Identifier: GPL-3.0-or-later
#include "ApplicationSetUp.h"
#include "KeyboardInput.h"
#include "SheetFixtures.h"
#include "StartedWindow.h"
#include "storage/ClueFile.h"
#include "support/FileSizeLimit.h"
#include "support/FileState.h"
#include "support/TempDataFolder.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

using namespace krossvord;
using test::StartedWindow;

namespace {

// Smaller than any sheet: a PDF of it cannot be written whole.
constexpr qint64 kFileSizeLimit = 32;

// Both tests that expect this question compare the dialog's text with the whole string, so a
// change of wording in the application has to be repeated here.
const QString kDiffers = QStringLiteral("Буквы или вопросы на экране отличаются от записанного кроссворда, а "
                                        "печатается записанный. Записать кроссворд с экрана перед печатью?");

// The small puzzle stored and opened in a started window, the dialogs seen so far forgotten.
struct OpenedSmallPuzzle {
    // The window has already started when the body runs, so it starts before the puzzle is stored;
    // the click on Open then puts the stored puzzle on the screen.
    OpenedSmallPuzzle()
    {
        test::storeThroughSave(data.folder(), test::smallPuzzleRecords(), test::smallPuzzleClues());
        started.click(QStringLiteral("cmdOpenDB"));
        // Drops what Open showed, so the tests' counts of seen dialogs start from zero at the
        // print key.
        started.answerer().takeSeen();
    }

    // Has to stay declared before the window: members are initialised in this order, the window
    // needs the folder's path, and on destruction the window goes before its folder.
    const test::TempDataFolder data;
    StartedWindow started{data.path()};
};

// What the open preview offers: the sheets to choose from (none when there is no choice) and
// the pages of the sheet shown.
struct PreviewSeen {
    bool open = false;
    QStringList sheets;
    int pages = 0;
    // Stays 0 when the preview has no choice of sheets, since it is counted after switching to the
    // second one.
    int answersPages = 0;
    QStringList qtTexts;  // Qt's own: the preview's tool bar and the print dialog it opens
};

// The texts a user reads on Qt's print dialog.
QStringList printDialogTexts(QWidget *parent)
{
    // The dialog is built but never run, so its texts can be read without another modal dialog to
    // answer. The printer is declared first because the dialog keeps a pointer to it.
    QPrinter printer;
    QPrintDialog dialog(&printer, parent);
    QStringList texts{dialog.windowTitle()};
    // The search goes through nested widgets too, and the base class takes in push buttons, radio
    // buttons and check boxes alike.
    for (const QAbstractButton *button : dialog.findChildren<QAbstractButton *>())
        texts << button->text();
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        texts << label->text();
    for (const QGroupBox *group : dialog.findChildren<QGroupBox *>())
        texts << group->title();
    return texts;
}

// Runs while the preview is open, as the look scripted by printAndLook. If another dialog is on
// top, it returns with the defaults untouched, and the caller's check of the open flag fails
// instead of a null pointer being followed here.
void lookAtPreview(PreviewSeen &seen)
{
    auto *preview = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
    if (!preview)
        return;
    seen.open = preview->objectName() == QStringLiteral("printPreview");
    auto *pages = preview->findChild<QPrintPreviewWidget *>();
    // Paints the sheet now, so the page count below belongs to pages that exist and does not
    // depend on whether the preview has painted itself yet.
    pages->updatePreview();
    seen.pages = pages->pageCount();
    for (const QAction *action : preview->findChild<QToolBar *>()->actions())
        seen.qtTexts << action->text();
    seen.qtTexts << printDialogTexts(preview);
    // With the variable set to a path, a picture of the preview is saved there for a person to
    // look at; unset or empty, nothing is written.
    if (!qEnvironmentVariableIsEmpty("KROSSVORD_PREVIEW_PICTURE"))
        preview->grab().save(qEnvironmentVariable("KROSSVORD_PREVIEW_PICTURE"));
    if (auto *choice = preview->findChild<QComboBox *>(QStringLiteral("sheetChoice"))) {
        for (int i = 0; i < choice->count(); ++i)
            seen.sheets << choice->itemText(i);
        // Comes last because it changes the sheet shown: the page count and the picture above
        // belong to the first sheet, the count below to index 1, the sheet with answers.
        choice->setCurrentIndex(1);
        seen.answersPages = pages->pageCount();
    }
}

void pressPrintKey(StartedWindow &started)
{
    // The key goes where a user's would, to the focused control, so a clue box gets the chance to
    // take it as typing. With no focus anywhere it goes to the window.
    QWidget *focused = QApplication::focusWidget();
    QTest::keyClick(focused ? focused : &started.window(), Qt::Key_P, Qt::ControlModifier);
}

// Ctrl+P, and the preview looked at and closed once the dialogs scripted before it are answered.
void printAndLook(StartedWindow &started, PreviewSeen &seen)
{
    // Answers are used in the order they are scripted, so a test that expects the question scripts
    // its answer before calling this. The look writes through a reference, so the caller's
    // variable has to live until the answer is used.
    started.answerer().lookThenPressOk([&seen] { lookAtPreview(seen); });
    pressPrintKey(started);
    QTRY_COMPARE(started.answerer().unusedAnswers(), 0);
}

}  // namespace

// Each test builds its own data folder and window, so a puzzle saved by one cannot reach the next.
class PrintPreviewTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void composerModeOffersTheBlankAndTheAnswersSheet();
    void guessModeOffersTheBlankSheetAloneWithoutAsking();
    void aChangedClueIsNamedAndSavedOnYesAndTheBoxKeepsItsText();
    void qtsOwnPreviewAndPrintDialogSpeakRussian();
    void enterAfterCtrlPLeavesTheStoredPuzzleAsItIs_data();
    void enterAfterCtrlPLeavesTheStoredPuzzleAsItIs();
    void printToAFileReplacesTheFileOnlyWithTheWholeSheet_data();
    void printToAFileReplacesTheFileOnlyWithTheWholeSheet();
};

void PrintPreviewTest::initTestCase()
{
    test::setUpApplicationAsMainDoes();
}

// Runs after every test and every data row, and fails the one that raised a dialog no answer was
// scripted for, naming the dialog.
void PrintPreviewTest::cleanup()
{
    const QStringList unexpected = test::ModalDialogAnswerer::takeUnexpected();
    QVERIFY2(unexpected.isEmpty(), qPrintable(QStringLiteral("not scripted: ") + unexpected.join(QStringLiteral("; "))));
}

void PrintPreviewTest::composerModeOffersTheBlankAndTheAnswersSheet()
{
    OpenedSmallPuzzle opened;
    StartedWindow &started = opened.started;

    PreviewSeen seen;
    printAndLook(started, seen);
    QVERIFY(seen.open);
    QCOMPARE(seen.sheets, (QStringList{QStringLiteral("Лист без ответов"), QStringLiteral("Лист с ответами")}));
    QCOMPARE(seen.pages, 1);
    QCOMPARE(seen.answersPages, 1);
    QCOMPARE(started.answerer().seen().size(), 1);  // no question: the screen is the stored puzzle
}

void PrintPreviewTest::guessModeOffersTheBlankSheetAloneWithoutAsking()
{
    OpenedSmallPuzzle opened;
    StartedWindow &started = opened.started;
    QTest::mouseClick(started.control<QCheckBox>(QStringLiteral("chb")), Qt::LeftButton);
    // Confirms the mode before printing; a click that missed would otherwise print in composer
    // mode and fail later with a less clear message.
    QVERIFY(started.control<QCheckBox>(QStringLiteral("chb"))->isChecked());

    PreviewSeen seen;
    printAndLook(started, seen);
    QVERIFY(seen.open);
    QVERIFY(seen.sheets.isEmpty());
    QCOMPARE(seen.pages, 1);
    QCOMPARE(started.answerer().seen().size(), 1);
}

void PrintPreviewTest::aChangedClueIsNamedAndSavedOnYesAndTheBoxKeepsItsText()
{
    OpenedSmallPuzzle opened;
    StartedWindow &started = opened.started;
    auto *box = started.control<QLineEdit>("txt", 1);
    QTest::mouseClick(box, Qt::LeftButton);
    box->setFocus();
    test::typeText(box, QStringLiteral("Стрельбище"));
    // A precondition for the check further down: the print key reaches the box only while the box
    // has the focus.
    QCOMPARE(QApplication::focusWidget(), box);

    PreviewSeen seen;
    // Scripted before printAndLook adds its look, so «Да» goes to the question and the look to the
    // preview, giving dialogs 0 and 1 below.
    started.answerer().pressButtonCaptioned(QStringLiteral("Да"));
    printAndLook(started, seen);

    const QList<test::SeenDialog> dialogs = started.answerer().seen();
    QCOMPARE(dialogs.size(), 2);
    QCOMPARE(dialogs[0].text, kDiffers);
    QCOMPARE(dialogs[0].title, QStringLiteral("Печать"));
    QCOMPARE(dialogs[0].buttons, (QStringList{QStringLiteral("Да"), QStringLiteral("Нет")}));
    QVERIFY(!dialogs[0].hasIcon);
    QVERIFY(seen.open);
    QCOMPARE(box->text(), QStringLiteral("Стрельбище"));  // Ctrl+P typed nothing into the box
    const std::optional<std::vector<QString>> stored =
        storage::decodeClueFile(storage::readClueFile(opened.data.folder().clueFilePath()).value());
    // An undecodable file gives no value and a short one has no entry 1; either stops the test
    // here, before the index is used.
    QVERIFY(stored && stored->size() > 1);
    QCOMPARE((*stored)[1], QStringLiteral("Стрельбище"));
}

void PrintPreviewTest::qtsOwnPreviewAndPrintDialogSpeakRussian()
{
    OpenedSmallPuzzle opened;
    StartedWindow &started = opened.started;
    PreviewSeen seen;
    printAndLook(started, seen);

    // Also guards the next check, which an empty list of texts would pass.
    QVERIFY(seen.qtTexts.contains(QStringLiteral("Печать")));
    // A single Latin letter in any text counts as untranslated; digits, signs and the & of a
    // shortcut do not.
    const QStringList english = seen.qtTexts.filter(QRegularExpression(QStringLiteral("[A-Za-z]")));
    QVERIFY2(english.isEmpty(), qPrintable(english.join(QStringLiteral(" | "))));
}

// The question is expected in the last row alone, where the puzzle is opened and a clue is typed;
// either one without the other goes straight to the preview.
void PrintPreviewTest::enterAfterCtrlPLeavesTheStoredPuzzleAsItIs_data()
{
    QTest::addColumn<bool>("opened");
    QTest::addColumn<bool>("clueTyped");
    QTest::addColumn<bool>("asked");  // whether the question comes before the preview
    QTest::newRow("a freshly started window") << false << false << false;
    QTest::newRow("a clue typed, no word on the grid") << false << true << false;
    QTest::newRow("opened, not changed") << true << false << false;
    QTest::newRow("opened, a clue typed") << true << true << true;
}

// Enter answers whatever comes first: the question's default is «Нет», and only a screen the
// composer changed, with a word on it, is offered for saving at all.
void PrintPreviewTest::enterAfterCtrlPLeavesTheStoredPuzzleAsItIs()
{
    QFETCH(bool, opened);
    QFETCH(bool, clueTyped);
    QFETCH(bool, asked);
    const test::TempDataFolder data;
    test::storeThroughSave(data.folder(), test::smallPuzzleRecords(), test::smallPuzzleClues());
    // Taken before the window starts, so a write at any later point, start and Open included,
    // shows up in the comparison.
    const test::FolderFiles stored = data.files();
    StartedWindow started(data.path());
    if (opened)
        started.click(QStringLiteral("cmdOpenDB"));
    if (clueTyped) {
        auto *box = started.control<QLineEdit>("txt", 1);
        QTest::mouseClick(box, Qt::LeftButton);
        test::typeText(box, QStringLiteral("Тир"));
    }
    started.answerer().takeSeen();

    // With the question, the first Enter answers it and the second goes to the preview; without
    // it, the preview gets the first Enter already. Closing from the title bar ends a preview that
    // Enter left open.
    started.answerer().pressEnter();
    started.answerer().pressEnter();
    started.answerer().closeFromTitleBar();
    pressPrintKey(started);
    // Waits for the dialogs to be gone, not for all three answers to be used, so an Enter that
    // closes the preview early is no failure here.
    QTRY_VERIFY(!QApplication::activeModalWidget());

    QVERIFY2(data.files() == stored, "the stored puzzle changed");
    QStringList kinds;
    for (const test::SeenDialog &dialog : started.answerer().seen())
        kinds << (dialog.text == kDiffers ? QStringLiteral("question") : dialog.kind);
    // The preview can be listed once for each answer it got. Removing repeats keeps the first of
    // each kind, so the order is still compared: a question that came after the preview would
    // fail.
    kinds.removeDuplicates();
    QStringList expected{QStringLiteral("QPrintPreviewDialog")};
    if (asked)
        expected.prepend(QStringLiteral("question"));
    QCOMPARE(kinds, expected);
}

void PrintPreviewTest::printToAFileReplacesTheFileOnlyWithTheWholeSheet_data()
{
    QTest::addColumn<bool>("diskFull");
    QTest::newRow("room on the disk") << false;
    QTest::newRow("full disk") << true;
}

// Where no printer is set up, the preview's «Печать» asks for a PDF file, and a file of that name
// is there already.
void PrintPreviewTest::printToAFileReplacesTheFileOnlyWithTheWholeSheet()
{
    QFETCH(bool, diskFull);
    if (QPrinter().outputFormat() != QPrinter::PdfFormat)
        QSKIP("a printer is set up here: the preview prints to it, not to a file");
    OpenedSmallPuzzle opened;
    StartedWindow &started = opened.started;
    const QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("лист.pdf"));
    // Does not begin like a PDF, so the last check can tell a new sheet from the old contents.
    const QByteArray earlier = QByteArrayLiteral("the sheet printed before\n");
    QVERIFY(test::writeFile(path, earlier));

    started.answerer().pressToolButtonCaptioned(QStringLiteral("Печать"));
    started.answerer().chooseFile(path);
    // This is the button of the print dialog's own question, whose caption carries a shortcut
    // mark, unlike the plain «Да» of the application's question.
    started.answerer().pressButtonCaptioned(QStringLiteral("&Да"));
    if (diskFull)
        started.answerer().pressOk();
    {
        // The limit lives for this block alone: the earlier file is written before it starts, and
        // the results are read after it is lifted.
        const std::optional<test::FileSizeLimit> limit =
            diskFull ? std::make_optional<test::FileSizeLimit>(kFileSizeLimit) : std::nullopt;
        pressPrintKey(started);
        QTRY_COMPARE(started.answerer().unusedAnswers(), 0);
        // Keeps the limit in force until the last dialog has closed, so no write made while a
        // dialog is open escapes it.
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }

    // The preview, the print dialog, its question whether to replace the file, and what went wrong.
    const QList<test::SeenDialog> seen = started.answerer().seen();
    QCOMPARE(seen.size(), diskFull ? 4 : 3);
    // Hidden files are listed too, so a partly written temporary file left beside the sheet fails
    // the test in both rows.
    QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("лист.pdf")});
    if (diskFull) {
        QCOMPARE(test::fileState(path), earlier);
        QCOMPARE(seen.back().text, QStringLiteral("Не удалось записать файл %1: файл больше, чем система разрешает записать. "
                                                  "Файл не записан и не изменён.")
                                       .arg(test::nativePath(path)));
    } else {
        QVERIFY(test::fileState(path).startsWith("%PDF-"));
    }
}

QTEST_MAIN(PrintPreviewTest)
#include "tst_printpreview.moc"
