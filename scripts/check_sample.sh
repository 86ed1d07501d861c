#!/usr/bin/env bash
# Checks the sample contest: replays the ADIF logs of the two sample stations (UA9XKL and
# RA3XQZ, who worked each other) through the plug-in, which writes their Cabrillo logs as the
# operators would submit them, and checks the two logs against each other with kelm_check.
# Everything lands in a fresh build/check-sample: each station's working folder, logs/ with the
# two Cabrillo files, and results/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh replay
scripts/build.sh replay >/dev/null
cmake --build build/replay --target kelm_check | { grep -Ev '^\[[0-9]+/[0-9]+\] ' || true; }
rm -rf build/check-sample
mkdir -p build/check-sample/logs
for station in UA9XKL:kelm_sample.adi RA3XQZ:kelm_sample_ra3xqz.adi; do
  call=${station%%:*}
  mkdir -p "build/check-sample/$call/Plugins"
  printf '[Settings]\r\nAge=45\r\n' >"build/check-sample/$call/Plugins/KELM.ini"
  build/replay/bin/kelm_replay --dir "build/check-sample/$call" --start 15:00 --export \
    "samples/${station#*:}" >/dev/null
  cp "build/check-sample/$call/$call.cbr" build/check-sample/logs/
done
exec build/replay/bin/kelm_check --out build/check-sample/results build/check-sample/logs
