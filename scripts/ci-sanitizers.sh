#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program and its tests with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer
# (./build-asan unless a folder is given) and runs every test there; any report fails the run.
#   bash scripts/ci-sanitizers.sh [build folder]
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${1:-$ROOT/build-asan}"
SANITIZE="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all"
# An index past a std::array inside a larger object, or past a QString's size within its capacity,
# escapes AddressSanitizer; the libraries' own checks catch it.
INDEX_CHECKS="-D_GLIBCXX_ASSERTIONS -DQT_FORCE_ASSERTS"

cmake -S "$ROOT" -B "$BUILD" \
  -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="$SANITIZE $INDEX_CHECKS" \
  -DCMAKE_EXE_LINKER_FLAGS="$SANITIZE"
cmake --build "$BUILD" -j"$(nproc)"

export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd "$BUILD"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
