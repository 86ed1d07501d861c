#!/usr/bin/env bash
# Installs what is missing on a Debian machine (apt, as root or with sudo).
# Usage: scripts/setup.sh [replay|package|robot|all]   (default: all)
#   replay   the native plug-in and the replay tool: compiler, CMake, Ninja, the XML library
#   robot    the log robot and its demo: the above, pkg-config, the HTTP library, SQLite,
#            PostgreSQL's client library, OpenSSL, the JSON library and curl
#   package  the 32-bit DLL for operators: CMake, Ninja, the i686 cross compiler
#   all      every build and test suite: the above, GoogleTest, clang (fuzzer, formatting), the
#            thread sanitizer, both cross compilers, wine, Xvfb and ImageMagick, and the 32-bit
#            Linux suites (multilib compiler, qemu-user, i386 GoogleTest and expat); the robot's
#            build and its tests (chromium with its driver and selenium for the pages, the
#            sqlite3 shell, the PostgreSQL server that its suites start); the locale ru_RU.UTF-8,
#            under which a run of the Windows suites has code page 1251; and apt's lists of i386
#            packages, from which the 32-bit Windows runs unpack Debian's 32-bit wine
#            (scripts/wine32_packages.sh; not installed)
set -euo pipefail

replay=(cmake ninja-build g++ binutils libexpat1-dev)
package=(cmake ninja-build g++-mingw-w64-i686 binutils-mingw-w64-i686)
robot=("${replay[@]}" pkg-config libcpp-httplib-dev libsqlite3-dev libpq-dev libssl-dev
       nlohmann-json3-dev curl)
all=("${replay[@]}" "${package[@]}" "${robot[@]}" chromium chromium-driver python3-selenium sqlite3
     postgresql
     ccache libtsan2 googletest libgtest-dev libgmock-dev
     clang-format clang libclang-rt-dev g++-mingw-w64-x86-64 binutils-mingw-w64
     wine wine64 xvfb xauth x11-apps imagemagick
     g++-multilib qemu-user libz-mingw-w64 libgtest-dev:i386 libgmock-dev:i386 libexpat1-dev:i386 locales)

case "${1:-all}" in
  replay) packages=("${replay[@]}") ;;
  package) packages=("${package[@]}") ;;
  robot) packages=("${robot[@]}") ;;
  all) packages=("${all[@]}") ;;
  *) echo "usage: $0 [replay|package|robot|all]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  # The 32-bit suites link the distribution's i386 libraries.
  if [[ " ${missing[*]}" == *":i386"* ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
    $sudo dpkg --add-architecture i386
  fi
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
if [ "${1:-all}" = all ] && ! locale -a 2>/dev/null | grep -qix 'ru_RU\.utf-\?8'; then
  echo "Making the locale ru_RU.UTF-8"
  $sudo localedef -i ru_RU -f UTF-8 ru_RU.UTF-8
fi
# The 32-bit Windows runs download wine32:i386 and its libraries with apt-get download.
if [ "${1:-all}" = all ] && ! apt-cache show wine32:i386 >/dev/null 2>&1; then
  echo "Adding apt's lists of i386 packages"
  dpkg --print-foreign-architectures | grep -qx i386 || $sudo dpkg --add-architecture i386
  $sudo apt-get update -qq
fi
