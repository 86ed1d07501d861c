#!/usr/bin/env bash
# Writes the operators' texts of the package into a folder, with the version filled in and in
# what Notepad shows right on every Windows: README.txt (resources/operator_readme.txt) in
# ASCII and README_RU.txt (resources/operator_readme_ru.txt) in UTF-8 with a byte order mark
# (without the mark, Notepad before Windows 10 reads it in the ANSI code page), both with CR LF.
# Fails on an English text that is not ASCII or a Russian one that is not UTF-8.
# Usage: scripts/operator_readmes.sh <version> <folder>
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -ne 2 ]; then
  echo "usage: $0 <version> <folder>" >&2
  exit 2
fi
version=$1
folder=$2
english=resources/operator_readme.txt
russian=resources/operator_readme_ru.txt
if LC_ALL=C grep -q "$(printf '[\200-\377]')" "$english"; then
  echo "operator_readmes: $english is not ASCII" >&2
  exit 1
fi
if ! iconv -f UTF-8 -t UTF-8 "$russian" >/dev/null 2>&1; then
  echo "operator_readmes: $russian is not UTF-8" >&2
  exit 1
fi
# The version, and CR LF at every line's end.
lines="s/@VERSION@/$version/g; s/\$/\r/"
LC_ALL=C sed "$lines" "$english" >"$folder/README.txt"
{
  printf '\357\273\277'
  LC_ALL=C sed "$lines" "$russian"
} >"$folder/README_RU.txt"
