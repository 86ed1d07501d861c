#!/usr/bin/env bash
# Installs what is missing, builds every target and runs every test suite:
# native (plain, with address and undefined-behaviour sanitizers, and the threaded tests with
# the thread sanitizer), the Windows suites under wine64 and Xvfb, the unit and integration
# suites as 32-bit code under qemu-i386, the tables of the 32-bit DLL and its suites and the
# differential run against the 64-bit DLL under 32-bit wine in qemu-i386, and a one-minute run
# of the exports' fuzzer, then the layer rule and the formatting.
# Each stage's time is printed as it ends and again in a table before the last line, which is
# the overall count. The Windows suites under wine64 wait far more than they compute (the load
# cycles alone sleep three minutes), so they run beside the builds that follow theirs; those
# builds run at the lowest priority, so the suites keep the timing of an idle machine.
set -uo pipefail
cd "$(dirname "$0")/.."

# Runs a stage and notes its wall-clock time and the processor time of its processes.
stage_lines=()
started=$(date +%s)
times_file=$(mktemp)
# The processor seconds of finished child processes, from the last line of bash's times.
cpu_seconds() {
  tail -1 | awk '{ split($1, u, /[ms]/); split($2, s, /[ms]/)
                   printf "%.0f", u[1] * 60 + u[2] + s[1] * 60 + s[2] }'
}
# Sets child_cpu to the processor seconds of this shell's finished child processes (times has
# to run in this shell, not in a subshell).
child_cpu=0
note_child_cpu() {
  times >"$times_file"
  child_cpu=$(cpu_seconds <"$times_file")
}
clock() { printf '%dm%02ds' $(($1 / 60)) $(($1 % 60)); }
stage_line() { printf '%-22s %8s wall %8s processor' "$1" "$(clock "$2")" "$(clock "$3")"; }
timed() {
  local name=$1; shift
  local t0 c0 rc
  t0=$(date +%s)
  note_child_cpu
  c0=$child_cpu
  "$@"
  rc=$?
  note_child_cpu
  local wall=$(($(date +%s) - t0)) cpu=$((child_cpu - c0))
  local line
  line=$(stage_line "$name" $wall $cpu)
  echo "-- $line"
  stage_lines+=("$line")
  return $rc
}

# One suite at a time runs in the background, in a session of its own (so that it can be
# stopped whole), its output and its time kept in build/ until it is collected.
background_pid=
background_out=
start_suite() {
  local name=$1; shift
  background_out=build/suite-$name
  setsid bash -c 'out=$1; shift; started=$(date +%s)
                  "$@" >"$out.log" 2>&1
                  echo $(($(date +%s) - started)) >"$out.wall"
                  times >"$out.times"' _ "$background_out" "$@" &
  background_pid=$!
}
stop_background() { [ -z "$background_pid" ] || kill -- -"$background_pid" 2>/dev/null; }
trap 'stop_background; rm -f "$times_file"' EXIT

timed setup scripts/setup.sh || exit 1
timed "build native" scripts/build.sh native || exit 1
timed "build mingw-x86_64" scripts/build.sh mingw-x86_64 || exit 1
start_suite mingw-x86_64 xvfb-run -a ctest --test-dir build/mingw-x86_64 --output-on-failure
for tree in native-asan native-tsan mingw-i686 linux-i686 fuzz; do
  timed "build $tree" nice -n 19 scripts/build.sh "$tree" || exit 1
done

passed=0
failed=0
run_suite() {
  local name=$1; shift
  timed "test $name" run_suite_untimed "$name" "$@"
}
run_suite_untimed() {
  local name=$1; shift
  echo "== testing $name"
  local log
  log=$(mktemp)
  "$@" 2>&1 | tee "$log" | grep -E '(\*\*\*|tests passed|Not Run)' || true
  local p f
  p=$(grep -Eo '[0-9]+ tests failed out of [0-9]+' "$log" | awk '{print $6-$1}')
  f=$(grep -Eo '[0-9]+ tests failed out of' "$log" | awk '{print $1}')
  if [ -z "$p" ]; then
    echo "suite $name did not run:"; tail -20 "$log"; f=$((f + 1)); p=0
  fi
  if [ "${f:-1}" != 0 ]; then
    echo "-- output of $name (passing tests left out):"
    grep -Ev '^ *(Start +[0-9]+:|[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed)' "$log" | tail -200
  fi
  passed=$((passed + p)); failed=$((failed + ${f:-1}))
  rm -f "$log"
}

# The suite that ran beside the builds: its time, then its results.
collect_suite() {
  local name=$1
  wait "$background_pid"
  background_pid=
  local wall cpu
  wall=$(cat "$background_out.wall" 2>/dev/null || echo 0)
  cpu=$(cpu_seconds <"$background_out.times" 2>/dev/null || echo 0)
  local line
  line="$(stage_line "test $name" "$wall" "$cpu") (beside the builds)"
  echo "-- $line"
  stage_lines+=("$line")
  run_suite_untimed "$name" cat "$background_out.log"
}

collect_suite mingw-x86_64
run_suite native ctest --test-dir build/native --output-on-failure -j2
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  run_suite native-asan ctest --test-dir build/native-asan --output-on-failure -j2
# Only the tests that start threads. Without address randomisation: some kernels randomise
# more bits than the thread sanitizer's memory layout allows.
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
  run_suite native-tsan setarch "$(uname -m)" -R \
  ctest --test-dir build/native-tsan --output-on-failure -j2
# Left out under the emulator: the load cycles, whose memory measure there is the emulator's
# (its cache of translated code grows with every load of the library).
run_suite linux-i686 ctest --test-dir build/linux-i686 --output-on-failure -j2 \
  -E '^LoadCyclesTest\.'
# The 32-bit DLL's export and import tables.
run_suite mingw-i686 ctest --test-dir build/mingw-i686 --output-on-failure -R '^dll_tables$'
# 32-bit Windows code executed, under Debian's 32-bit wine in qemu-i386 (scripts/wine32_run.sh;
# it fails where that cannot run): the unit suite, the integration tests that start no thread,
# and the differential run of the sample logs and generated sessions through the 32-bit and the
# 64-bit DLL, every file compared. One program at a time, as they share a wine prefix.
run_suite wine32 ctest --test-dir build/mingw-i686 --output-on-failure -R '^wine32_'
# One test: a minute of fuzzing that finds nothing passes.
run_suite fuzz ctest --test-dir build/fuzz --output-on-failure

# The layer table's includes and symbols (every build runs it; here it is counted).
echo "== layers"
if cmake --build build/native --target layer_check | grep -v '^\['; then
  passed=$((passed + 1))
else
  failed=$((failed + 1))
fi

echo "== formatting"
if git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror 2>/dev/null; then
  passed=$((passed + 1))
else
  echo "clang-format: files need formatting (run: git ls-files '*.cpp' '*.h' | xargs clang-format -i)"
  failed=$((failed + 1))
fi

echo "== time of each stage"
printf '%s\n' "${stage_lines[@]}"
echo "all stages: $(clock $(($(date +%s) - started))) wall"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
