#!/usr/bin/env bash
# The log robot on the sample contest: installs what the robot needs (scripts/setup.sh robot),
# builds only the robot, the plug-in and the replay tool (build/robot), makes the two sample
# stations' Cabrillo logs as scripts/check_sample.sh does (the ADIF logs replayed through the
# plug-in), makes edition 2024 on a fresh SQLite file, starts the robot on a free loopback
# port, uploads both logs through the JSON API and prints the receipts and the pages' URLs.
# On a terminal it waits for Enter before it stops the robot, so that the pages can be looked
# at; the robot is stopped whatever ends the script. Everything lands in build/robot-demo.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh robot
scripts/build.sh robot >/dev/null

demo=build/robot-demo
robot=build/robot/bin/kelm_robot
rm -rf "$demo"
mkdir -p "$demo/logs"
for station in UA9XKL:kelm_sample.adi RA3XQZ:kelm_sample_ra3xqz.adi; do
  call=${station%%:*}
  mkdir -p "$demo/$call/Plugins"
  printf '[Settings]\r\nAge=45\r\n' >"$demo/$call/Plugins/KELM.ini"
  build/robot/bin/kelm_replay --dir "$demo/$call" --start 15:00 --export \
    "samples/${station#*:}" >/dev/null
  cp "$demo/$call/$call.cbr" "$demo/logs/"
done

# The sample contest was on 2024-01-20 from 15:00 UTC; the deadline is a month from now, so
# the logs are on time.
db=$demo/robot.sqlite
"$robot" edition add 2024 --name "KELM 2024 (demo)" --date 2024-01-20 --start 15:00 \
  --deadline "$(date -u -d '+30 days' +%Y-%m-%dT%H:%MZ)" --db "$db"

"$robot" serve --db "$db" --listen 127.0.0.1:0 >"$demo/serve.out" 2>"$demo/serve.err" &
pid=$!
stop() {
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
trap stop EXIT
# "kelm_robot: serving http://127.0.0.1:PORT/ (database ...)"
base=""
for _ in $(seq 100); do
  base=$(sed -n 's|^kelm_robot: serving \(http://[^ ]*/\) .*|\1|p' "$demo/serve.out")
  [ -n "$base" ] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$base" ]; then
  echo "the robot did not start:" >&2
  cat "$demo/serve.err" >&2
  exit 1
fi
echo "The robot serves $base (database $db)"

keys=()
for call in UA9XKL RA3XQZ; do
  echo
  echo "== $call.cbr uploaded to ${base}api/v1/editions/2024/logs"
  answer=$(curl -sS -w '\n%{http_code}' -H 'Content-Type: text/plain' \
    --data-binary "@$demo/logs/$call.cbr" "${base}api/v1/editions/2024/logs")
  status=${answer##*$'\n'}
  receipt=${answer%$'\n'*}
  echo "HTTP $status"
  echo "$receipt"
  if [ "$status" != 201 ]; then
    echo "the robot did not receipt $call.cbr" >&2
    exit 1
  fi
  echo "sha256sum of the file sent: $(sha256sum "$demo/logs/$call.cbr" | cut -d' ' -f1)"
  keys+=("$call?key=$(printf '%s' "$receipt" | sed -n 's/.*"key":"\([0-9a-f]*\)".*/\1/p')")
done

echo
echo "Pages (add ?lang=ru for Russian):"
echo "  the editions:          $base"
echo "  the upload form:       ${base}2024/"
echo "  the logs received:     ${base}2024/received"
for station in "${keys[@]}"; do
  printf '  %-22s %s\n' "${station%%\?*}'s versions:" "${base}2024/station/$station"
done
echo "JSON: ${base}api/v1/editions/2024/logs and ${base}api/v1/editions/2024/stations/CALL?key=KEY"
if [ -t 0 ]; then
  echo
  read -r -p "The robot runs until you press Enter. " _
fi
echo "Stopping the robot; build/robot/bin/kelm_robot serve --db $db serves the demo again."
