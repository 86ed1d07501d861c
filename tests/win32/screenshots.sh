#!/usr/bin/env bash
# Takes pictures of the plug-in's windows as the Windows tests open them, for a person to look
# at: <build>/<name>.png (not committed). Each test named below prints its window's rectangle
# and keeps it open while WINDOW_HOLD_MS is set. Needs xvfb-run, xwd and convert.
# Usage: tests/win32/screenshots.sh [build/mingw-x86_64]
set -euo pipefail
build=$(realpath "${1:-build/mingw-x86_64}")
log=$(mktemp)
# Without a window manager wine draws the caption itself only when told so; undone at the end.
x11_key='HKCU\Software\Wine\X11 Driver'
wine_reg() {
  WINEPREFIX="$build/wineprefix" WINEDEBUG=-all /usr/lib/wine/wine64 reg "$@" >/dev/null 2>&1
  WINEPREFIX="$build/wineprefix" /usr/lib/wine/wineserver -w  # the test needs a fresh session
}
wine_reg add "$x11_key" /v Decorated /d N /f
trap 'rm -f "$log"; wine_reg delete "$x11_key" /v Decorated /f' EXIT
export build log
picture() {
  local filter=$1 out=$2
  : >"$log"
  export filter out
  xvfb-run -a bash -c '
    (cd "$build/bin" && WINDOW_HOLD_MS=4000 WINEPREFIX="$build/wineprefix" WINEDEBUG=-all \
       /usr/lib/wine/wine64 win32_tests.exe --gtest_filter="$filter" >"$log" 2>&1) &
    geometry=
    for _ in $(seq 150); do
      geometry=$(grep -o "window at [0-9x+-]*" "$log" | cut -d" " -f3 || true)
      [ -n "$geometry" ] && break
      sleep 0.2
    done
    [ -n "$geometry" ] || { cat "$log"; exit 1; }
    sleep 1
    xwd -root -silent | convert xwd:- -crop "$geometry" +repage "$build/$out"
    wait
  '
  grep -E "PASSED|FAILED" "$log" || true
  echo "picture: $build/$out"
}
picture CabrilloDialogWin32.OpensAsTheTemplateDescribesWithTheLoadedValues cabrillo_dialog.png
picture SetupWindowTest.FirstStartWithoutSettings setup_window.png
picture SetupWindowTest.HomeRegionShowsTheRussianTexts setup_window_ru.png
picture DxccWindowTest.TypedCallShowsItsLastQsosAndTheTunedBand dxcc_window.png
picture KdaWindowTest.TicksAreLostWhenTheWindowIsClosedAndOpenedAgain kda_window.png
