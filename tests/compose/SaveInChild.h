// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_SAVEINCHILD_H
#define KROSSVORD_SAVEINCHILD_H

#include "state/FormState.h"
#include "storage/base/DataFolder.h"
#include "support/FakeDialogs.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace krossvord::test {

// What a Save run in another process showed: its messages and the markers it left, or why the
// child gave no report.
struct ChildSave {
    QString failure;
    QList<FakeDialogs::Message> messages;
    QStringList markers;
};

// Sets up the child process of saveInChild before it saves; false when that is impossible here.
using ChildSetUp = bool (*)(const storage::DataFolder &folder);

// Runs Save in a child process set up by `setUp`. Empty when the child could not be set up.
std::optional<ChildSave> saveInChild(const FormState &state, const storage::DataFolder &folder, ChildSetUp setUp);

// The child becomes an ordinary user (see giveUpRoot) that can still read the folder.
bool becomeOrdinaryUser(const storage::DataFolder &folder);

// Bytes that no file written by a child limited by limitFileSize may grow beyond.
inline constexpr int kChildFileSizeLimit = 12 * 1024;

// The child may write no file beyond kChildFileSizeLimit bytes, as under a quota.
bool limitFileSize(const storage::DataFolder &folder);

}  // namespace krossvord::test

#endif
