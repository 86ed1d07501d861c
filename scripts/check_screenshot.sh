#!/usr/bin/env bash
# Takes a picture of a checker's results.html in a headless browser, for a person to look at
# (not part of the test command). Usage: scripts/check_screenshot.sh [RESULTS_FOLDER [PNG]]
# (default: build/check-sample/results, made by scripts/check_sample.sh, and results.png in
# it). Needs Debian's chromium package: apt-get install chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
folder=${1:-build/check-sample/results}
picture=${2:-$folder/results.png}
browser=$(command -v chromium || command -v chromium-browser || true)
if [ -z "$browser" ]; then
  echo "check_screenshot: no chromium; install it with: apt-get install chromium" >&2
  exit 1
fi
"$browser" --headless --no-sandbox --disable-gpu --hide-scrollbars --window-size=1400,900 \
  --screenshot="$(realpath -m "$picture")" "file://$(realpath "$folder/results.html")" \
  >/dev/null 2>&1
echo "$picture"
