// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt SQL drivers are plugins, and loading them needs an application object.

#include "BenchSupport.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    return krossvord::bench::runInApplication<QCoreApplication>(argc, argv);
}
