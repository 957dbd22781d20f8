// Plays a second window of the program: takes the data folder's lock for the folder named on the
// command line, writes 'L' to standard output once it holds it, keeps it for the given
// milliseconds (0: until killed), then ends, which lets it go.

#include "FolderLock.h"

#include <QCoreApplication>
#include <QTextStream>
#include <QThread>

#include <unistd.h>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 3) {
        QTextStream(stderr) << "usage: krossvord-hold-folder-lock DATA_FOLDER MILLISECONDS\n";
        return 2;
    }
    const unsigned long holdMs = QString::fromLocal8Bit(argv[2]).toULong();

    krossvord::storage::FolderLock lock(krossvord::storage::DataFolder{QString::fromLocal8Bit(argv[1])});
    if (const krossvord::storage::MaybeError error = lock.acquire()) {
        QTextStream(stderr) << error->text << '\n';
        return 1;
    }
    if (::write(STDOUT_FILENO, "L", 1) != 1)
        return 1;
    if (holdMs == 0) {
        for (;;)
            ::pause();
    }
    QThread::msleep(holdMs);
    return 0;
}
