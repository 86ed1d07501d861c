#!/usr/bin/env bash
# Holds the code to the layer table that the build writes (<build>/layers.txt: a line per
# layer, "<folder> <library> <layers it uses...>"):
# - includes: a file of a layer includes headers of its own layer, of the layers it uses
#   (directly or through them) and the resource ids, never of another layer; portable code never
#   includes the Windows headers (Windows files: under platform/win32/ and resources/, or named
#   *_win32.*). Files outside the table's folders (tools, tests, bench) are above every layer.
# - symbols (with --nm and the built libraries): no library refers to a symbol that only a layer
#   it does not use defines.
# Usage: scripts/check_layers.sh --table <build>/layers.txt [--nm NM library=path[:path...] ...]
# The build runs it as the target layer_check.
set -uo pipefail
cd "$(dirname "$0")/.."

table=""
nm=""
libraries=()
while [ $# -gt 0 ]; do
  case "$1" in
    --table) table=$2; shift 2 ;;
    --nm) nm=$2; shift 2 ;;
    *=*) libraries+=("$1"); shift ;;
    *) echo "usage: $0 --table FILE [--nm NM library=path ...]" >&2; exit 2 ;;
  esac
done
if [ ! -f "$table" ]; then
  echo "layers: no table (build first): $table" >&2
  exit 2
fi

# "<folder> <allowed folders...>": each layer with the layers it may reach, itself included.
allowed=$(awk '
  { folder[$2] = $1; n = 0
    for (i = 3; i <= NF; i++) uses[$2, ++n] = "stats_" $i
    count[$2] = n; order[++layers] = $2 }
  function reach(lib, i) {
    if (lib in seen) return
    seen[lib] = 1; list = list " " folder[lib]
    for (i = 1; i <= count[lib]; i++) reach(uses[lib, i])
  }
  END {
    for (l = 1; l <= layers; l++) {
      delete seen; list = ""; reach(order[l])
      print order[l] list
    }
  }' "$table")

failed=0

# Includes.
if ! git ls-files '*.cpp' '*.h' '*.rc' | xargs awk -v allowed="$allowed" '
  BEGIN {
    n = split(allowed, lines, "\n")
    for (i = 1; i <= n; i++) {
      m = split(lines[i], f, " ")
      layer[f[2]] = 1
      for (j = 2; j <= m; j++) may[f[2], f[j]] = 1
    }
    failed = 0
  }
  FNR == 1 {
    top = FILENAME; sub(/\/.*/, "", top)
    windowsFile = FILENAME ~ /^(platform\/win32|resources)\// || FILENAME ~ /_win32\.[a-z]+$/
  }
  /^[ \t]*#[ \t]*include/ {
    if (!(top in layer)) next
    header = $0
    sub(/^[^<"]*[<"]/, "", header); sub(/[>"].*$/, "", header)
    target = header; sub(/\/.*/, "", target)
    if (header ~ /\// && (target in layer) && !((top, target) in may)) {
      printf "%s:%d: includes %s, but %s does not use %s\n", FILENAME, FNR, header, top, target
      failed = 1
    }
    if (!windowsFile && (header ~ /^platform\/win32\// || tolower(header) == "windows.h")) {
      printf "%s:%d: portable code includes %s\n", FILENAME, FNR, header
      failed = 1
    }
  }
  END { exit failed }'; then
  failed=1
fi

# Symbols: what each library defines (strongly) and what it refers to.
if [ -n "$nm" ] && [ ${#libraries[@]} -gt 0 ]; then
  symbols=$(mktemp)
  trap 'rm -f "$symbols"' EXIT
  for entry in "${libraries[@]}"; do
    library=${entry%%=*}
    IFS=: read -r -a files <<<"${entry#*=}"
    "$nm" -g -P "${files[@]}" 2>/dev/null |
      awk -v lib="$library" 'NF >= 2 && $2 ~ /^[A-Z]$/ {
        if ($2 == "U") print "U", lib, $1
        else if ($2 !~ /^[WVw]$/) print "D", lib, $1 }'
  done | sort -u >"$symbols"
  if ! awk -v allowed="$allowed" '
    BEGIN {
      n = split(allowed, lines, "\n")
      for (i = 1; i <= n; i++) {
        m = split(lines[i], f, " ")
        folder[f[1]] = f[2]
        for (j = 2; j <= m; j++) may[f[1], f[j]] = 1
      }
    }
    $1 == "D" { definers[$3] = definers[$3] " " $2; next }
    $1 == "U" { need[++needs] = $2 " " $3 }
    END {
      failed = 0
      for (i = 1; i <= needs; i++) {
        split(need[i], f, " "); lib = f[1]; sym = f[2]
        if (!(sym in definers)) continue
        k = split(definers[sym], d, " "); ok = 0; above = ""
        for (j = 1; j <= k; j++) {
          if (d[j] == lib || (lib, folder[d[j]]) in may) ok = 1
          else above = folder[d[j]]
        }
        if (!ok) {
          printf "%s needs %s, defined in %s\n", folder[lib], sym, above
          failed = 1
        }
      }
      exit failed
    }' "$symbols"; then
    failed=1
  fi
fi

if [ "$failed" -eq 0 ]; then
  echo "layers: every include and every symbol within the layer table"
fi
exit "$failed"
