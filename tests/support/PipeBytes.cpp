/*
 * Moves whole byte arrays through a file descriptor, looping because one call may transfer only
 * part of them.
 */
#include "PipeBytes.h"

#include <unistd.h>

namespace krossvord::test {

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

QByteArray readToEnd(int fd)
{
    QByteArray bytes;
    char buffer[4096];
    ssize_t got = 0;
    // On a pipe, read gives 0 only once every write end is closed.
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, got);
    return bytes;
}

}  // namespace krossvord::test
