// SPDX-License-Identifier: GPL-3.0-or-later
#include "PipeBytes.h"

#include <unistd.h>

namespace krossvord::test {

// Moves whole byte arrays through file descriptors, looping because one write or read may handle
// only a part.
bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        // If 4096 of 10000 bytes went out, the next write starts at offset 4096 with 5904 left.
        const ssize_t written = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

QByteArray readToEnd(int fd)
{
    QByteArray bytes;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        // Zero is the end, a negative value an error; both return what has come so far.
        if (got <= 0)
            return bytes;
        bytes.append(buffer, got);
    }
}

}  // namespace krossvord::test
