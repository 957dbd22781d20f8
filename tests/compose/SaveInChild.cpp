// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveInChild.h"

#include "compose/SaveCommand.h"
#include "support/ChildProcess.h"
#include "support/MarkerPicture.h"
#include "support/WithoutRoot.h"

#include <QDataStream>
#include <QFile>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

namespace krossvord::test {

namespace {

// The child's report: the messages, then the markers.
QByteArray savedAndReported(const FormState &state, const storage::DataFolder &folder)
{
    // Save places the markers in the state it is given, so it runs on a copy; the caller's state
    // is const.
    FormState mine = state;
    FakeDialogs dialogs;
    compose::Command1Click(mine, dialogs, folder);

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << qint32(dialogs.messages.size());
    for (const FakeDialogs::Message &message : dialogs.messages)
        out << message.text << message.title;
    out << markerPicture(mine);
    return bytes;
}

// Reads in the order savedAndReported writes: the count, a text and a title per message, then the
// markers. A change to one of the two needs the same change in the other.
ChildSave readReport(const QByteArray &bytes)
{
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
    // A report that ends early sets the stream's status, and the messages read up to then are
    // dropped.
    if (in.status() != QDataStream::Ok)
        return {QStringLiteral("the child's report is cut"), {}, {}};
    return result;
}

}  // namespace

bool becomeOrdinaryUser(const storage::DataFolder &folder)
{
    // access() checks the real user, so it must come after giveUpRoot(): root could read the file
    // whatever its mode.
    return giveUpRoot() && ::access(QFile::encodeName(folder.databasePath()).constData(), R_OK) == 0;
}

bool limitFileSize(const storage::DataFolder &)
{
    // A write past the limit then fails with an error instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{kChildFileSizeLimit, kChildFileSizeLimit};
    return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

// The parent's `state` cannot show what the child's Save did, which is why the markers come back
// as bytes. An empty result means "not set up here"; a child that failed gives a ChildSave with
// `failure` filled.
std::optional<ChildSave> saveInChild(const FormState &state, const storage::DataFolder &folder, ChildSetUp setUp)
{
    const ChildResult result = runInChild([&] { return setUp(folder); },
                                          [&] { return savedAndReported(state, folder); });
    switch (result.outcome) {
    case ChildResult::Outcome::Finished:
        return readReport(result.output);
    case ChildResult::Outcome::NotSetUp:
        return {};
    case ChildResult::Outcome::Failed:
        break;
    }
    return ChildSave{result.failure, {}, {}};
}

}  // namespace krossvord::test
