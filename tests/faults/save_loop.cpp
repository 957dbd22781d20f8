// SPDX-License-Identifier: GPL-3.0-or-later
// Saves test puzzles into the data folder named on the command line, for ever, through the real
// Save command, as a window of the program would:
//   krossvord-save-loop DATA_FOLDER                        the two puzzles in turn, the second first
//   krossvord-save-loop DATA_FOLDER PUZZLE SEED PAUSE_US   only puzzle 1 or 2, with a pause of up
//                                                          to PAUSE_US microseconds between Saves,
//                                                          drawn from SEED
// It writes '[' to standard output as it enters a Save and ']' as it leaves it, so that whoever
// kills it can tell whether the kill landed inside a Save. A Save that shows a message ends the
// loop: it writes '!' and the message, and exits with 1.

#include "TwoPuzzles.h"
#include "compose/SaveCommand.h"
#include "support/FakeDialogs.h"

#include <QCoreApplication>
#include <QTextStream>

#include <chrono>
#include <random>
#include <thread>

#include <unistd.h>

using namespace krossvord;

namespace {

// Straight to the pipe, unbuffered: a byte written is a step taken. Nobody left to tell ends the loop.
void report(const QByteArray &bytes)
{
    if (::write(STDOUT_FILENO, bytes.constData(), bytes.size()) != bytes.size())
        ::_exit(3);
}

}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const bool onePuzzle = arguments.size() == 5;
    const int puzzle = onePuzzle ? arguments[2].toInt() : 0;
    if ((arguments.size() != 2 && !onePuzzle) || (onePuzzle && puzzle != 1 && puzzle != 2)) {
        QTextStream(stderr) << "usage: krossvord-save-loop DATA_FOLDER [PUZZLE SEED PAUSE_US]\n";
        return 2;
    }
    const storage::DataFolder folder{arguments[1]};

    std::array<FormState, 2> windows;
    test::putOnWindow(windows[0], test::firstPuzzle());
    test::putOnWindow(windows[1], test::secondPuzzle());
    std::mt19937 random(onePuzzle ? arguments[3].toUInt() : 0);
    std::uniform_int_distribution<long> pauseMicroseconds(0, onePuzzle ? arguments[4].toLong() : 0);

    // Without a puzzle given, the folder starts with the first puzzle saved, so the loop starts
    // with the second.
    for (std::size_t turn = 1;; ++turn) {
        test::FakeDialogs dialogs;
        report("[");
        compose::Command1Click(windows[onePuzzle ? puzzle - 1 : turn % 2], dialogs, folder);
        report("]");
        if (!dialogs.messages.isEmpty()) {
            report("!" + dialogs.messages.first().text.toUtf8());
            return 1;
        }
        if (onePuzzle)
            std::this_thread::sleep_for(std::chrono::microseconds(pauseMicroseconds(random)));
    }
}
