// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_FILESIZELIMIT_H
#define KROSSVORD_FILESIZELIMIT_H

#include <QtGlobal>

#include <csignal>

#include <sys/resource.h>

namespace krossvord::test {

// From here on no file of this process may grow past `bytes`: a write beyond fails with EFBIG, as
// a write fails on a full disk, instead of the process being stopped by SIGXFSZ. No root needed.
void limitFileSize(qint64 bytes);

// The same for the life of the object, in the test's own process; the limit before comes back.
class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit before_{};
    struct sigaction beforeSignal_ {};
};

}  // namespace krossvord::test

#endif
