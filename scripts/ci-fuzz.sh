#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with clang (in ./build-fuzz unless a folder is given) and runs them
# side by side, each on a copy of its seed corpus for a fixed time and with a log of its own; a
# crash, a leak, undefined behaviour or a broken invariant in any of them fails the run.
#   bash scripts/ci-fuzz.sh [build folder]     60 seconds per target
#   FUZZ_SECONDS=300 bash scripts/ci-fuzz.sh   longer runs
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${1:-$ROOT/build-fuzz}"
SECONDS_PER_TARGET="${FUZZ_SECONDS:-60}"
# Every fuzz target, once: the build, the runs and the summary all read this list.
TARGETS=(fuzz_clue_reader fuzz_record_loader fuzz_ipuz_reader fuzz_layout_list fuzz_word_list
  fuzz_thesaurus_reader fuzz_clue_library)

cmake -S "$ROOT" -B "$BUILD" \
  -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKROSSVORD_FUZZ=ON -DBUILD_TESTING=OFF
cmake --build "$BUILD" -j"$(nproc)" --target "${TARGETS[@]}"

# The runs grow their corpus in a scratch folder, so the seeds in the repository stay as they are.
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

run_target() {
  local target="$1"
  cp -r "$ROOT/fuzz/corpus/$target" "$WORK/$target"
  mkdir -p "$WORK/$target-findings"
  "$BUILD/fuzz/$target" -max_total_time="$SECONDS_PER_TARGET" -print_final_stats=1 \
    -artifact_prefix="$WORK/$target-findings/" "$WORK/$target" 2> "$WORK/$target.log"
}

echo "== ${TARGETS[*]}: ${SECONDS_PER_TARGET} s each, side by side"
declare -A RUNS
for target in "${TARGETS[@]}"; do
  run_target "$target" &
  RUNS[$target]=$!
done

FAILED=()
for target in "${TARGETS[@]}"; do
  if wait "${RUNS[$target]}"; then
    echo "== $target"
    grep -E '^stat::(number_of_executed_units|average_exec_per_sec|new_units_added)|^Done' "$WORK/$target.log"
  else
    FAILED+=("$target")
  fi
done

for target in "${FAILED[@]}"; do
  echo "== $target FAILED"
  tail -n 60 "$WORK/$target.log"
  for finding in "$WORK/$target-findings"/*; do
    [[ -e "$finding" ]] || continue
    echo "Input that fails $target ($(basename "$finding")), base64:"
    base64 "$finding"
  done
done
echo "fuzz: $(( ${#TARGETS[@]} - ${#FAILED[@]} )) passed, ${#FAILED[@]} failed"
[[ ${#FAILED[@]} -eq 0 ]]
