#!/usr/bin/env bash
# Runs a 32-bit Windows program (i686) with Debian's 32-bit wine under qemu-i386's user mode,
# as this machine's kernel runs no 32-bit code itself:
#   - wine32 and its i386 libraries unpacked, never installed (scripts/wine32_packages.sh), as
#     qemu-i386's library root;
#   - a 64-bit wine prefix whose syswow64 holds the unpacked 32-bit Windows DLLs and mingw's
#     32-bit zlib1.dll, its 64-bit wineserver and services started first with wine64;
#   - small libraries of our own, built with -m32 and preloaded into the emulated wine, that
#     work round faults of qemu-i386 7.2 (tests/wine32/*_preload.c);
#   - a binfmt_misc entry for qemu-i386, so that a 32-bit child process starts too: registered
#     for the run and removed after it (unless the machine has one of its own).
# Where any of this is not possible, it says why and exits with 125, so that a test run fails.
# Otherwise the program's exit code. WINEDEBUG=-all unless set. There is no display: no window
# opens, on either side of a comparison alike (a desktop made by an emulated explorer would come
# in time or not, depending on the machine's load).
# With --wine64, a 64-bit program runs with wine64 in the same prefix, set up the same way: the
# other side of a comparison (scripts/wine32_differential.sh).
# Usage: scripts/wine32_run.sh [--wine64] PROGRAM.exe [ARGUMENTS...]   (in the folder it runs in)
# The prefix and the preloaded libraries live in $KELM_WINE32_DIR (default build/wine32).
set -uo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)

cannot() {
  echo "wine32: cannot run 32-bit Windows programs here: $*" >&2
  exit 125
}

wine64_only=false
if [ "${1:-}" = --wine64 ]; then wine64_only=true; shift; fi
[ $# -ge 1 ] || { echo "usage: $0 [--wine64] PROGRAM.exe [ARGUMENTS...]" >&2; exit 2; }
program=$1; shift
[ -f "$program" ] || cannot "no program $program"

qemu=$(command -v qemu-i386) || cannot "no qemu-i386 (package qemu-user; scripts/setup.sh)"
wine64=/usr/lib/wine/wine64
wineserver64=/usr/lib/wine/wineserver64
[ -x "$wine64" ] && [ -x "$wineserver64" ] || cannot "no 64-bit wine (package wine64)"
command -v gcc >/dev/null || cannot "no gcc"

state=${KELM_WINE32_DIR:-$repo/build/wine32}
mkdir -p "$state" || cannot "cannot make $state"
state=$(cd "$state" && pwd)
# One run at a time in a prefix: each starts and stops its wineserver.
exec 9>"$state/lock"
flock 9 || cannot "cannot lock $state/lock"

# binfmt_misc: mounted, and ours to write (root).
binfmt=/proc/sys/fs/binfmt_misc
if [ ! -e "$binfmt/register" ]; then
  mount -t binfmt_misc binfmt_misc "$binfmt" 2>/dev/null ||
    cannot "binfmt_misc is not mounted and cannot be (it needs root)"
fi
[ -w "$binfmt/register" ] || cannot "binfmt_misc cannot be written (it needs root)"

root=$("$repo/scripts/wine32_packages.sh") || cannot "Debian's 32-bit wine could not be unpacked"
loader=$root/usr/lib/wine/wine

# The workarounds, rebuilt when their sources change.
preloads=()
for source in "$repo"/tests/wine32/*_preload.c; do
  library=$state/$(basename "${source%.c}").so
  if [ ! -f "$library" ] || [ "$source" -nt "$library" ]; then
    gcc -m32 -O2 -Wall -Wextra -Werror -fno-stack-protector -fPIC -shared -o "$library" \
      "$source" -ldl || cannot "cannot build $source with gcc -m32 (package gcc-multilib)"
  fi
  preloads+=("$library")
done
preload=$(IFS=:; echo "${preloads[*]}")

export WINEPREFIX=$state/prefix
export WINEDEBUG=${WINEDEBUG:--all}
unset DISPLAY WAYLAND_DISPLAY
syswow64=$WINEPREFIX/drive_c/windows/syswow64
# The prefix, once per unpacked wine.
if [ "$(cat "$state/prefix-made-with" 2>/dev/null)" != "$root" ]; then
  rm -rf "$WINEPREFIX"
  "$wine64" wineboot -i >/dev/null 2>&1
  "$wineserver64" -w
  mkdir -p "$syswow64"
  cp -r "$root/usr/lib/i386-linux-gnu/wine/i386-windows/." "$syswow64/" &&
    cp /usr/i686-w64-mingw32/lib/zlib1.dll "$syswow64/" ||
    cannot "cannot fill $syswow64 (zlib1.dll: package libz-mingw-w64)"
  echo "$root" >"$state/prefix-made-with"
fi

entry=""
cleanup() {
  "$wineserver64" -k 2>/dev/null
  if [ -n "$entry" ] && [ -e "$binfmt/$entry" ]; then echo -1 >"$binfmt/$entry"; fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM

if $wine64_only; then
  "$wineserver64" -p 60 || cannot "the 64-bit wineserver does not start"
  "$wine64" "$program" "$@"
  exit
fi

# A 32-bit child process needs the kernel to hand i386 programs to qemu-i386.
magic='\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00'
mask='\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'
if ! grep -qs '^magic 7f454c4601010100000000000000000002000300' "$binfmt"/*; then
  entry=kelm-qemu-i386-$$
  echo ":$entry:M::$magic:$mask:$qemu:" >"$binfmt/register" ||
    cannot "cannot register qemu-i386 with binfmt_misc"
fi

# The 32-bit processes use the 64-bit wineserver and services, started here.
"$wineserver64" -p 60 || cannot "the 64-bit wineserver does not start"
"$wine64" wineboot >/dev/null 2>&1 || cannot "wine64 cannot start the prefix's services"

# The emulated process is watched: when its processor time stands still for a minute, it is
# stuck (once a unit test that starts and joins a thread hung so in the emulator, until the
# test's half-hour timeout). It is then stopped and the run fails with exit code 124 at once;
# it is never retried.
stall_seconds=60
# Runs the command; sets status, and stuck when the command was stopped.
run_watched() {
  "$@" <&0 &
  local pid=$! last=-1 still=0 line fields
  stuck=false
  while line=$(cat "/proc/$pid/stat" 2>/dev/null); do
    # The fields after the program's name: state, ..., user and system time (ticks).
    read -r -a fields <<<"${line##*) }"
    [ "${fields[0]}" != Z ] || break
    local cpu=$((fields[11] + fields[12]))
    if [ "$cpu" = "$last" ]; then still=$((still + 1)); else still=0; last=$cpu; fi
    if [ "$still" -ge "$stall_seconds" ]; then
      stuck=true
      kill -9 "$pid" 2>/dev/null
      break
    fi
    sleep 1
  done
  wait "$pid" 2>/dev/null
  status=$?
}

# WINELOADERNOEXEC: wine must not start itself again (its preloader cannot run under qemu).
# LD_PRELOAD reaches only the emulated process, not qemu-i386.
run_watched env QEMU_LD_PREFIX="$root" QEMU_SET_ENV="LD_PRELOAD=$preload,WINELOADERNOEXEC=1" \
  "$qemu" "$loader" "$program" "$@"
if $stuck; then
  echo "wine32: $(basename "$program") made no progress for $stall_seconds s; stopped" >&2
  exit 124
fi
exit "$status"
