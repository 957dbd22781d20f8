// SPDX-License-Identifier: GPL-3.0-or-later
// Adds batches of clues to the clue library named on the command line, for ever: batch n gives
// each of kBatchSize clues "Партия n, вопрос i" to one of four words. It writes '.' to standard
// output after each batch is committed, so that whoever kills it knows how many were.
//   clue-library-loop LIBRARY

#include "clues/ClueLibrary.h"

#include <QCoreApplication>
#include <QTextStream>

#include <unistd.h>

using namespace krossvord;

namespace {

constexpr int kBatchSize = 100;
const QStringList kWords{"ДОМ", "ЛЕС", "КНИГА", "ШКОЛА"};

}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 2) {
        QTextStream(stderr) << "usage: clue-library-loop LIBRARY\n";
        return 2;
    }
    clues::ClueLibrary library(arguments[1]);
    if (library.open())
        return 1;
    for (int batch = 1;; ++batch) {
        std::vector<clues::CluedWord> clues;
        for (int i = 0; i < kBatchSize; ++i)
            clues.push_back({kWords[i % kWords.size()], QStringLiteral("Партия %1, вопрос %2").arg(batch).arg(i)});
        if (library.addClues(clues, batch))
            return 1;
        if (::write(STDOUT_FILENO, ".", 1) != 1)
            return 3;
    }
}
