// The Qt SQL drivers are plugins, and loading them needs an application object.

#include "BenchSupport.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return krossvord::bench::runBenchmarks(argc, argv);
}
