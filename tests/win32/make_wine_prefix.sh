#!/usr/bin/env bash
# Makes the wine prefix of the Windows tests. Without a window manager (Xvfb) wine waits some
# seconds for every hidden window unless it manages the windows itself.
set -euo pipefail
export WINEPREFIX=$1 WINEDEBUG=-all
/usr/lib/wine/wine64 wineboot -i
/usr/lib/wine/wine64 reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null
/usr/lib/wine/wineserver -w
