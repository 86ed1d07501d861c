#!/usr/bin/env bash
# Builds the module's icon (resource 110) from its two source pictures: stats.ico holds the
# 16 x 16 and the 32 x 32 picture. Needs ImageMagick's convert.
set -euo pipefail
cd "$(dirname "$0")"
convert stats_icon_16.xpm stats_icon_32.xpm stats.ico
