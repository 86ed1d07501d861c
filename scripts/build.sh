#!/usr/bin/env bash
# Configures and builds the plug-in for every target:
#   build/native        libStats.so with the tests and tools
#   build/native-asan   the same with AddressSanitizer and UBSan
#   build/native-tsan   libStats.so and the threaded tests with ThreadSanitizer
#   build/mingw-x86_64  Stats.dll (64-bit) with the Windows test programs
#   build/mingw-i686    Stats.dll (32-bit) as it ships, without the tests' checks, with the
#                       unit and integration suites and the session player built against the
#                       same code (run under 32-bit wine in qemu-i386: scripts/wine32_run.sh);
#                       the test command also checks the DLL's export and import tables
#   build/linux-i686    the 32-bit library with the unit and integration suites, laid out and
#                       computed as the 32-bit DLL is (run under qemu-i386)
#   build/fuzz          only the exports' fuzzer (clang, libFuzzer, AddressSanitizer and UBSan)
# and, not in the default list:
#   build/replay        only libStats.so and the replay tool (scripts/replay_sample.sh)
#   build/robot         only the log robot, libStats.so and the replay tool (scripts/robot_demo.sh)
#   build/package-i686  only the 32-bit Stats.dll, without tests: the product (scripts/package.sh)
# Usage: scripts/build.sh [native|native-asan|native-tsan|mingw-x86_64|mingw-i686|linux-i686|
#                          fuzz|replay|robot|package-i686 ...]   (default: all but the last three)
set -euo pipefail
cd "$(dirname "$0")/.."

# ccache (when there) keeps compiled objects across clones and build folders of this machine.
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  # Paths below the checkout count relative to it, so another clone finds the same objects.
  export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
  # The test programs' precompiled header is cached too.
  export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
  # A miss runs the compiler alone, not the preprocessor first: the files a result depends on
  # are read from the compiler's own list (-MD). A build from an empty cache costs a few
  # per cent more than without ccache instead of about a sixth.
  export CCACHE_DEPEND=1
fi

# The trees of the tests keep line tables only (-g1): backtraces and the sanitizers' reports
# still name file and line, and compiling takes a third less time than with full debug
# information. For a debugger's variables, configure a tree of your own with -DCMAKE_BUILD_TYPE=Debug.
line_tables=(-DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
             -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG")
# Under the address sanitizer at -O1, as its makers advise: a third less compiling than -O2,
# with every check in place.
sanitized_line_tables=(-DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG"
                       -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG")

# Configures a folder when it is new or its options changed.
configure() {
  local name=$1; shift
  local options="$*"
  if [ ! -f "build/$name/build.ninja" ] ||
     [ "$(cat "build/$name/configure-options" 2>/dev/null)" != "$options" ]; then
    cmake -S . -B "build/$name" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "$@" \
      >/dev/null
    echo "$options" >"build/$name/configure-options"
  fi
}

targets=("$@")
[ ${#targets[@]} -gt 0 ] ||
  targets=(native native-asan native-tsan mingw-x86_64 mingw-i686 linux-i686 fuzz)
for t in "${targets[@]}"; do
  case "$t" in
    native) configure native "${line_tables[@]}" ;;
    native-asan) configure native-asan "${sanitized_line_tables[@]}" -DSTATS_SANITIZE=ON ;;
    native-tsan) configure native-tsan "${line_tables[@]}" -DSTATS_SANITIZE_THREAD=ON ;;
    mingw-x86_64) configure mingw-x86_64 "${line_tables[@]}" \
                    -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw-x86_64.cmake ;;
    mingw-i686) configure mingw-i686 "${line_tables[@]}" \
                  -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw-i686.cmake -DSTATS_TESTS=ON \
                  -DSTATS_AS_SHIPPED=ON ;;
    linux-i686) configure linux-i686 "${line_tables[@]}" \
                  -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-linux-i686.cmake ;;
    replay) configure replay -DSTATS_TESTS=OFF ;;
    robot) configure robot -DSTATS_TESTS=OFF ;;
    package-i686) configure package-i686 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw-i686.cmake \
                    -DSTATS_TESTS=OFF ;;
    fuzz) configure fuzz "${line_tables[@]}" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
            -DSTATS_TESTS=OFF -DSTATS_FUZZ=ON ;;
    *) echo "unknown target: $t" >&2; exit 2 ;;
  esac
  echo "== building $t"
  only=()
  case "$t" in
    fuzz) only=(--target export_fuzzer) ;;
    linux-i686) only=(--target unit_tests integration_tests) ;;
    # Only what runs under 32-bit wine (see the README), and the DLL whose tables are checked.
    mingw-i686) only=(--target Stats unit_tests integration_tests kelm_session_player) ;;
    replay) only=(--target kelm_replay) ;;
    robot) only=(--target kelm_robot kelm_replay) ;;
    package-i686) only=(--target Stats) ;;
  esac
  # Progress lines are dropped; warnings and errors stay.
  cmake --build "build/$t" "${only[@]}" | { grep -Ev '^\[[0-9]+/[0-9]+\] ' || true; }
done
ln -sf build/native/compile_commands.json compile_commands.json 2>/dev/null || true
