// SPDX-License-Identifier: GPL-3.0-or-later
#include "FaultChecks.h"

#include "clues/CluesMessages.h"

#include "solve/OpenCommand.h"
#include "storage/ClueFile.h"
#include "support/FileState.h"
#include "support/GridPicture.h"

#include <QDir>
#include <QRegularExpression>

#include <random>

namespace krossvord::test {

namespace {

// Gives fault tests a common way to look at a puzzle and at what the user was told. storedPuzzle
// reads what lies on disk, openFresh shows what a new window makes of it, and pictureOf and
// cluesOf put an expected puzzle into the same form for comparison. The remaining functions judge,
// filter and print messages and choose a repeatable random seed.
QStringList cluesOf(const std::array<QString, kClueCount> &boxes)
{
    return {boxes.cbegin(), boxes.cend()};
}

}  // namespace

StoredPuzzle storedPuzzle(const TempDataFolder &folder)
{
    // The table first: reading it rolls back a transaction that a killed Save left behind, and
    // the entries are listed after that.
    QStringList words = folder.storedWords();
    // Braced values are evaluated left to right, so the clue file is read before the folder is
    // listed.
    return {std::move(words), fileState(folder.folder().clueFilePath()), folder.entries()};
}

OpenedWindow openFresh(const storage::DataFolder &folder)
{
    // Starting from a default state means that whatever is shown was loaded by this call.
    FormState state;
    FakeDialogs dialogs;
    solve::cmdOpenDBClick(state, dialogs, folder);
    return {gridPicture(state), cluesOf(state.txt), dialogs.messages};
}

QStringList pictureOf(const Puzzle &puzzle)
{
    // Goes through setGrid and gridPicture, so the result compares directly with the picture from
    // openFresh.
    FormState state;
    setGrid(state, puzzle.grid);
    return gridPicture(state);
}

QStringList cluesOf(const Puzzle &puzzle)
{
    return cluesOf(puzzle.clues);
}

QString messageProblem(const FakeDialogs::Message &message, const storage::DataFolder &folder,
                          const QString &namedFile)
{
    // Ё and ё lie outside the А-Я and а-я ranges and have to be named separately.
    static const QRegularExpression cyrillicWord(QStringLiteral("[А-Яа-яЁё]{3,}"));
    static const QRegularExpression latinLetter(QStringLiteral("[A-Za-z]"));

    // Returns the first problem found, or an empty string when there is none. An empty namedFile
    // skips the check for the name.
    const QString shownFile = QDir::toNativeSeparators(namedFile);
    if (!namedFile.isEmpty() && !message.text.contains(shownFile))
        return QStringLiteral("does not name %1: %2").arg(shownFile, message.text);
    // Folder paths usually contain Latin letters, which would fail the last check, so known paths
    // are cut out first.
    QString words = message.text;
    // The longer paths first: each of the others is a prefix of the folder's.
    for (const QString &path :
         {storage::stagedClueFilePath(folder.clueFilePath()), folder.databasePath(), folder.clueFilePath(), folder.path})
        words.remove(QDir::toNativeSeparators(path));
    if (!words.contains(cyrillicWord))
        return QStringLiteral("not a Russian sentence: ") + message.text;
    if (words.contains(latinLetter))
        return QStringLiteral("Latin text besides the path: ") + message.text;
    return {};
}

std::uint32_t chosenSeed(const char *variable)
{
    bool given = false;
    // An unset or non-numeric variable leaves given false and a random seed is drawn. A seed of 0
    // still counts as given, because the flag decides and not the value.
    const std::uint32_t seed = qEnvironmentVariable(variable).toUInt(&given);
    const std::uint32_t chosen = given ? seed : std::random_device{}();
    qInfo("seed %u (set %s to repeat a run)", chosen, variable);
    return chosen;
}

QString listed(const QList<FakeDialogs::Message> &messages)
{
    QStringList lines;
    // Both values go into one arg call, so a %1 or %2 inside a title is not replaced in turn.
    for (const FakeDialogs::Message &message : messages)
        lines.append(QStringLiteral("[%1] %2").arg(message.title, message.text.left(300)));
    return lines.isEmpty() ? QStringLiteral("(no message)") : lines.join(u'\n');
}

QList<FakeDialogs::Message> withoutClueLibraryNotes(QList<FakeDialogs::Message> messages)
{
    // The part before the first placeholder is the same in each such note, whatever was filled in
    // after it.
    const QString note = clues::message::kCluesNotRemembered.left(clues::message::kCluesNotRemembered.indexOf(u'%'));
    messages.removeIf([&](const FakeDialogs::Message &message) { return message.text.startsWith(note); });
    return messages;
}

}  // namespace krossvord::test
