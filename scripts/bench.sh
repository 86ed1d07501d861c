#!/usr/bin/env bash
# Builds the plug-in and the benchmark optimised, without the tests (build/release), and runs
# the benchmark in build/bench-work. Arguments go to kelm_bench (--help lists them).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
if [ ! -f build/release/build.ninja ]; then
  cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DSTATS_TESTS=OFF >/dev/null
fi
cmake --build build/release --target kelm_bench | { grep -Ev '^\[[0-9]+/[0-9]+\] ' || true; }
exec build/release/bin/kelm_bench --dir build/bench-work "$@"
