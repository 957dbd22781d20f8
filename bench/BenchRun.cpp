// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchSupport.h"

#include <benchmark/benchmark.h>

namespace krossvord::bench {

// Brackets the run with the library's setup and shutdown; a leftover argument stops it first.
int runBenchmarks(int &argc, char **argv)
{
    // Strips recognised flags from argv, so the next check sees only unknown ones.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace krossvord::bench
