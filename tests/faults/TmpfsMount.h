// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_TMPFSMOUNT_H
#define KROSSVORD_TMPFSMOUNT_H

#include <QString>

namespace krossvord::test {

// A small tmpfs mounted over a folder for the life of the object, so that a full disk and a
// read-only file system are real ones: root alone does not get past them. Mounting needs root;
// failure() says why it did not work.
class TmpfsMount {
public:
    TmpfsMount(const QString &path, qint64 sizeBytes);
    ~TmpfsMount();
    TmpfsMount(const TmpfsMount &) = delete;
    TmpfsMount &operator=(const TmpfsMount &) = delete;

    bool isMounted() const { return mounted_; }
    const QString &failure() const { return failure_; }

    bool remountReadOnly();

    // Fills the file system with the file `name`, leaving `freeBytes` free (in whole pages).
    bool fillUp(const QString &name, qint64 freeBytes);

private:
    QString path_;
    bool mounted_ = false;
    QString failure_;
};

}  // namespace krossvord::test

#endif
