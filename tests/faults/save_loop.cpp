// Saves the two test puzzles in turn into the data folder named on the command line, for ever,
// through the real Save command. It writes '[' to standard output as it enters a Save and ']'
// as it leaves it, so that whoever kills it can tell whether the kill landed inside a Save.

#include "FakeDialogs.h"
#include "SaveCommand.h"
#include "TwoPuzzles.h"

#include <QCoreApplication>
#include <QTextStream>

#include <unistd.h>

using namespace krossvord;

namespace {

// Straight to the pipe, unbuffered: a byte written is a step taken. Nobody left to tell ends the loop.
void report(char step)
{
    if (::write(STDOUT_FILENO, &step, 1) != 1)
        ::_exit(3);
}

}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: krossvord-save-loop DATA_FOLDER\n";
        return 2;
    }
    const storage::DataFolder folder{QString::fromLocal8Bit(argv[1])};

    std::array<FormState, 2> windows;
    test::putOnWindow(windows[0], test::firstPuzzle());
    test::putOnWindow(windows[1], test::secondPuzzle());

    // The folder starts with the first puzzle saved, so the loop starts with the second.
    for (std::size_t turn = 1;; ++turn) {
        test::FakeDialogs dialogs;
        report('[');
        compose::Command1Click(windows[turn % 2], dialogs, folder);
        report(']');
        if (!dialogs.messages.isEmpty()) {
            QTextStream(stderr) << "Save reported: " << dialogs.messages.first().text << '\n';
            return 1;
        }
    }
}
