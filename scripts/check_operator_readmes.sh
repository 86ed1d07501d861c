#!/usr/bin/env bash
# Checks the operators' texts as the package gets them (scripts/operator_readmes.sh): the
# version filled in; README.txt ASCII, README_RU.txt UTF-8 that opens with one byte order mark
# and holds Russian text; in both, every line ends in CR LF and no other CR or LF is there.
# Prints each fault; fails when there is one.
set -uo pipefail
cd "$(dirname "$0")/.."

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
version=9.8.7
if ! scripts/operator_readmes.sh "$version" "$folder"; then
  echo "operator_readmes.sh failed"
  exit 1
fi
english=$folder/README.txt
russian=$folder/README_RU.txt
bom=$(printf '\357\273\277')
faults=0
fault() {
  echo "$1"
  faults=$((faults + 1))
}

for file in "$english" "$russian"; do
  name=$(basename "$file")
  [ -s "$file" ] || fault "$name is empty"
  LC_ALL=C grep -q "$(printf '[^\r]$')" "$file" && fault "$name: a line does not end in CR LF"
  LC_ALL=C grep -q "$(printf '\r.')" "$file" && fault "$name: a CR inside a line"
  [ "$(tail -c 2 "$file" | od -An -tx1 | tr -d ' ')" = 0d0a ] || fault "$name: no CR LF at its end"
  grep -q '@VERSION@' "$file" && fault "$name: the version is not filled in"
  head -n 1 "$file" | grep -q "KELM Stats $version " ||
    fault "$name: the first line does not name $version"
done
LC_ALL=C grep -q "$(printf '[\200-\377]')" "$english" && fault "README.txt is not ASCII"
[ "$(head -c 3 "$russian")" = "$bom" ] || fault "README_RU.txt does not open with a byte order mark"
[ "$(tail -c +4 "$russian" | head -c 3)" = "$bom" ] && fault "README_RU.txt has two byte order marks"
iconv -f UTF-8 -t UTF-8 "$russian" >/dev/null 2>&1 || fault "README_RU.txt is not UTF-8"
grep -q 'УСТАНОВКА' "$russian" || fault "README_RU.txt holds no Russian text"
[ "$faults" -eq 0 ]
