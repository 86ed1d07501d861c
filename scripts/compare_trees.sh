#!/usr/bin/env bash
# Compares two folders file by file, byte for byte: names every file found on one side only
# and every file that differs, with its first differing line on both sides (control
# characters shown as ^M and so on). Exit code 0 when they are equal, 1 otherwise.
# Usage: scripts/compare_trees.sh FOLDER-A FOLDER-B [NAME-A NAME-B]
set -uo pipefail
[ $# -eq 2 ] || [ $# -eq 4 ] || { echo "usage: $0 FOLDER-A FOLDER-B [NAME-A NAME-B]" >&2; exit 2; }
a=$1 b=$2 name_a=${3:-$1} name_b=${4:-$2}
listing() { (cd "$1" && find . -type f | sed 's|^\./||' | LC_ALL=C sort); }
files_a=$(listing "$a") && files_b=$(listing "$b") || exit 2

differences=0
compared=0
while IFS= read -r name; do
  [ -n "$name" ] || continue
  case $name in
    $'\t'*) echo "only in $name_b: ${name#$'\t'}" ;;
    *) echo "only in $name_a: $name" ;;
  esac
  differences=$((differences + 1))
done < <(LC_ALL=C comm -3 <(echo "$files_a") <(echo "$files_b"))
while IFS= read -r name; do
  [ -n "$name" ] || continue
  compared=$((compared + 1))
  cmp -s "$a/$name" "$b/$name" && continue
  differences=$((differences + 1))
  report=$(cmp "$a/$name" "$b/$name" 2>&1)
  line=$(echo "$report" | sed -n 's/.*line \([0-9]*\).*/\1/p')
  # "EOF on <file> after byte N, line L": one file is the start of the other.
  case $report in *EOF*) line=$((line + 1)) ;; esac
  echo "differs: $name, line $line"
  echo "  $name_a: $(sed -n "${line}p" "$a/$name" | cat -v)"
  echo "  $name_b: $(sed -n "${line}p" "$b/$name" | cat -v)"
done < <(LC_ALL=C comm -12 <(echo "$files_a") <(echo "$files_b"))
if [ "$differences" -ne 0 ]; then
  echo "$differences differences ($compared files on both sides)"
  exit 1
fi
echo "$compared files equal"
