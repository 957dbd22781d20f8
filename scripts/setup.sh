#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Set-up shared by start.sh and test.sh: installs the Debian packages that are missing (as root;
# otherwise it prints the command to run and stops), then builds in ./build.
#   bash scripts/setup.sh          the program alone (start.sh)
#   bash scripts/setup.sh --test   also the tests and the benchmarks, and clang for the sanitizer
#                                  and fuzzing builds of CI (test.sh)
#   bash scripts/setup.sh --perf   also what perf/measure-startup.sh needs
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

PACKAGES=(
  qt6-base-dev libqt6sql6-sqlite libsodium-dev zlib1g-dev hunspell-ru tesseract-ocr tesseract-ocr-rus mythes-ru
  libstemmer-dev
  fonts-liberation2 fonts-dejavu-core qt6-translations-l10n
  cmake make g++ pkg-config
)
# desktop-file-utils and appstream check the menu entry and the metainfo that install.sh puts in
# place; Xvfb with a Russian keyboard (setxkbmap), a D-Bus session, the AT-SPI registry and its
# Python client let a test read the window as a screen reader does. Chromium with its driver and
# Selenium solve the exported web page headless; ESLint and HTML Tidy lint its script and its markup.
TEST_PACKAGES=(libbenchmark-dev clang libclang-rt-14-dev poppler-utils desktop-file-utils appstream
  xvfb x11-xkb-utils dbus-daemon at-spi2-core python3-pyatspi chromium chromium-driver python3-selenium nodejs eslint tidy)
# The start-up measurement also needs an X server and the X client library.
PERF_PACKAGES=(libx11-dev xvfb)

missing_packages() {
  local package
  for package in "$@"; do
    dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q '^install ok installed$' || echo "$package"
  done
}

install_missing() {
  local missing
  mapfile -t missing < <(missing_packages "$@")
  if ((${#missing[@]} == 0)); then
    return 0
  fi
  if ((EUID == 0)); then
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
  else
    echo "Не хватает пакетов Debian / Missing Debian packages. Установите их / Install them:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
}

wanted=("${PACKAGES[@]}")
case "${1:-}" in
  "")
    build_options=(-DBUILD_TESTING=OFF -DKROSSVORD_BENCHMARKS=OFF)
    ;;
  --perf)
    # Builds what ./build is set up for; the measurement needs only the program and perf/.
    wanted+=("${PERF_PACKAGES[@]}")
    build_options=()
    ;;
  --test)
    wanted+=("${TEST_PACKAGES[@]}")
    build_options=(-DBUILD_TESTING=ON -DKROSSVORD_BENCHMARKS=ON)
    ;;
  *)
    echo "Использование: bash scripts/setup.sh [--test | --perf] / usage: bash scripts/setup.sh [--test | --perf]" >&2
    exit 2
    ;;
esac
install_missing "${wanted[@]}"

cmake -S "$ROOT" -B "$ROOT/build" -DCMAKE_BUILD_TYPE=Release "${build_options[@]}"
cmake --build "$ROOT/build" -j"$(nproc)"
