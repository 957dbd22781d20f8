// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FileSizeLimit.h"

namespace krossvord::test {

// Lowers the process's file size limit and ignores SIGXFSZ; the class saves both settings first
// and puts both back in its destructor.
void limitFileSize(qint64 bytes)
{
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    // The hard limit stays, so even an ordinary user can raise this one again.
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, SIG_IGN);
}

FileSizeLimit::FileSizeLimit(qint64 bytes)
{
    ::getrlimit(RLIMIT_FSIZE, &before_);
    ::sigaction(SIGXFSZ, nullptr, &beforeSignal_);
    limitFileSize(bytes);
}

FileSizeLimit::~FileSizeLimit()
{
    ::setrlimit(RLIMIT_FSIZE, &before_);
    ::sigaction(SIGXFSZ, &beforeSignal_, nullptr);
}

}  // namespace krossvord::test
