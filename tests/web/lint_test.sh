#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The web page's own files through Debian's linters: the script through ESLint, the exported
# pages through HTML Tidy. Debian 12 has no CSS linter that works offline.
#   lint_test.sh SOURCE_DIR BUILD_DIR PUZZLE.ipuz
# Exits 77 (skipped) only when a program the test needs is missing.
set -euo pipefail

SOURCE="$1"
BUILD="$2"
FIXTURE="$3"
WEB="$SOURCE/sheet/web"
# Debian's Node.js and ESLint, whatever other Node.js stands first on the PATH: ESLint's script
# starts the first "node" it finds, and another one may not find Debian's modules or run them.
NODE=/usr/bin/node
ESLINT=/usr/share/nodejs/eslint/bin/eslint.js

skip() {
  echo "Тест пропущен: $1 (bash scripts/test.sh ставит нужные пакеты). / Skipped: $1." >&2
  exit 77
}
for program in "$NODE" "$ESLINT" tidy; do
  command -v "$program" >/dev/null || skip "нет программы $program"
done

failed=0
# Debian's ESLint finds its modules there, whichever Node.js runs it.
(cd "$WEB" && NODE_PATH=/usr/share/nodejs "$NODE" "$ESLINT" --no-eslintrc -c eslint.json page.js) || failed=1

# The style and the script stand inline: a "</" in them would end their element early.
for file in "$WEB/page.css" "$WEB/page.js"; do
  if grep -n '</' "$file"; then
    echo "$file: «</» would end the inline element" >&2
    failed=1
  fi
done

WORK="$(mktemp -d)"
trap 'rm -rf -- "$WORK"' EXIT
source "$(dirname "${BASH_SOURCE[0]}")/export_page.sh"
export_page "$BUILD" "$FIXTURE" "$WORK/program" "$WORK/blank.html"
export_page "$BUILD" "$FIXTURE" "$WORK/program" "$WORK/answers.html" --answers
for page in "$WORK/blank.html" "$WORK/answers.html"; do
  # Tidy 5.6 predates the ARIA attributes that place a cell on the whole grid.
  if tidy -q -e "$page" 2>&1 | grep -v 'proprietary attribute "aria-\(row\|col\)\(count\|index\)"'; then
    echo "$(basename "$page"): HTML Tidy found the above" >&2
    failed=1
  fi
done
exit "$failed"
