// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the clue library's file: it is either refused with a message and then never
// changed, or read, and then a clue added is found under its word.

#include "FuzzCheck.h"
#include "clues/ClueLibrary.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

using namespace krossvord;

namespace {

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Qt SQL needs an application object; one for the whole run.
    static int argc = 1;
    static char name[] = "fuzz_clue_library";
    static char *argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("krossvord-clues.db"));
    QDir(folder.path()).removeRecursively();
    QDir().mkpath(folder.path());
    {
        QFile file(path);
        fuzzCheck(file.open(QIODevice::WriteOnly), "the file can be written");
        file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    }

    clues::ClueLibrary library(path);
    if (const MaybeError refused = library.open()) {
        fuzzCheck(!refused->text.isEmpty(), "a refused library is told why");
        const QByteArray before = bytesOf(path);
        fuzzCheck(library.addClues({{"ДОМ", "Жилище"}}, 1).has_value(), "a refused library takes no clue");
        fuzzCheck(bytesOf(path) == before, "a refused library is left as it was");
        return 0;
    }
    const Result<std::vector<clues::LibraryClue>> before = library.cluesOf(QStringLiteral("ДОМ"));
    if (!before.ok())
        return 0;
    if (library.addClues({{"ДОМ", "Жилище"}}, 1))
        return 0;
    const Result<std::vector<clues::LibraryClue>> after = library.cluesOf(QStringLiteral("ДОМ"));
    fuzzCheck(after.ok(), "a library written to can be read");
    bool found = false;
    for (const clues::LibraryClue &clue : after.value())
        found = found || clue.clue == QStringLiteral("Жилище");
    fuzzCheck(found, "a clue added is found under its word");
    return 0;
}
