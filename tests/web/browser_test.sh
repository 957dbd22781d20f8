#!/usr/bin/env bash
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

# A program folder with the puzzle stored in it, and its page exported.
export_pages() {
  local folder="$WORK/$1" fixture="$2"
  shift 2
  mkdir -p "$folder"
  cp -- "$BUILD/fresh/dbLetters_97.mdb" "$BUILD/fresh/krossvord.ini" "$folder/"
  "$BUILD/bin/krossvord-import" --folder "$folder" "$fixture" >/dev/null
  local page
  for page in "$@"; do
    case "$page" in
      *answers*) "$BUILD/bin/krossvord-export" --folder "$folder" --answers "$WORK/$page" >/dev/null ;;
      *) "$BUILD/bin/krossvord-export" --folder "$folder" "$WORK/$page" >/dev/null ;;
    esac
  done
}
export_pages small "$SMALL" small.html small-answers.html
export_pages large "$LARGE" large.html

# Chromium keeps its profile and caches under HOME.
export HOME="$WORK"
"$PYTHON" "$HERE/browser_test.py" "$WORK/small.html" "$WORK/small-answers.html" "$WORK/large.html" "$WORK"
