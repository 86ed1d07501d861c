#!/usr/bin/env bash
# Holds the log robot's files to its layers (tools/robot/: http/ over service/ over storage/,
# one folder per database under storage/): a layer includes only its own files and those of the
# layers below it; only a backend's folder includes its database's client library, only http/
# the HTTP library. Prints each include that breaks a rule; fails when there is one.
set -uo pipefail
cd "$(dirname "$0")/.."

git ls-files 'tools/robot/*.cpp' 'tools/robot/*.h' | xargs awk '
  function layer(path) {
    if (path ~ /^tools\/robot\/storage\/[a-z]+\//) { p = path; sub(/^tools\/robot\/storage\//, "", p); sub(/\/.*/, "", p); return "backend:" p }
    if (path ~ /^tools\/robot\/storage\//) return "storage"
    if (path ~ /^tools\/robot\/service\//) return "service"
    if (path ~ /^tools\/robot\/http\//) return "http"
    return "top"
  }
  function rank(l) {
    if (l ~ /^backend:/) return 1
    if (l == "storage") return 1
    if (l == "service") return 2
    if (l == "http") return 3
    return 4
  }
  /^[ \t]*#[ \t]*include/ {
    from = layer(FILENAME)
    header = $0; sub(/^[^<"]*[<"]/, "", header); sub(/[>"].*$/, "", header)
    bad = ""
    if (header ~ /^tools\/robot\//) {
      to = layer(header)
      if (to ~ /^backend:/ && from != to && from != "storage" && from != "top") bad = "a backend is reached only through the storage interface"
      else if (from ~ /^backend:/ && to ~ /^backend:/ && from != to) bad = "one backend includes another"
      else if (to !~ /^backend:/ && rank(to) > rank(from)) bad = "includes a layer above it"
    } else if (header ~ /^(sqlite3\.h|libpq-fe\.h|pqxx\/)/) {
      if (from !~ /^backend:/ && from != "top" && FILENAME !~ /\/tests\//) bad = "only a backend talks to its database"
    } else if (header == "httplib.h") {
      if (from != "http" && from != "top") bad = "only http/ uses the HTTP library"
    }
    if (FILENAME ~ /^tools\/robot\/tests\//) bad = ""
    if (bad != "") { printf "%s:%d: includes %s: %s\n", FILENAME, FNR, header, bad; failed = 1 }
  }
  END { exit failed }'
