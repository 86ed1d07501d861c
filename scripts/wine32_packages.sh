#!/usr/bin/env bash
# Unpacks Debian's 32-bit wine (wine32:i386, libwine:i386 and the i386 libraries they depend on)
# into a folder of its own, for qemu-i386 to take as its library root (QEMU_LD_PREFIX). Nothing is
# installed: apt would upgrade many 64-bit packages of the machine to install them. The folder is
# kept machine-wide, named by the packages' versions, so another clone finds it unpacked.
# Prints the folder. Needs the i386 architecture in apt's lists (scripts/setup.sh adds it).
# Usage: scripts/wine32_packages.sh
set -euo pipefail

fail() { echo "wine32: $*" >&2; exit 1; }

cache=${KELM_WINE32_CACHE:-}
if [ -z "$cache" ]; then
  if mkdir -p /var/cache/kelm-wine32 2>/dev/null && [ -w /var/cache/kelm-wine32 ]; then
    cache=/var/cache/kelm-wine32
  else
    cache=${XDG_CACHE_HOME:-$HOME/.cache}/kelm-wine32
  fi
fi

dpkg --print-foreign-architectures | grep -qx i386 ||
  fail "apt lacks the i386 architecture (run scripts/setup.sh as root)"
apt-cache show wine32:i386 >/dev/null 2>&1 ||
  fail "apt's lists hold no wine32:i386 (run scripts/setup.sh as root)"

# The i386 packages that wine32 and libwine need, without recommendations: the 64-bit and
# architecture-independent ones among them are the machine's own.
packages=$(apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
             --no-replaces --no-enhances wine32:i386 libwine:i386 |
           grep -E '^[a-z0-9][^ ]*:i386$' | sort -u)
# The files apt would fetch name the versions: they key the folder.
uris=$(apt-get download --print-uris -qq $packages) ||
  fail "apt cannot name the i386 packages (run scripts/setup.sh as root)"
key=$(echo "$uris" | awk '{ print $2 }' | sort | sha256sum | cut -c1-16)
root=$cache/$key/root
if [ -f "$cache/$key/complete" ]; then
  echo "$root"
  exit 0
fi

echo "wine32: downloading and unpacking $(echo "$packages" | wc -w) i386 packages into $cache/$key" >&2
mkdir -p "$cache"
work=$(mktemp -d "$cache/.unpack.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/debs" "$work/root"
# apt-get download writes into the current folder; as root it drops to the user _apt, who must
# be able to write there.
chmod 755 "$work"
chmod 777 "$work/debs"
(cd "$work/debs" && apt-get download -qq $packages) ||
  fail "apt-get download of the i386 packages failed"
for deb in "$work"/debs/*.deb; do
  dpkg-deb -x "$deb" "$work/root"
done
[ -x "$work/root/usr/lib/wine/wine" ] || fail "the unpacked packages hold no usr/lib/wine/wine"
echo "$uris" | awk '{ print $2 }' | sort >"$work/packages.txt"
rm -rf "$work/debs"
# Another run may have unpacked the same versions meanwhile: the first one's folder stays.
if mv -T "$work" "$cache/$key" 2>/dev/null; then
  touch "$cache/$key/complete"
fi
trap - EXIT
rm -rf "$work"
echo "$root"
