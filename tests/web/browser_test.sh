#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Exports the web pages of two stored puzzles and lets browser_test.py solve them in headless
# Chromium through chromedriver.
#   browser_test.sh BUILD_DIR SMALL.ipuz LARGE.ipuz
# Exits 77 (skipped) only when a program the test needs is missing.
set -euo pipefail

BUILD="$1"
SMALL="$2"
LARGE="$3"
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# Debian's Python: selenium is a Debian package, not one of another interpreter on the PATH.
PYTHON=/usr/bin/python3

skip() {
  echo "Тест пропущен: $1 (bash scripts/test.sh ставит нужные пакеты). / Skipped: $1." >&2
  exit 77
}

for program in /usr/bin/chromium /usr/bin/chromedriver pdfinfo; do
  command -v "$program" >/dev/null || skip "нет программы $program"
done
[[ -x "$PYTHON" ]] && "$PYTHON" -c 'import selenium' 2>/dev/null || skip "нет python3-selenium"

WORK="$(mktemp -d)"
trap 'rm -rf -- "$WORK"' EXIT

source "$HERE/export_page.sh"
export_page "$BUILD" "$SMALL" "$WORK/small" "$WORK/small.html"
export_page "$BUILD" "$SMALL" "$WORK/small" "$WORK/small-answers.html" --answers
export_page "$BUILD" "$LARGE" "$WORK/large" "$WORK/large.html"

# Chromium keeps its profile and caches under HOME.
export HOME="$WORK"
"$PYTHON" "$HERE/browser_test.py" "$WORK/small.html" "$WORK/small-answers.html" "$WORK/large.html" "$WORK"
