#!/usr/bin/env bash
# Configures and builds the plug-in for every target:
#   build/native        libStats.so with the tests and tools
#   build/native-asan   the same with AddressSanitizer and UBSan
#   build/native-tsan   libStats.so and the threaded tests with ThreadSanitizer
#   build/mingw-x86_64  Stats.dll (64-bit) with the Windows test programs
#   build/mingw-i686    Stats.dll (32-bit), the product
#   build/fuzz          only the exports' fuzzer (clang, libFuzzer, AddressSanitizer and UBSan)
# Usage: scripts/build.sh [native|native-asan|native-tsan|mingw-x86_64|mingw-i686|fuzz ...]
#        (default: all)
set -euo pipefail
cd "$(dirname "$0")/.."

# ccache (when there) keeps compiled objects across clones and build folders of this machine.
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  # Paths below the checkout count relative to it, so another clone finds the same objects.
  export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
fi

configure() {
  local name=$1; shift
  if [ ! -f "build/$name/build.ninja" ]; then
    cmake -S . -B "build/$name" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "$@" \
      >/dev/null
  fi
}

targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(native native-asan native-tsan mingw-x86_64 mingw-i686 fuzz)
for t in "${targets[@]}"; do
  case "$t" in
    native) configure native ;;
    native-asan) configure native-asan -DSTATS_SANITIZE=ON ;;
    native-tsan) configure native-tsan -DSTATS_SANITIZE_THREAD=ON ;;
    mingw-x86_64) configure mingw-x86_64 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw-x86_64.cmake ;;
    mingw-i686) configure mingw-i686 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw-i686.cmake \
                  -DSTATS_TESTS=OFF ;;
    fuzz) configure fuzz -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DSTATS_TESTS=OFF \
            -DSTATS_FUZZ=ON ;;
    *) echo "unknown target: $t" >&2; exit 2 ;;
  esac
  echo "== building $t"
  only=()
  [ "$t" != fuzz ] || only=(--target export_fuzzer)
  # Progress lines are dropped; warnings and errors stay.
  cmake --build "build/$t" "${only[@]}" | { grep -Ev '^\[[0-9]+/[0-9]+\] ' || true; }
done
ln -sf build/native/compile_commands.json compile_commands.json 2>/dev/null || true
