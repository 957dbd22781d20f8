/*
 * Gives the save tests a temporary folder with a word table, together with means to read it, alter
 * it, lock it and save into it under restrictions. A restricted save runs in a forked child, so
 * that a dropped user id or a file size limit never touches the test process. The child saves,
 * then sends its messages and markers through a pipe, and the parent rebuilds them. The writing
 * order in runChild and the reading order in saveInChild must stay the same.
 */
#include "SaveFolder.h"

#include "SaveCommand.h"
#include "WordTable.h"
#include "WordTableSchema.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

namespace krossvord::test {

namespace {

const QString kDriver = QStringLiteral("QSQLITE");

// Qt keeps connections by name, and adding a used name replaces the older connection. The counter
// is shared by all purposes: "save-test-exec-1" may be followed by "save-test-lock-2".
QString uniqueConnectionName(const char *purpose)
{
    static std::atomic<int> made{0};
    return QStringLiteral("save-test-%1-%2").arg(QLatin1String(purpose)).arg(++made);
}

constexpr uid_t kNobody = 65534;

enum ChildExit { kChildSaved = 0, kChildNotSetUp = 2, kChildNotReported = 3 };

// A pipe may take only part of the bytes in one call, so the loop goes on from where the last
// write ended.
bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

// The end is reached only when every copy of the pipe's write end is closed.
QByteArray readAll(int fd)
{
    QByteArray bytes;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, got);
    return bytes;
}

// Leaves through _exit on every path, so the forked copy runs no destructors or exit handlers of
// the test process, such as the one that would delete the temporary folder.
[[noreturn]] void runChild(int fd, const FormState &state, const storage::DataFolder &folder, ChildSetUp setUp)
{
    if (!setUp(folder))
        ::_exit(kChildNotSetUp);

    FormState mine = state;
    FakeDialogs dialogs;
    compose::Command1Click(mine, dialogs, folder);

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The count goes first, in a fixed width, so that the reader knows how many text and title
    // pairs come before the markers.
    out << qint32(dialogs.messages.size());
    for (const FakeDialogs::Message &message : dialogs.messages)
        out << message.text << message.title;
    out << markerPicture(mine);
    ::_exit(writeAll(fd, bytes) ? kChildSaved : kChildNotReported);
}

}  // namespace

// folder_ takes its path from dir_, so dir_ must stay declared before it.
SaveFolder::SaveFolder() : folder_{dir_.path()}
{
    if (const storage::MaybeError error = storage::createWordTable(folder_.databasePath()))
        qFatal("fixture database: %s", qPrintable(error->text));
}

QStringList SaveFolder::storedWords() const
{
    storage::WordTable table(folder_.databasePath());
    std::vector<storage::StoredRecord> records;
    // The table is read only if it opened; an error from either step becomes a single line, which
    // a comparison with expected words then shows.
    if (storage::MaybeError error = table.open(); error || (error = table.readAll(records)))
        return {QStringLiteral("unreadable: ") + error->text};
    QStringList lines;
    for (const storage::StoredRecord &record : records)
        lines.append(record ? QStringLiteral("%1 %2 %3 %4")
                                  .arg(record->text)
                                  .arg(record->row)
                                  .arg(record->column)
                                  .arg(record->direction)
                            : QStringLiteral("damaged"));
    return lines;
}

void SaveFolder::exec(const QString &sql) const
{
    const QString name = uniqueConnectionName("exec");
    {
        // The query and the handle live in this inner block because removeDatabase needs the
        // connection to be out of use.
        QSqlDatabase db = QSqlDatabase::addDatabase(kDriver, name);
        db.setDatabaseName(folder_.databasePath());
        if (!db.open())
            qFatal("fixture database: %s", qPrintable(db.lastError().text()));
        QSqlQuery query(db);
        if (!query.exec(sql))
            qFatal("fixture statement: %s", qPrintable(query.lastError().text()));
    }
    QSqlDatabase::removeDatabase(name);
}

QStringList SaveFolder::entries() const
{
    // Hidden and system entries are included so that leftover temporary files show up too.
    return QDir(folder_.path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QByteArray fileState(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QByteArrayLiteral("<missing>");
    if (info.isDir())
        return QByteArrayLiteral("<folder>");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArrayLiteral("<unreadable>");
    return file.readAll();
}

QStringList markerPicture(const FormState &state)
{
    QStringList lines;
    for (int k = 0; k < kMarkerCount; ++k) {
        const MarkerState &marker = state.lblNum[k];
        // A line looks like: 0 "1" 30,45 shown.
        lines.append(QStringLiteral("%1 \"%2\" %3,%4 %5")
                         .arg(k)
                         .arg(marker.caption)
                         .arg(marker.left)
                         .arg(marker.top)
                         .arg(marker.visible ? QStringLiteral("shown") : QStringLiteral("hidden")));
    }
    return lines;
}

WriteLock::WriteLock(const QString &databasePath)
    : db_(QSqlDatabase::addDatabase(kDriver, uniqueConnectionName("lock")))
{
    db_.setDatabaseName(databasePath);
    // EXCLUSIVE takes the lock at once; a plain BEGIN would wait for the first statement that
    // needs it.
    if (!db_.open() || !QSqlQuery(db_).exec(QStringLiteral("BEGIN EXCLUSIVE")))
        qFatal("fixture lock: %s", qPrintable(db_.lastError().text()));
}

WriteLock::~WriteLock()
{
    // The name is fetched before the handle is replaced, as the empty handle no longer knows it.
    // Replacing it gives up the last use, which removeDatabase requires.
    const QString name = db_.connectionName();
    QSqlQuery(db_).exec(QStringLiteral("ROLLBACK"));
    db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
}

bool becomeOrdinaryUser(const storage::DataFolder &folder)
{
    // The group goes first: once the user id is no longer root, the process may not change its
    // group.
    if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
        return false;
    // False if the new user cannot reach the database, for example in a folder open to root alone.
    return ::access(QFile::encodeName(folder.databasePath()).constData(), R_OK) == 0;
}

bool limitFileSize(const storage::DataFolder &)
{
    // A write past the limit then fails with an error instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{kChildFileSizeLimit, kChildFileSizeLimit};
    return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

std::optional<ChildSave> saveInChild(const FormState &state, const storage::DataFolder &folder, ChildSetUp setUp)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return {};
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return {};
    }
    if (child == 0) {
        ::close(fds[0]);
        runChild(fds[1], state, folder, setUp);
    }
    ::close(fds[1]);
    // The parent's write end is closed by now, or this read would never end. Reading comes before
    // waitpid because a child with more output than the pipe holds would block and never exit.
    const QByteArray bytes = readAll(fds[0]);
    ::close(fds[0]);
    int status = 0;
    // A child ended by a signal and one that reported a failed set-up or report both give an empty
    // result.
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != kChildSaved)
        return {};

    ChildSave result;
    QDataStream in(bytes);
    qint32 count = 0;
    in >> count;
    for (qint32 i = 0; i < count; ++i) {
        FakeDialogs::Message message;
        in >> message.text >> message.title;
        result.messages.append(message);
    }
    in >> result.markers;
    // A report cut short gives nothing rather than half a result.
    if (in.status() != QDataStream::Ok)
        return {};
    return result;
}

}  // namespace krossvord::test
