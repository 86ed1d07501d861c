#!/usr/bin/env bash
# Builds the exports' fuzzer and runs it for as long as one wants (default 600 seconds), from
# the seed corpus, in one process. New inputs are kept in build/fuzz/fuzz-run/corpus and used
# again by the next run; a finding is written to build/fuzz/fuzz-run/ as crash-*, leak-* or
# timeout-* (run the fuzzer on that file alone to see it again).
# Usage: scripts/fuzz.sh [seconds] [more libFuzzer options]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
[ $# -eq 0 ] || shift

scripts/build.sh fuzz
root=$(pwd)
run=$root/build/fuzz/fuzz-run
mkdir -p "$run/corpus"
cd "$run"  # the reset's folder search looks at the real disk: an empty folder
exec "$root/build/fuzz/bin/export_fuzzer" -max_total_time="$seconds" -timeout=10 \
  -print_final_stats=1 -dict="$root/tests/fuzz/export_fuzzer.dict" -artifact_prefix="$run/" \
  "$@" "$run/corpus" "$root/tests/fuzz/corpus"
