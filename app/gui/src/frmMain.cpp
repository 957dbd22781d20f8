// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/frmMain.h"

#include "CheckBoxAccessible.h"
#include "ClueBox.h"
#include "GridCellAccessible.h"
#include "GridKeyFilter.h"
#include "ListFileDialog.h"
#include "MousePressFilter.h"
#include "PrintPreview.h"
#include "SuggestionPopup.h"
#include "WindowAccessible.h"
#include "compose/ComposerDictionary.h"
#include "compose/SaveCommand.h"
#include "compose/ScreenLayout.h"
#include "compose/WordSuggestions.h"
#include "gui/AccessibleNames.h"
#include "gui/Fonts.h"
#include "gui/GridCellLabel.h"
#include "gui/Pixels.h"
#include "settings/WordSettings.h"
#include "solve/GuessMode.h"
#include "solve/OpenCommand.h"
#include "state/AppMessages.h"
#include "state/GridEditing.h"
#include "state/GridTyping.h"
#include "state/PuzzleEdits.h"
#include "state/StartUp.h"
#include "state/WindowGeometry.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>

#include <memory>
#include <utility>

namespace krossvord::gui {

namespace {

// Builds the main window and keeps its controls in step with `state_`. Handlers change the state
// inside `handle`, which then calls `showState`; that compares the state with `shown_`, the record
// of what was last put on the labels, and with some controls directly, and updates what differs.
// Grid keys take a shorter way through `runKeyCommand` and `typeOnGrid`, which can refresh just
// the cells the cursor left and reached. The screen reader is led to the cursor's cell by
// `speakCursorCell`, apart from the keyboard focus; `toldDirection_` and `tellDirection_` decide
// whether the direction is told again.
void place(QWidget *widget, const geometry::Geometry &geometry)
{
    widget->setGeometry(pixelRect(geometry.left, geometry.top, geometry.width, geometry.height));
}

QRect markerRect(const MarkerState &marker)
{
    return pixelRect(marker.left, marker.top, marker.width(), kMarkerHeight);
}

QRect clueNumberRect(int index, const QString &caption)
{
    // The clue numbers size themselves like the markers, growing to the right.
    return pixelRect(geometry::kClueNumberLeft, geometry::clueTop(index), captionWidth(caption), kMarkerHeight);
}

layout::FillRules fillRulesOf(const settings::WordSettings &settings)
{
    return layout::fillRules(settings.fillTwoLetters, settings.fillMinScore, settings.yoApart);
}

}  // namespace

// Array `lblNum` with index 3 gives the object name `lblNum(3)`.
QString frmMain::controlName(const char *array, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index);
}

// Members are initialized in the order of their declaration, whatever the order written here.
// `folder_` must therefore be declared before `words_`, `clueSources_`, `yoMatching_` and
// `fillRules_`, which read it.
frmMain::frmMain(QtDialogs &dialogs, storage::DataFolder folder, QWidget *parent)
    : QWidget(parent), dialogs_(dialogs), folder_(std::move(folder)), words_(words::WordFiles{folder_.path}),
      clueSources_(folder_, folder_, [this] { return compose::composerDictionary(words_, dialogs_); }),
      yoMatching_(settings::readWordSettings(folder_.settingsPath()).yoApart ? words::YoMatching::Apart
                                                                             : words::YoMatching::Same),
      fillRules_(fillRulesOf(settings::readWordSettings(folder_.settingsPath())))
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(message::kProgramTitle);
    setFixedSize(toPixels(geometry::kClientWidth), toPixels(geometry::kClientHeight));
    setFont(standardFont());
    setBackgroundRole(QPalette::Button);

    // Installed before the controls are built: Qt keeps the accessible interface it first makes
    // for an object, so a factory that comes later can be too late.
    installWindowAccessibility();
    installGridCellAccessibility();
    installCheckBoxAccessibility();
    // Qt's Tab order follows the order of creation. These calls and the lines inside them thus set
    // it: palette, `cmdStart`, `Command1`, `cmdOpenDB`, clue boxes, `cmdExit`, `chb`, `cmdTest`.
    // Moving a line moves its control in that order.
    buildLabels();
    buildPaletteAndCommands();
    buildClueBoxesAndLastRow();
    connectEvents();
    watchKeys();
    watchMousePresses();
    watchFocus();
    watchWordLoading();
    // A handler may change the state and open a box before `handle` gets to its own `showState`;
    // this shows the change behind the box. It is set ahead of `formLoad`, which is handed the
    // dialogs too.
    dialogs_.setBeforeOpening([this] { showState(); });

    formLoad(state_, dialogs_);
    // `shown_` is still empty here, so this first pass sets every marker, clue number and cell.
    showState();
    controls_.cmd[0]->setFocus();
}

frmMain::~frmMain()
{
    // `dialogs_` is only a reference and may outlive the window; the stored lambda would then call
    // into a destroyed object.
    dialogs_.setBeforeOpening({});
    // The controls going away move the focus: the window that watched it is gone by then.
    disconnect(focusWatch_);
}

void frmMain::buildLabels()
{
    for (int i = 0; i < kCellCount; ++i) {
        auto *cell = GridCellLabel::atCell(i, this);
        cell->setObjectName(controlName("Label1", i));
        controls_.Label1[i] = cell;
    }

    QPalette markerPalette = palette();
    markerPalette.setColor(QPalette::WindowText, QColor(255, 0, 0));
    markerPalette.setColor(QPalette::Window, QColor(255, 255, 255));
    // Made after the cells, so that Qt stacks the markers above them.
    for (int i = 0; i < kMarkerCount; ++i) {
        auto *marker = new QLabel(this);
        marker->setObjectName(controlName("lblNum", i));
        marker->setFont(numberFont());
        marker->setPalette(markerPalette);
        // Without a role of its own a child contrasts with the window's button-face role.
        marker->setForegroundRole(QPalette::WindowText);
        // Only the digits show over the cell, and a press on them edits the cell beneath.
        marker->setAutoFillBackground(false);
        marker->setAttribute(Qt::WA_TransparentForMouseEvents);
        controls_.lblNum[i] = marker;
    }

    for (int i = 0; i < kClueCount; ++i) {
        auto *number = new QLabel(this);
        number->setObjectName(controlName("lblTask", i));
        number->setFont(numberFont());
        number->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        number->setBackgroundRole(QPalette::Button);
        number->setForegroundRole(QPalette::ButtonText);
        number->setAutoFillBackground(true);
        controls_.lblTask[i] = number;
    }
}

void frmMain::buildPaletteAndCommands()
{
    auto *frame = new QFrame(this);
    frame->setObjectName(QString::fromUtf16(geometry::kFrame1.name));
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setAccessibleName(paletteFrameAccessibleName());
    place(frame, geometry::kFrame1.geometry);
    controls_.Frame1 = frame;

    for (int i = 0; i < kPaletteSize; ++i) {
        const QString letter = geometry::paletteCaption(i);
        auto *button = new QPushButton(letter, this);
        button->setObjectName(controlName("cmd", i));
        button->setAccessibleName(paletteAccessibleName(letter));
        button->setGeometry(pixelRect(geometry::kPalette[i].left, geometry::kPalette[i].top,
                                      geometry::kPaletteButtonSize, geometry::kPaletteButtonSize));
        controls_.cmd[i] = button;
    }

    controls_.cmdStart = addButton(geometry::kCmdStart);
    controls_.Command1 = addButton(geometry::kCommand1);
    controls_.cmdOpenDB = addButton(geometry::kCmdOpenDB);
}

void frmMain::buildClueBoxesAndLastRow()
{
    for (int i = 0; i < kClueCount; ++i) {
        auto *box = new ClueBox(this);
        box->setObjectName(controlName("txt", i));
        box->setAccessibleName(clueBoxAccessibleName(i));
        box->setMaxLength(static_cast<int>(kLongestClue));
        place(box, {geometry::kClueBoxLeft, geometry::clueTop(i), geometry::kClueBoxWidth, geometry::kClueBoxHeight});
        controls_.txt[i] = box;
    }

    controls_.cmdExit = addButton(geometry::kCmdExit);

    auto *checkBox = new QCheckBox(QString::fromUtf16(geometry::kChb.caption), this);
    checkBox->setObjectName(QString::fromUtf16(geometry::kChb.name));
    checkBox->setAccessibleName(checkBox->text());
    place(checkBox, geometry::kChb.geometry);
    controls_.chb = checkBox;

    controls_.cmdTest = addButton(geometry::kCmdTest);
}

QPushButton *frmMain::addButton(const geometry::SingleControl &control)
{
    auto *button = new QPushButton(QString::fromUtf16(control.caption), this);
    button->setObjectName(QString::fromUtf16(control.name));
    button->setAccessibleName(button->text());
    place(button, control.geometry);
    return button;
}

// Runs the handler and then compares the whole state with the window, so a handler need not say
// what it changed. Calls may nest, as when printing saves first: the inner one shows its changes
// and the outer one finds what is left.
template <typename Handler>
void frmMain::handle(Handler &&handler)
{
    std::forward<Handler>(handler)();
    showState();
}

// `afterGridCommand` runs inside `handle`, so whatever it changes in the state is shown by the
// same refresh.
template <typename Handler>
void frmMain::handleGridCommand(Handler &&handler)
{
    handle([this, &handler] {
        std::forward<Handler>(handler)();
        afterGridCommand(state_, history_);
    });
}

void frmMain::watchKeys()
{
    // A key without a command changes nothing, so Tab, Space and Enter leave the controls as they are.
    auto *keys = new GridKeyFilter(
        [this](const GridKey &key) {
            // Any key press on a watched control shows that the user has gone on, so a return to
            // the grid still pending from `tellMessage` is dropped.
            backToGridOnFocus_ = false;
            const std::optional<KeyPress> press = gridKeyCommand(key);
            // False hands the key back to the filter, which leaves it to the control or, for
            // Enter, clicks the focused button.
            return press && runKeyCommand(*press);
        },
        this);
    const Controls &c = controls_;
    for (QPushButton *button : c.cmd)
        keys->watch(button);
    for (QWidget *control : std::initializer_list<QWidget *>{c.cmdStart, c.Command1, c.cmdOpenDB, c.cmdExit, c.chb, c.cmdTest})
        keys->watch(control);
    // Window shortcuts: no control of the window takes these keys for itself.
    for (const WindowShortcut &shortcut : kWindowShortcuts) {
        auto *keySequence = new QShortcut(QKeySequence(shortcut.keys), this);
        // Shortcuts reach `runKeyCommand` without the filter, so they also work from a clue box,
        // which the filter does not watch.
        connect(keySequence, &QShortcut::activated, this, [this, command = shortcut.command] { runKeyCommand({command, {}}); });
    }
}

// The result says whether the key is used up. In guess mode a command that the mode does not take
// is swallowed: it does nothing, yet returns true, so the focused control does not get the key
// either.
bool frmMain::runKeyCommand(const KeyPress &press)
{
    // Ctrl+Space is never a press of the focused button, in either mode.
    if (inGuessMode(state_) && !takenInGuessMode(press.command))
        return true;
    switch (press.command) {
    case KeyCommand::Suggest:
        suggestWords();
        return true;
    case KeyCommand::Print:
        printStoredPuzzle();
        return true;
    case KeyCommand::LayOutList:
        layOutList();
        return true;
    case KeyCommand::FillFromDictionary:
        fillFromDictionary();
        return true;
    case KeyCommand::RepeatCell:
        repeatCursorCell();
        return true;
    case KeyCommand::ClueList:
        tellMessage(spokenClueList(state_, state_.cursor.direction));
        return true;
    case KeyCommand::FillCount:
        tellMessage(spokenFillCount(state_));
        return true;
    default:
        return typeOnGrid(press);
    }
}

bool frmMain::typeOnGrid(const KeyPress &press)
{
    // Read before the command runs, because the command may move the cursor and the cell it leaves
    // must be redrawn as well.
    const std::optional<int> cursorBefore = state_.cursor.cell;
    if (!runGridCommand(state_, history_, press))
        return false;
    // Set before the cells are shown, since `showSpeech` builds the description from it. If Across
    // was told last and the cursor now runs Down, this is true; after `speakCursorCell` has noted
    // Down, the next key in that direction makes it false.
    tellDirection_ = toldDirection_ != state_.cursor.direction;
    // History commands get the full comparison. The others are taken to change no more than the
    // cell the cursor left and the one it reached; a new command that touches more than those must
    // go through `showState` too.
    if (isHistoryCommand(press.command))
        showState();
    else
        showCells({cursorBefore, state_.cursor.cell});
    // Comes last, when the cell already has its new name and description for the reader to pick
    // up.
    speakCursorCell();
    return true;
}

void frmMain::watchMousePresses()
{
    auto *presses = new MousePressFilter(
        [this] {
            backToGridOnFocus_ = false;
            if (hideCursor(state_))
                showState();
        },
        this);
    // The window itself is watched for presses on its bare background. The loop below takes the
    // direct children that exist now; the popups and dialogs opened later with this parent are not
    // among them.
    presses->watch(this);
    for (QWidget *control : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        presses->watch(control);
}

void frmMain::watchFocus()
{
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        // Once the reader has been released from the grid, the told direction is forgotten, so the
        // next spoken cell tells it again.
        if (releaseReaderFocus())
            toldDirection_.reset();
        // A window manager gives the window its focus back some time after a message closes;
        // queued, so that Qt has told of the control that got it first.
        if (backToGridOnFocus_ && now && now->window() == this) {
            // Cleared before the call is queued, so that one message leads to one return and later
            // focus changes inside the window stay silent.
            backToGridOnFocus_ = false;
            QMetaObject::invokeMethod(this, [this] { speakCursorCell(); }, Qt::QueuedConnection);
        }
    });
}

// Does nothing unless the cursor is drawn on a valid cell. With Across told last and the cursor
// still Across, the direction is left out; `repeat` puts it in all the same.
void frmMain::speakCursorCell(bool repeat)
{
    const int cell = speakingCell();
    if (!state_.cursor.drawn || cell < 0)
        return;
    const bool tell = repeat || toldDirection_ != state_.cursor.direction;
    // The description must be right before the announcement, because that is when the reader reads
    // the cell. The direction counts as told only after it.
    if (tell != tellDirection_) {
        tellDirection_ = tell;
        showSpeech();
    }
    announceAsFocus(controls_.Label1[cell]);
    toldDirection_ = state_.cursor.direction;
}

void frmMain::repeatCursorCell()
{
    // The key is the keyboard's: it draws the cursor as the grid's keys do.
    if (speakingCell() >= 0 && !state_.cursor.drawn) {
        state_.cursor.drawn = true;
        // Drawing the cursor alters this one cell, so no full refresh is needed.
        showCells({state_.cursor.cell});
    }
    speakCursorCell(true);
}

void frmMain::tellMessage(const SpokenMessage &message)
{
    // Asked before the box opens: the box takes the focus, and the focus watcher may then release
    // the reader from the grid.
    const bool fromGrid = gridHoldsReaderFocus();
    dialogs_.showMessage(message.text, message.title);
    if (fromGrid) {
        speakCursorCell();
        // Set only after the box has closed. If the window's focus comes back later than the
        // announcement above, `watchFocus` makes the announcement once more.
        backToGridOnFocus_ = true;
    }
}

void frmMain::printStoredPuzzle()
{
    std::optional<compose::PrintJob> job;
    // The job is only prepared inside `handle`; the preview opens after the refresh. `job` lives
    // in this function because the modal preview keeps references to it until it closes.
    handle([this, &job] { job = compose::preparePrint(state_, dialogs_, folder_, [this] { save(); }); });
    if (job)
        showPrintPreview(this, *job, dialogs_);
}

void frmMain::layOutList()
{
    // Asked outside `handle`: a cancelled dialog changes no state, so there is nothing to show.
    const std::optional<QString> path = askListFile(this);
    if (path)
        handle([this, &path] { compose::layOutListOnScreen(state_, history_, dialogs_, *path, &clueSources_); });
}

void frmMain::fillFromDictionary()
{
    handle([this] { compose::fillScreenFromDictionary(state_, history_, dialogs_, words_, fillRules_, &clueSources_); });
}

void frmMain::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Loading begins when the window is shown, not while it is being built. Qt can send a show
    // event more than once, for instance after the window was minimized, so `start()` has to bear
    // repeated calls.
    words_.start();
}

void frmMain::watchWordLoading()
{
    connect(&words_, &words::BackgroundWords::loaded, this, [this] {
        // A list opened during loading has nothing to choose from, so it is closed and asked for
        // anew at the cursor. If the user has closed it meanwhile, no list springs up.
        if (waitingSuggestions_ && waitingSuggestions_->isVisible()) {
            waitingSuggestions_->close();
            suggestWords();
        }
    });
}

void frmMain::suggestWords()
{
    std::optional<compose::SuggestionList> found = compose::suggestionsAtCursor(state_, words_, dialogs_, yoMatching_);
    if (!found)
        return;
    // This path does not run through `handle`, so it refreshes the window itself before the popup
    // covers part of it.
    showState();
    QLabel *cell = controls_.Label1[found->slot.cell];
    const QRect cellRect(cell->mapToGlobal(QPoint(0, 0)), cell->size());
    const bool below = found->slot.direction == Direction::Across;
    // Shared, because both the popup and the `chosen` handler read the list after this function
    // has returned. The move leaves `found` unusable, so the cell and the direction are taken from
    // it beforehand.
    auto list = std::make_shared<const compose::SuggestionList>(*std::move(found));
    auto *popup = new SuggestionPopup(list, this);
    // A list still loading offers no entries, so `chosen` is not connected; the popup is
    // remembered instead for `watchWordLoading` to replace.
    if (list->loading)
        waitingSuggestions_ = popup;
    else
        connect(popup, &SuggestionPopup::chosen, this, [this, list](int entry) {
            handle([this, &list, entry] { compose::takeSuggestion(state_, history_, *list, entry); });
        });
    returnToCellAfter(popup, list->slot.cell);
    popup->showBeside(cellRect, below);
}

void frmMain::returnToCellAfter(QWidget *popup, int cell)
{
    // However the list goes, the reader comes back to the cell it was asked for, unless another
    // list took its place; queued, so that the list has given the focus back first and nothing
    // runs once the window is gone.
    connect(
        popup, &QObject::destroyed, this,
        [this, cell] {
            // An empty cursor compares unequal to any cell. If the cursor has gone or moved on,
            // say from cell 12 to 13, nothing is announced here.
            if (state_.cursor.cell == cell && !QApplication::activePopupWidget())
                speakCursorCell();
        },
        Qt::QueuedConnection);
}

bool frmMain::suggestClues(int box)
{
    std::optional<compose::ClueSuggestionList> list;
    handle([this, box, &list] {
        list = compose::clueSuggestionList(state_, box, clueSources_, dialogs_);
    });
    // False travels back through the box's key handler, so the key counts as not taken when no
    // list opens.
    if (!list)
        return false;
    ClueBox *clueBox = controls_.txt[box];
    auto *popup = new SuggestionPopup(list->heading, list->lines, this);
    // The clues are captured by copy, since `list` ends with this function while the popup stays
    // open. The chosen row of `lines` is used as an index into `clues`, so the two must run in
    // parallel.
    connect(popup, &SuggestionPopup::chosen, this, [clueBox, clues = list->clues](int index) {
        clueBox->replaceByClue(clues[static_cast<std::size_t>(index)]);
    });
    popup->showBeside(QRect(clueBox->mapToGlobal(QPoint(0, 0)), clueBox->size()), true);
    return true;
}

void frmMain::save()
{
    handleGridCommand([this] { compose::Command1Click(state_, dialogs_, folder_); });
}

void frmMain::connectEvents()
{
    const Controls &c = controls_;
    for (int i = 0; i < kPaletteSize; ++i)
        connect(c.cmd[i], &QPushButton::clicked, this, [this, i] { handle([this, i] { cmdClick(state_, i); }); });

    for (int i = 0; i < kCellCount; ++i) {
        connect(c.Label1[i], &GridCellLabel::pressed, this, [this, i](Qt::MouseButton button) {
            handle([this, i, button] { pressCell(state_, history_, i, button); });
        });
    }

    for (int i = 0; i < kClueCount; ++i) {
        connect(c.txt[i], &ClueBox::gotFocus, this, [this] {
            handle([this] {
                hideCursor(state_);
                // The state is changed first and the focus moved second, still inside `handle`, so
                // the closing refresh sees the window with the focus already on the palette.
                if (txtGotFocusMovesToPalette(state_))
                    controls_.cmd[0]->setFocus(Qt::OtherFocusReason);
            });
        });
        c.txt[i]->setKeyHandler([this, i](const GridKey &key) {
            // An empty optional is unequal to the command, so any other key stays with the box as
            // ordinary typing.
            const std::optional<KeyCommand> command = clueBoxKeyCommand(key);
            return command == KeyCommand::SuggestClues && suggestClues(i);
        });
        // Typing is no event of the program: the text only follows the box.
        connect(c.txt[i], &ClueBox::clueEdited, this, [this, i](const QString &text) { editClue(state_, i, text); });
    }

    connect(c.Command1, &QPushButton::clicked, this, &frmMain::save);
    connect(c.cmdOpenDB, &QPushButton::clicked, this,
            [this] { handleGridCommand([this] { solve::cmdOpenDBClick(state_, dialogs_, folder_); }); });
    // Only the user's click: when the program sets the value, the logic runs the handler itself.
    connect(c.chb, &QCheckBox::clicked, this, [this](bool checked) {
        // The box has already flipped under the click. If the call leaves the mode as it was, the
        // refresh that follows sets the check mark back to match the state.
        handleGridCommand([this, checked] { solve::setChbValue(state_, checked ? 1 : 0, dialogs_, folder_); });
    });
    connect(c.cmdTest, &QPushButton::clicked, this, [this] {
        handle([this] {
            hideCursor(state_);
            solve::cmdTestClick(state_, dialogs_);
        });
    });
    connect(c.cmdStart, &QPushButton::clicked, this, [this] { handleGridCommand([this] { solve::cmdStartClick(state_); }); });
    connect(c.cmdExit, &QPushButton::clicked, this, &QWidget::close);
}

// The cursor and speaking marks depend on the cursor rather than on `CellState`, so they come as
// arguments. Anything new that `showCell` puts on a label must be compared here as well, or a
// change in it alone will not be shown.
inline bool frmMain::ShownCell::shows(const CellState &cell, bool cursorOn, bool speakingOn) const
{
    return caption == cell.caption && visible == cell.visible && cursor == cursorOn && speaking == speakingOn;
}

inline bool frmMain::ShownMarker::shows(const MarkerState &marker) const
{
    return caption == marker.caption && left == marker.left && top == marker.top && visible == marker.visible;
}

void frmMain::showState()
{
    for (int i = 0; i < kMarkerCount; ++i) {
        const std::optional<ShownMarker> &shown = shown_.markers[i];
        if (!shown || !shown->shows(state_.lblNum[i]))
            showMarker(i);
    }
    for (int i = 0; i < kClueCount; ++i) {
        const std::optional<QString> &number = shown_.clueNumbers[i];
        if (!number || *number != state_.lblTask[i])
            showClueNumber(i);
        // Only where the text differs, so that typing in the box is not disturbed.
        if (controls_.txt[i]->text() != state_.txt[i])
            controls_.txt[i]->setText(state_.txt[i]);
    }
    // An event costs the cells it changes and a glance at the others.
    const int cursorCell = drawnCursorCell();
    const int speaking = speakingCell();
    for (int i = 0; i < kCellCount; ++i) {
        const std::optional<ShownCell> &shown = shown_.cells[i];
        if (!shown || !shown->shows(state_.Label1[i], cursorCell == i, speaking == i))
            showCell(i, cursorCell == i, speaking == i);
    }
    showSpeech();
    // Without the drawn cursor the grid has not the keyboard: the reader goes back to the control
    // that has the focus.
    if (!state_.cursor.drawn && gridHoldsReaderFocus()) {
        // The told direction goes with the reader, so coming back to the grid tells it afresh.
        returnReaderFocus();
        toldDirection_.reset();
    }
    const Controls &c = controls_;
    const bool cluesReadOnly = clueBoxesReadOnly(state_);
    if (shown_.cluesReadOnly != cluesReadOnly) {
        for (ClueBox *box : c.txt)
            box->setReadOnly(cluesReadOnly);
        shown_.cluesReadOnly = cluesReadOnly;
    }
    // The check box and the clue boxes change under the user's hands too: they are compared
    // with what they show, not with what was last put on them.
    if (c.chb->isChecked() != inGuessMode(state_)) {
        const QSignalBlocker blocker(c.chb);
        c.chb->setChecked(inGuessMode(state_));
    }
    c.cmdStart->setVisible(state_.cmdStartVisible);
    const ShownDescription description{inGuessMode(state_), state_.intLetter};
    if (shown_.description != description) {
        setAccessibleDescription(windowAccessibleDescription(description.guessMode, geometry::paletteCaption(description.letter)));
        shown_.description = description;
    }
}

// Gives -1 for a cursor that is not drawn; that matches no index, so no cell shows the mark. The
// cell still counts as the speaking one.
int frmMain::drawnCursorCell() const
{
    return state_.cursor.drawn ? speakingCell() : -1;
}

// An absent cursor and one outside the grid both become -1, so callers need a single test before
// they use the value as an index.
int frmMain::speakingCell() const
{
    const std::optional<int> cell = state_.cursor.cell;
    return cell && isCellIndex(*cell) ? *cell : -1;
}

// The short refresh: it leaves markers, clues, buttons and the window's description alone, so it
// suits only changes confined to the given cells. Empty entries are skipped, and a cell given
// twice, as when the cursor stayed put, is found already shown the second time.
void frmMain::showCells(std::initializer_list<std::optional<int>> cells)
{
    const int cursorCell = drawnCursorCell();
    const int speaking = speakingCell();
    for (const std::optional<int> &cell : cells) {
        if (cell && isCellIndex(*cell))
            showCell(*cell, cursorCell == *cell, speaking == *cell);
    }
    showSpeech();
}

// A cell's name goes with its caption: a key that changes one cell renames that cell alone. The
// speaking cell's name and description are showSpeech()'s.
void frmMain::showCell(int index, bool cursor, bool speaking)
{
    const CellState &cell = state_.Label1[index];
    std::optional<ShownCell> &shown = shown_.cells[index];
    if (shown && shown->shows(cell, cursor, speaking))
        return;
    GridCellLabel *label = controls_.Label1[index];
    const bool captionChanged = !shown || shown->caption != cell.caption;
    if (captionChanged)
        label->setText(cell.caption);
    // A cell that has just stopped speaking needs its plain name back even with the same caption.
    // When the cursor goes from cell 12 to 13, cell 12 gets its place as name and an empty
    // description, while 13 is left to `showSpeech`.
    const bool spokeBefore = shown && shown->speaking;
    if (!speaking && (captionChanged || spokeBefore))
        label->setAccessibleName(spokenCellPlace(index, cell.caption));
    if (!speaking && spokeBefore && !label->accessibleDescription().isEmpty())
        label->setAccessibleDescription(QString());
    label->setVisible(cell.visible);
    label->setCursorShown(cursor);
    // Recorded last, because the tests above still need what was shown before.
    shown = ShownCell{cell.caption, cell.visible, cursor, speaking};
}

void frmMain::showSpeech()
{
    const int cell = speakingCell();
    if (cell < 0)
        return;
    // Compared below with the label itself, not with `shown_`: the speech can change while the
    // cell looks the same, for example when only `tellDirection_` has changed.
    const CellSpeech speech = cursorCellSpeech(state_, cell, tellDirection_);
    GridCellLabel *label = controls_.Label1[cell];
    if (label->accessibleName() != speech.name)
        label->setAccessibleName(speech.name);
    if (label->accessibleDescription() != speech.description)
        label->setAccessibleDescription(speech.description);
}

void frmMain::showMarker(int index)
{
    const MarkerState &marker = state_.lblNum[index];
    std::optional<ShownMarker> &shown = shown_.markers[index];
    QLabel *label = controls_.lblNum[index];
    if (!shown || shown->caption != marker.caption) {
        label->setText(marker.caption);
        label->setAccessibleName(markerAccessibleName(marker.caption));
    }
    // Outside the caption test, since a marker can move while its caption stays the same.
    label->setGeometry(markerRect(marker));
    label->setVisible(marker.visible);
    shown = ShownMarker{marker.caption, marker.left, marker.top, marker.visible};
}

void frmMain::showClueNumber(int index)
{
    QLabel *label = controls_.lblTask[index];
    const QString &number = state_.lblTask[index];
    label->setText(number);
    label->setAccessibleName(clueNumberAccessibleName(number));
    // The width follows the caption and the top follows the index, so the rectangle has to be set
    // again with each new number.
    label->setGeometry(clueNumberRect(index, number));
    shown_.clueNumbers[index] = number;
}

}  // namespace krossvord::gui
