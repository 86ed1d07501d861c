#!/usr/bin/env bash
# Builds the product, the 32-bit Stats.dll, alone (build/package-i686: no tests) and writes
# dist/Stats-<version>-win32.zip with Stats.dll, README.txt and README_RU.txt for operators
# (scripts/operator_readmes.sh) and SHA256SUMS.txt, and the zip's own checksum beside it.
# Installs what it needs (apt) when missing.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh package
scripts/build.sh package-i686 >/dev/null
build=build/package-i686
dll=$build/bin/Stats.dll
version=$(sed -n 's/^#define STATS_VERSION_TEXT "\(.*\)"$/\1/p' "$build/generated/stats_version.h")
if [ -z "$version" ]; then
  echo "package: no version in $build/generated/stats_version.h" >&2
  exit 1
fi
# A 32-bit DLL whose version resource names that version.
if ! i686-w64-mingw32-objdump -f "$dll" | grep -q 'file format pei-i386'; then
  echo "package: $dll is not a 32-bit Windows DLL" >&2
  exit 1
fi
if ! i686-w64-mingw32-strings -el "$dll" | grep -qxF "$version"; then
  echo "package: the version resource of $dll does not name $version" >&2
  exit 1
fi

name=Stats-$version-win32
stage=$build/$name
rm -rf "$stage"
mkdir -p "$stage" dist
cp "$dll" "$stage/Stats.dll"
scripts/operator_readmes.sh "$version" "$stage"
files=(Stats.dll README.txt README_RU.txt)
(cd "$stage" && sha256sum "${files[@]}" >SHA256SUMS.txt)
zip=$PWD/dist/$name.zip
rm -f "$zip" "$zip.sha256"
(cd "$stage" && cmake -E tar cf "$zip" --format=zip "${files[@]}" SHA256SUMS.txt)
(cd dist && sha256sum "$name.zip" >"$name.zip.sha256")
echo "dist/$name.zip"
