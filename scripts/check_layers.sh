#!/usr/bin/env bash
# Fails when a file includes a header of a layer above its own, or when portable code includes
# the Windows headers. Layers from the bottom up (resources hold only ids, for every layer):
#   common, resources < platform < state < engine < reports < callcheck < windows < plugin
#   < tools, tests, bench
# Windows files are those under platform/win32/ and resources/, and those named *_win32.*.
set -uo pipefail
cd "$(dirname "$0")/.."

git ls-files '*.cpp' '*.h' '*.rc' | xargs awk '
  BEGIN {
    split("common resources platform state engine reports callcheck windows plugin " \
          "tools tests bench", names, " ")
    split("0 0 1 2 3 4 5 6 7 8 8 8", ranks, " ")
    for (i in names) rank[names[i]] = ranks[i]
    failed = 0
  }
  FNR == 1 {
    layer = FILENAME; sub(/\/.*/, "", layer)
    windowsFile = FILENAME ~ /^(platform\/win32|resources)\// || FILENAME ~ /_win32\.[a-z]+$/
  }
  /^[ \t]*#[ \t]*include/ {
    if (!(layer in rank)) next
    header = $0
    sub(/^[^<"]*[<"]/, "", header); sub(/[>"].*$/, "", header)
    top = header; sub(/\/.*/, "", top)
    if (header ~ /\// && (top in rank) && rank[top] > rank[layer]) {
      printf "%s:%d: includes %s, a layer above %s\n", FILENAME, FNR, header, layer
      failed = 1
    }
    if (!windowsFile && rank[layer] < 8 && (header ~ /^platform\/win32\// || tolower(header) == "windows.h")) {
      printf "%s:%d: portable code includes %s\n", FILENAME, FNR, header
      failed = 1
    }
  }
  END {
    if (!failed) print "layers: no upward include"
    exit failed
  }'
