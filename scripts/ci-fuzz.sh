#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (in ./build-fuzz unless a folder is given) and runs each
# one on a copy of its seed corpus for a fixed time; a crash, a leak, undefined behaviour or a
# broken invariant fails the run.
#   bash scripts/ci-fuzz.sh [build folder]     60 seconds per target
#   FUZZ_SECONDS=300 bash scripts/ci-fuzz.sh   longer runs
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${1:-$ROOT/build-fuzz}"
SECONDS_PER_TARGET="${FUZZ_SECONDS:-60}"
TARGETS=(fuzz_clue_reader fuzz_record_loader fuzz_ipuz_reader)

cmake -S "$ROOT" -B "$BUILD" \
  -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKROSSVORD_FUZZ=ON -DBUILD_TESTING=OFF
cmake --build "$BUILD" -j"$(nproc)" --target "${TARGETS[@]}"

# The runs grow their corpus in a scratch folder, so the seeds in the repository stay as they are.
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for target in "${TARGETS[@]}"; do
  cp -r "$ROOT/fuzz/corpus/$target" "$WORK/$target"
  mkdir -p "$WORK/$target-findings"
  echo "== $target: ${SECONDS_PER_TARGET} s"
  if ! "$BUILD/bin/$target" -max_total_time="$SECONDS_PER_TARGET" -print_final_stats=1 \
      -artifact_prefix="$WORK/$target-findings/" "$WORK/$target" 2> "$WORK/$target.log"; then
    tail -n 60 "$WORK/$target.log"
    for finding in "$WORK/$target-findings"/*; do
      [[ -e "$finding" ]] || continue
      echo "Input that fails $target ($(basename "$finding")), base64:"
      base64 "$finding"
    done
    exit 1
  fi
  grep -E '^stat::(number_of_executed_units|average_exec_per_sec|new_units_added)|^Done' "$WORK/$target.log"
done
echo "fuzz: ${#TARGETS[@]} passed, 0 failed"
