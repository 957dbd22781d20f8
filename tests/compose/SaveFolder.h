#ifndef KROSSVORD_SAVEFOLDER_H
#define KROSSVORD_SAVEFOLDER_H

#include "DataFolder.h"
#include "FakeDialogs.h"
#include "FormState.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

namespace krossvord::test {

// A temporary data folder holding an empty word table, as the installation ships it.
class SaveFolder {
public:
    SaveFolder();

    const storage::DataFolder &folder() const { return folder_; }
    QString path() const { return folder_.path; }

    // The stored words, one "text row column direction" line each, in stored order.
    QStringList storedWords() const;

    // Runs one statement on a connection of the test's own.
    void exec(const QString &sql) const;

    // The folder's entries by name, to see that nothing was left behind.
    QStringList entries() const;

private:
    QTemporaryDir dir_;
    storage::DataFolder folder_;
};

// A file's bytes, or a mark that it is missing or a folder, so that comparisons cover all three.
QByteArray fileState(const QString &path);

// Every marker's caption, position and visibility, one line per marker.
QStringList markerPicture(const FormState &state);

// Another program's connection holding the write lock until it is destroyed.
class WriteLock {
public:
    explicit WriteLock(const QString &databasePath);
    ~WriteLock();
    WriteLock(const WriteLock &) = delete;
    WriteLock &operator=(const WriteLock &) = delete;

private:
    QSqlDatabase db_;
};

// What a Save run in another process showed: its messages and the markers it left.
struct ChildSave {
    QList<FakeDialogs::Message> messages;
    QStringList markers;
};

// Sets up the child process of saveInChild before it saves; false when that is impossible here.
using ChildSetUp = bool (*)(const storage::DataFolder &folder);

// Runs Save in a child process set up by `setUp`. Empty when the child could not be set up.
std::optional<ChildSave> saveInChild(const FormState &state, const storage::DataFolder &folder, ChildSetUp setUp);

// The child becomes an ordinary user (uid 65534 when the tests run as root, since file modes do
// not stop root) that can still read the folder.
bool becomeOrdinaryUser(const storage::DataFolder &folder);

// Bytes that no file written by a child limited by limitFileSize may grow beyond.
inline constexpr int kChildFileSizeLimit = 12 * 1024;

// The child may write no file beyond kChildFileSizeLimit bytes, as under a quota.
bool limitFileSize(const storage::DataFolder &folder);

}  // namespace krossvord::test

#endif
