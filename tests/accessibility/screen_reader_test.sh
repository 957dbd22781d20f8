#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts a display and a D-Bus session of the test's own, puts the program with a stored puzzle
# in a temporary folder and lets a script (screen_reader.py unless named) drive it through the
# AT-SPI registry.
#   screen_reader_test.sh BUILD_DIR FIXTURE.ipuz [SCRIPT.py [ARGUMENTS…]]
# Exits 77 (skipped) only when a program the test needs is missing.
set -euo pipefail

BUILD="$1"
FIXTURE="$2"
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
SCRIPT="${3:-$HERE/screen_reader.py}"
shift $(($# < 3 ? $# : 3))
# Debian's Python: pyatspi is a Debian package, not one of another interpreter on the PATH.
PYTHON=/usr/bin/python3

skip() {
  echo "Тест пропущен: $1 (bash scripts/test.sh ставит нужные пакеты). / Skipped: $1." >&2
  exit 77
}

for program in Xvfb setxkbmap dbus-run-session; do
  command -v "$program" >/dev/null || skip "нет программы $program"
done
[[ -x "$PYTHON" ]] && "$PYTHON" -c 'import gi, pyatspi' 2>/dev/null || skip "нет python3-pyatspi"
[[ -e /usr/share/dbus-1/services/org.a11y.Bus.service ]] || skip "нет at-spi2-core"

WORK="$(mktemp -d)"
display_pid=
cleanup() {
  [[ -z "$display_pid" ]] || kill "$display_pid" 2>/dev/null || true
  rm -rf -- "$WORK"
}
trap cleanup EXIT

FOLDER="$WORK/program"
mkdir -p "$FOLDER"
cp -- "$BUILD/bin/krossvord" "$BUILD/bin/krossvord-words.txt" "$BUILD/fresh/dbLetters_97.mdb" "$BUILD/fresh/krossvord.ini" "$FOLDER/"
"$BUILD/bin/krossvord-import" --folder "$FOLDER" "$FIXTURE" >/dev/null

# A display number of its own, far from the usual ones; Xvfb writes it into the pipe once it
# listens, and ends at once when another server has that number. Without -noreset the server
# starts afresh whenever its last client leaves, and a client connecting just then is refused.
mkfifo "$WORK/display"
display=
for attempt in 1 2 3 4 5 6 7 8 9 10; do
  number=$((200 + RANDOM % 700))
  Xvfb ":$number" -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$WORK/display" 2>"$WORK/xvfb.log" &
  display_pid=$!
  if read -r display <"$WORK/display"; then
    break
  fi
  wait "$display_pid" || true
  display_pid=
done
[[ -n "$display" ]] || { cat "$WORK/xvfb.log" >&2; exit 1; }

# A Russian keyboard, as the solver's: the Cyrillic letters then have keys of their own, and a
# letter sent through the registry is not put on a borrowed key that Qt may read before it has
# heard of the change.
DISPLAY=":$display" setxkbmap -layout ru

export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export HOME="$WORK"
DISPLAY=":$display" PYTHONPATH="$HERE" dbus-run-session -- "$PYTHON" "$SCRIPT" "$FOLDER" "$@"
