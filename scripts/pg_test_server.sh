#!/usr/bin/env bash
# A throwaway PostgreSQL server for the robot's tests, on a Unix socket only.
# Usage: scripts/pg_test_server.sh start|stop LINK
#   start  makes a temporary folder, initialises a cluster in it (as the `postgres` system user
#          when run as root, else as the caller) with trust authentication and a superuser role
#          of its own, starts the server with no TCP listener and its socket in that folder,
#          waits for it, points LINK (a symbolic link) at the folder and prints the admin URI:
#            postgresql://robot_test@/postgres?host=LINK
#          The server is for tests only: it runs without fsync.
#   stop   stops the server that LINK points at and removes its folder and LINK.
# PG_BIN names the server's programs' folder (default: the newest /usr/lib/postgresql/*/bin).
set -euo pipefail

usage() { echo "usage: $0 start|stop LINK" >&2; exit 2; }
[ $# -eq 2 ] || usage
action=$1
link=$(realpath -ms -- "$2")
role=robot_test

bin=${PG_BIN:-$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)}
need_server_programs() {
  if [ -z "$bin" ] || [ ! -x "$bin/pg_ctl" ]; then
    echo "$0: no PostgreSQL server programs (package postgresql; or set PG_BIN)" >&2
    exit 1
  fi
}

# Runs a command as the server's owner: the postgres system user for root, else the caller.
as_owner() {
  if [ "$(id -u)" -eq 0 ]; then
    runuser -u postgres -- "$@"
  else
    "$@"
  fi
}

stop_server() {
  local folder=$1
  if [ -f "$folder/data/postmaster.pid" ]; then
    need_server_programs
    as_owner "$bin/pg_ctl" -D "$folder/data" -m immediate -w -t 30 stop >/dev/null 2>&1 || true
  fi
  rm -rf -- "$folder"
}

case "$action" in
  start)
    need_server_programs
    # A server left behind by a run that was cut off goes first.
    if [ -L "$link" ]; then
      stop_server "$(readlink "$link")"
      rm -f -- "$link"
    fi
    if [ -e "$link" ]; then
      echo "$0: $link exists and is not a link" >&2
      exit 1
    fi
    folder=$(mktemp -d "${TMPDIR:-/tmp}/robot-pg.XXXXXX")
    if [ "$(id -u)" -eq 0 ]; then
      if ! getent passwd postgres >/dev/null; then
        echo "$0: as root the server runs as the postgres system user, which is missing" >&2
        rm -rf -- "$folder"
        exit 1
      fi
      chown postgres: "$folder"
    fi
    if ! as_owner "$bin/initdb" -D "$folder/data" -U "$role" --auth=trust --encoding=UTF8 \
           --locale=C --no-sync >"$folder/initdb.log" 2>&1; then
      echo "$0: initdb failed:" >&2
      cat "$folder/initdb.log" >&2
      rm -rf -- "$folder"
      exit 1
    fi
    if ! as_owner "$bin/pg_ctl" -D "$folder/data" -l "$folder/server.log" -w -t 60 \
           -o "-c listen_addresses='' -c unix_socket_directories='$folder' -c fsync=off \
               -c max_connections=300" \
           start >/dev/null; then
      echo "$0: the server did not start:" >&2
      cat "$folder/server.log" >&2 || true
      stop_server "$folder"
      exit 1
    fi
    ln -s "$folder" "$link"
    uri="postgresql://$role@/postgres?host=$link"
    echo "$uri" >"$folder/uri"
    echo "$uri"
    ;;
  stop)
    if [ -L "$link" ]; then
      stop_server "$(readlink "$link")"
      rm -f -- "$link"
    fi
    ;;
  *) usage ;;
esac
