#!/usr/bin/env bash
# Gives the wine prefix of the Windows tests a small drive K: (a tmpfs of 1 MiB, mounted at the
# given folder), on which a test can fill the disk; "remove" takes it away again. Mounting needs
# root (and a machine that allows it): without it nothing is made, and the tests of a full disk
# say they were skipped.
# Usage: small_drive.sh make|remove WINEPREFIX MOUNT_FOLDER
set -euo pipefail
action=$1 prefix=$2 folder=$3
link="$prefix/dosdevices/k:"

case "$action" in
  make)
    if [ "$(id -u)" -ne 0 ]; then
      echo "small drive K: not made: mounting a tmpfs needs root"
      exit 0
    fi
    mkdir -p "$folder"
    if ! mountpoint -q "$folder" &&
       ! mount -t tmpfs -o size=1m,mode=0777 kelm_small_drive "$folder"; then
      echo "small drive K: not made: this machine lets no tmpfs be mounted"
      exit 0
    fi
    mkdir -p "$prefix/dosdevices"
    ln -sfn "$folder" "$link"
    echo "small drive K: is $folder"
    ;;
  remove)
    rm -f "$link"
    if mountpoint -q "$folder"; then umount "$folder"; fi
    ;;
  *) echo "usage: $0 make|remove WINEPREFIX MOUNT_FOLDER" >&2; exit 2 ;;
esac
