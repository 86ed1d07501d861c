#!/usr/bin/env bash
# The differential run: the sample logs and generated sessions (tests/differential) played
# through the 32-bit Stats.dll under 32-bit wine in qemu-i386 (one process for all sessions)
# and through the 64-bit Stats.dll under wine64;
# every file either side wrote (summaries and answers in host.txt, bad-QSO reports, .cbr files,
# KELM.ini) is compared byte for byte. On a difference it names each differing file with its
# first differing line on both sides and fails; it never tries again.
# Usage: scripts/wine32_differential.sh I686-BIN X86_64-BIN OUT-FOLDER [SEED [RANDOM-SESSIONS]]
#   I686-BIN, X86_64-BIN: folders holding kelm_session_player.exe and Stats.dll
set -uo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)

[ $# -ge 3 ] || { echo "usage: $0 I686-BIN X86_64-BIN OUT-FOLDER [SEED [RANDOM-SESSIONS]]" >&2; exit 2; }
bin32=$(cd "$1" && pwd) && bin64=$(cd "$2" && pwd) || exit 2
out=$3
seed=${4:-20240120}
random_sessions=${5:-24}
for bin in "$bin32" "$bin64"; do
  for file in kelm_session_player.exe Stats.dll; do
    [ -f "$bin/$file" ] || { echo "differential: no $bin/$file (build it first)" >&2; exit 1; }
  done
done

rm -rf "$out" && mkdir -p "$out/logs" || exit 1
out=$(cd "$out" && pwd)
cp "$repo"/samples/*.adi "$repo"/samples/*.cbr "$out/logs/"

# Both sides in the one prefix of scripts/wine32_run.sh, with the same settings.
run=$repo/scripts/wine32_run.sh
cd "$out" || exit 1
# A session's folder is <side>/<session>: the logs are two folders up.
if ! "$run" --wine64 "$bin64/kelm_session_player.exe" generate "$seed" "$random_sessions" \
       ../../logs script.txt; then
  echo "differential: the script could not be generated" >&2
  exit 1
fi
echo "differential: $(grep -c '^session' script.txt) sessions, $(grep -Ec '^(add|remove)' script.txt) QSOs added or removed (seed $seed)"

# The 64-bit side first: it takes seconds.
if ! "$run" --wine64 "$bin64/kelm_session_player.exe" play script.txt w64 >w64.out 2>w64.err; then
  echo "differential: the 64-bit player failed:"; cat w64.out w64.err
  exit 1
fi
start=$(date +%s)
"$run" "$bin32/kelm_session_player.exe" play script.txt w32 >w32.out 2>w32.err
code=$?
echo "differential: the 32-bit player ran $(($(date +%s) - start)) s"
if [ "$code" -ne 0 ]; then
  echo "differential: the 32-bit player failed (exit code $code):"; cat w32.out w32.err
  exit 1
fi

# Every file of either side, and the players' standard output.
cp w32.out w32/player-output.txt && cp w64.out w64/player-output.txt
if ! "$repo/scripts/compare_trees.sh" w32 w64 32-bit 64-bit; then
  echo "differential: the 32-bit and the 64-bit DLL differ (files in $out)"
  exit 1
fi
echo "differential: every file byte-equal between the 32-bit and the 64-bit DLL"
