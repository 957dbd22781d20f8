#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# krossvord-words against grep -x over the same word file: the median wall time of one pattern
# query by each, as whole processes, interleaved, and their ratio.
#   bash perf/words-vs-grep.sh [ROUNDS] [PATTERN]
# PATTERN is the tool's (к?т); grep gets the same in capitals with "." for "?".
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
ROUNDS="${1:-200}"
PATTERN="${2:-к?т}"
BIN="$ROOT/build/bin"
TOOL="$BIN/krossvord-words"
LIST="$BIN/krossvord-words.txt"
[[ -x "$TOOL" && -f "$LIST" ]] || { echo "$TOOL or $LIST is not built: run bash scripts/test.sh first" >&2; exit 1; }

export LC_ALL=C.UTF-8
REGEX="${PATTERN^^}"
REGEX="${REGEX//\?/.}"
# An empty folder has no own list, so both read the one file.
FOLDER="$(mktemp -d)"
trap 'rm -rf "$FOLDER"' EXIT
cp "$LIST" "$FOLDER/"
[[ "$("$TOOL" --folder "$FOLDER" "$PATTERN" | sort)" == "$(grep -x "$REGEX" "$LIST" | sort)" ]] ||
  echo "note: the two give different words for $PATTERN (Е and Ё are one letter for the tool)" >&2

nanoseconds() { date +%s%N; }
tool_times=()
grep_times=()
for ((round = 0; round < ROUNDS; ++round)); do
  start=$(nanoseconds); "$TOOL" --folder "$FOLDER" "$PATTERN" >/dev/null; tool_times+=($(($(nanoseconds) - start)))
  start=$(nanoseconds); grep -x "$REGEX" "$FOLDER/krossvord-words.txt" >/dev/null || true; grep_times+=($(($(nanoseconds) - start)))
done
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
tool=$(median "${tool_times[@]}")
grep=$(median "${grep_times[@]}")
awk -v t="$tool" -v g="$grep" -v p="$PATTERN" 'BEGIN { printf "%s: krossvord-words %.2f ms, grep -x %.2f ms, %.2f×\n", p, t / 1e6, g / 1e6, t / g }'
