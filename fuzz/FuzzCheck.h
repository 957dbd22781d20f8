// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_FUZZCHECK_H
#define KROSSVORD_FUZZCHECK_H

#include <cstdio>
#include <cstdlib>

namespace krossvord {

// A broken invariant is a finding: abort so that libFuzzer keeps the input.
inline void fuzzCheck(bool holds, const char *invariant)
{
    if (holds)
        return;
    std::fprintf(stderr, "Invariant broken: %s\n", invariant);
    std::abort();
}

}  // namespace krossvord

#endif
