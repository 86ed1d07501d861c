#!/usr/bin/env bash
# Loads, uses and unloads the plug-in many times in one process and checks that memory, open
# files and threads stay flat (the test LoadCyclesTest with more cycles than the test command
# runs). Each cycle takes about 30 ms on Linux and 90 ms under wine.
# Usage: scripts/load_cycles.sh [cycles] [native|mingw-x86_64]   (default: 10000 native)
set -euo pipefail
cd "$(dirname "$0")/.."

cycles=${1:-10000}
target=${2:-native}
scripts/build.sh "$target"
export STATS_LOAD_CYCLES=$cycles
case "$target" in
  native) build/native/bin/integration_tests --gtest_filter='LoadCyclesTest.*' ;;
  mingw-x86_64)
    bin=build/mingw-x86_64/bin
    export WINEPREFIX=$PWD/build/mingw-x86_64/wineprefix WINEDEBUG=-all
    [ -d "$WINEPREFIX" ] || tests/win32/make_wine_prefix.sh "$WINEPREFIX"
    (cd "$bin" && /usr/lib/wine/wine64 integration_tests.exe --gtest_filter='LoadCyclesTest.*') ;;
  *) echo "unknown target: $target (native or mingw-x86_64)" >&2; exit 2 ;;
esac
