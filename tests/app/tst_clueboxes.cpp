// SPDX-License-Identifier: GPL-3.0-or-later
#include "ApplicationSetUp.h"
#include "KeyboardInput.h"
#include "StartedWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>

using namespace krossvord;
using test::StartedWindow;
using test::focusName;

namespace {

// Every way a user can change the text of a clue box.
enum class ClueRoute {
    MenuPaste,
    MenuSelectAllThenDelete,
    MenuUndo,
    MiddleButtonPaste,
    Drop,
    CtrlV,
    CtrlZ,
    Backspace,
    Typing,
};

const QString kClue = QStringLiteral("Кошка");
const QString kClipboard = QStringLiteral("Вставка");
const QString kSelection = QStringLiteral("Выделение");
const QString kDropped = QStringLiteral("Перенос");
constexpr int kBox = 3;

void closePopups()
{
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
}

// A right press on the box opens Qt's own line-edit menu, and the entry is clicked as a user
// would. A disabled entry does nothing; one that is not there cannot be chosen. The entry is
// named by Qt's own text, shown in the language of Qt's translation.
void chooseFromContextMenu(StartedWindow &started, QLineEdit *box, const char *qtEntry)
{
    const QString entry = QCoreApplication::translate("QLineEdit", qtEntry).remove(u'&');
    const QPoint inBox = box->geometry().center();
    started.clickAt(inBox, Qt::RightButton);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QAction *chosen = nullptr;
    for (QAction *action : menu->actions()) {
        if (action->text().section(u'\t', 0, 0).remove(u'&') == entry)
            chosen = action;
    }
    if (chosen)
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
    closePopups();
}

// Text dragged from another program and let go over the box: the drop comes only when the box
// accepts the drag, as the window system does it.
void dropText(QLineEdit *box, const QString &text)
{
    QMimeData mime;
    mime.setText(text);
    const QPoint at = box->rect().center();
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(at, actions, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
    if (!enter.isAccepted())
        return;
    QDragMoveEvent move(at, actions, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &move);
    if (!move.isAccepted())
        return;
    QDropEvent drop(at, actions, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &drop);
}

void takeRoute(StartedWindow &started, QLineEdit *box, ClueRoute route)
{
    const QPoint inBox = box->geometry().center();
    switch (route) {
    case ClueRoute::MenuPaste:
        return chooseFromContextMenu(started, box, "&Paste");
    case ClueRoute::MenuSelectAllThenDelete:
        chooseFromContextMenu(started, box, "Select All");
        return chooseFromContextMenu(started, box, "Delete");
    case ClueRoute::MenuUndo:
        return chooseFromContextMenu(started, box, "&Undo");
    case ClueRoute::MiddleButtonPaste:
        return started.clickAt(inBox, Qt::MiddleButton);
    case ClueRoute::Drop:
        return dropText(box, kDropped);
    // Keys go to the box itself: in guess mode it never holds the focus, but the window must not
    // rely on that alone.
    case ClueRoute::CtrlV:
        return QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    case ClueRoute::CtrlZ:
        return QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    case ClueRoute::Backspace:
        return QTest::keyClick(box, Qt::Key_Backspace);
    case ClueRoute::Typing:
        return test::typeText(box, QStringLiteral("Ж"));
    }
}

}  // namespace

Q_DECLARE_METATYPE(ClueRoute)

// The clue boxes in guess mode: read, never edited, whatever the user tries.
class ClueBoxesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void everyEditingRouteChangesAClueOnlyInComposerMode_data();
    void everyEditingRouteChangesAClueOnlyInComposerMode();

private:
    QTemporaryDir dataFolder_;
};

void ClueBoxesTest::initTestCase()
{
    QVERIFY(dataFolder_.isValid());
    test::setUpApplicationAsMainDoes();
}

void ClueBoxesTest::cleanup()
{
    closePopups();
    // Every dialog that came was scripted.
    QCOMPARE(test::ModalDialogAnswerer::takeUnexpected(), QStringList());
}

void ClueBoxesTest::everyEditingRouteChangesAClueOnlyInComposerMode_data()
{
    QTest::addColumn<ClueRoute>("route");
    QTest::addColumn<bool>("guessMode");
    QTest::addColumn<QString>("text");  // of the box afterwards; the composer typed kClue into it

    const struct {
        const char *name;
        ClueRoute route;
        QString composerText;
    } routes[] = {
        {"context menu Paste", ClueRoute::MenuPaste, kClue + kClipboard},
        {"context menu Select All, then Delete", ClueRoute::MenuSelectAllThenDelete, QString()},
        {"context menu Undo", ClueRoute::MenuUndo, QString()},
        {"middle button pastes the selection", ClueRoute::MiddleButtonPaste, kClue + kSelection},
        {"drag and drop", ClueRoute::Drop, kClue + kDropped},
        {"Ctrl+V", ClueRoute::CtrlV, kClue + kClipboard},
        {"Ctrl+Z", ClueRoute::CtrlZ, QString()},
        {"Backspace", ClueRoute::Backspace, kClue.chopped(1)},
        {"typing", ClueRoute::Typing, kClue + QStringLiteral("Ж")},
    };
    for (const auto &route : routes) {
        QTest::addRow("%s, guess mode", route.name) << route.route << true << kClue;
        QTest::addRow("%s, composer mode", route.name) << route.route << false << route.composerText;
    }
}

void ClueBoxesTest::everyEditingRouteChangesAClueOnlyInComposerMode()
{
    QFETCH(ClueRoute, route);
    QFETCH(bool, guessMode);
    QFETCH(QString, text);

    QClipboard *clipboard = QApplication::clipboard();
    if (route == ClueRoute::MiddleButtonPaste && !clipboard->supportsSelection())
        QSKIP("This platform has no selection to paste with the middle button (run on X11 to try it)");
    clipboard->setText(kClipboard);
    if (clipboard->supportsSelection())
        clipboard->setText(kSelection, QClipboard::Selection);

    StartedWindow started(dataFolder_.path());
    const FormState &state = started.window().state();
    auto *box = started.control<QLineEdit>("txt", kBox);
    const QPoint inBox = box->geometry().center();
    started.clickAt(inBox, Qt::LeftButton);
    test::typeText(box, kClue);
    QCOMPARE(state.txt[kBox], kClue);
    if (guessMode) {
        QTest::mouseClick(started.control<QCheckBox>(QStringLiteral("chb")), Qt::LeftButton);
        QCOMPARE(state.chb, qint16(1));
    }

    takeRoute(started, box, route);

    QCOMPARE(box->text(), text);
    for (int i = 0; i < kClueCount; ++i) {
        QCOMPARE(state.txt[i], started.control<QLineEdit>("txt", i)->text());
        if (i != kBox)
            QVERIFY(state.txt[i].isEmpty());
    }
    if (guessMode)
        QVERIFY2(!focusName().startsWith(QStringLiteral("txt(")), qPrintable(focusName()));
}

QTEST_MAIN(ClueBoxesTest)
#include "tst_clueboxes.moc"
