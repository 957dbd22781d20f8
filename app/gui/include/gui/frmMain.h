// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_FRMMAIN_H
#define KROSSVORD_FRMMAIN_H

#include "compose/ClueSuggestions.h"
#include "gui/QtDialogs.h"
#include "layout/Fill.h"
#include "state/EditHistory.h"
#include "state/FormState.h"
#include "state/KeyCommands.h"
#include "state/SpokenTexts.h"
#include "storage/base/DataFolder.h"

#include "words/WordLoading.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <initializer_list>
#include <optional>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

namespace krossvord::inline state::geometry {
struct SingleControl;
}

namespace krossvord::gui {

class ClueBox;
class GridCellLabel;

// The program's only window. It owns the logical state, forwards each event of its controls
// to the handler that acts on that state and then shows the state again.
//
// Controls are found by object name: "Label1(0)" … "Label1(224)", "lblNum(0)" … "lblNum(63)",
// "lblTask(0)" … "lblTask(34)", "txt(0)" … "txt(34)", "cmd(0)" … "cmd(31)", and "Frame1",
// "cmdStart", "Command1", "cmdOpenDB", "chb", "cmdTest", "cmdExit".
class frmMain : public QWidget {
    Q_OBJECT

public:
    // Builds the controls and runs the window's Load, whose authorship notice is modal: the
    // constructor returns once it is dismissed. The caller shows the window afterwards. Every
    // dialog opens over the window's state as it stands at that moment.
    frmMain(QtDialogs &dialogs, storage::DataFolder folder, QWidget *parent = nullptr);
    ~frmMain() override;

    // The object name of element `index` of a control array, e.g. controlName("Label1", 0).
    static QString controlName(const char *array, int index);

protected:
    // For a subclass that changes the state directly; it calls showState() afterwards.
    FormState &formState() { return state_; }

    // Puts the whole state on the controls. A control is changed only where its state differs
    // from what it shows, so a key costs the controls it changes and a clue box's typing is not
    // disturbed.
    void showState();

    // The word lists are read in the background from the window's first showing on.
    void showEvent(QShowEvent *event) override;
    // For a subclass that waits for them.
    bool wordListsRead() const { return words_.isRead(); }

private:
    struct Controls {
        std::array<GridCellLabel *, kCellCount> Label1{};
        std::array<QLabel *, kMarkerCount> lblNum{};
        std::array<QLabel *, kClueCount> lblTask{};
        QFrame *Frame1 = nullptr;
        std::array<QPushButton *, kPaletteSize> cmd{};
        QPushButton *cmdStart = nullptr;
        QPushButton *Command1 = nullptr;
        QPushButton *cmdOpenDB = nullptr;
        std::array<ClueBox *, kClueCount> txt{};
        QPushButton *cmdExit = nullptr;
        QCheckBox *chb = nullptr;
        QPushButton *cmdTest = nullptr;
    };

    // What showState() last put on the labels and the clue boxes' read-only flag, so that it
    // changes only the controls whose state changed; nothing before the first showState().
    // Only showState() and showCells() change these controls.
    struct ShownCell {
        QString caption;
        bool visible = false;
        bool cursor = false;
        // The cell is the cursor's and speaks its words (showSpeech()).
        bool speaking = false;
        // Whether the cell shows `cell` as it stands, apart from its words.
        bool shows(const CellState &cell, bool cursorOn, bool speakingOn) const;
    };
    struct ShownMarker {
        QString caption;
        float left = 0;
        float top = 0;
        bool visible = false;
        bool shows(const MarkerState &marker) const;
    };
    struct ShownDescription {
        bool guessMode = false;
        qint16 letter = 0;
        friend bool operator==(const ShownDescription &, const ShownDescription &) = default;
    };
    struct ShownControls {
        std::array<std::optional<ShownCell>, kCellCount> cells;
        std::array<std::optional<ShownMarker>, kMarkerCount> markers;
        std::array<std::optional<QString>, kClueCount> clueNumbers;
        std::optional<bool> cluesReadOnly;
        std::optional<ShownDescription> description;
    };

    // The cell the cursor is drawn on, or -1.
    int drawnCursorCell() const;
    // The cursor's cell, drawn or not, or -1: the cell whose name speaks its words.
    int speakingCell() const;
    // After a grid key that changed only the cursor and the cell it stood on: those cells alone,
    // as showState() would show them.
    void showCells(std::initializer_list<std::optional<int>> cells);
    void showCell(int index, bool cursor, bool speaking);
    // The speaking cell's name and description follow everything they tell of: its words' letters,
    // markers and clues, the mode and the typing direction.
    void showSpeech();
    void showMarker(int index);
    void showClueNumber(int index);

    // Creation order is both the stacking order (bottom to top) and the Tab order.
    void buildLabels();
    void buildPaletteAndCommands();
    void buildClueBoxesAndLastRow();
    QPushButton *addButton(const geometry::SingleControl &control);
    void connectEvents();

    // Runs one event handler and shows the state it left.
    template <typename Handler>
    void handle(Handler &&handler);
    // The same for Save, Open, the guess-mode box and Clean-up, after which the grid's edit
    // history starts again.
    template <typename Handler>
    void handleGridCommand(Handler &&handler);
    // The keys of the key table: the grid's, taken from whichever button or check box has the
    // focus, and the window's shortcuts, from wherever the focus is.
    void watchKeys();
    // The one place a key's command runs; returns whether the key was taken.
    bool runKeyCommand(const KeyPress &press);
    // A grid command: only the cells it changed are shown again, unless it undid or redid a step.
    bool typeOnGrid(const KeyPress &press);
    // A mouse press anywhere on the window hides the keyboard cursor.
    void watchMousePresses();
    // When the focus moves, the grid no longer holds the screen reader's focus.
    void watchFocus();
    // The cursor's cell takes the screen reader's focus while the cursor is drawn, its name
    // opening with the typing direction when the reader has not heard that yet or `repeat` asks
    // for the whole text again.
    void speakCursorCell(bool repeat = false);
    // F2: the cursor's cell again, with the typing direction.
    void repeatCursorCell();
    // A message for the screen reader; the reader comes back to the grid if it was there.
    void tellMessage(const SpokenMessage &message);
    // Ctrl+P: the print preview of the stored puzzle.
    void printStoredPuzzle();
    // Ctrl+L: a list file laid out on the screen; Ctrl+Shift+L: the screen filled further from
    // the dictionary. Both in composer mode only.
    void layOutList();
    void fillFromDictionary();
    // Ctrl+Space in composer mode: the words that fit the cursor's slot, in a list beside its cell.
    // While the word lists are being read the list says so, and the words take its place as soon
    // as they are read, if it is still open.
    void suggestWords();
    // When the word list beside `cell` goes away, the screen reader goes back to the cell.
    void returnToCellAfter(QWidget *popup, int cell);
    void watchWordLoading();
    // Ctrl+Space in a clue box, composer mode: the clues for the box's word in a list under the
    // box; the one chosen replaces the box's text. Returns whether the key was taken.
    bool suggestClues(int box);
    void save();

    FormState state_;
    EditHistory history_;
    QtDialogs &dialogs_;
    storage::DataFolder folder_;
    words::BackgroundWords words_;
    compose::ClueSources clueSources_;
    // Е and Ё one letter or two, as the settings file says when the window opens.
    words::YoMatching yoMatching_;
    // What Ctrl+Shift+L may add, as the settings file says when the window opens.
    layout::FillRules fillRules_;
    QPointer<QWidget> waitingSuggestions_;
    Controls controls_;
    ShownControls shown_;
    // The typing direction the screen reader was last told, none since the grid last took its
    // focus; and whether the speaking cell's name tells it.
    std::optional<Direction> toldDirection_;
    bool tellDirection_ = false;
    // A message asked for from the grid has closed: when the focus comes back to the window, the
    // reader goes back to the grid. Until the next key or mouse press.
    bool backToGridOnFocus_ = false;
    QMetaObject::Connection focusWatch_;
};

}  // namespace krossvord::gui

#endif
