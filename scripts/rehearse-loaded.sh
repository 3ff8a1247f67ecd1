#!/usr/bin/env bash
# Rehearses tests on a loaded machine (not part of CI): a CPU load of twice the cores runs beside a
# ctest selection or a command, and always stops when it ends (also on Ctrl-C).
#   scripts/rehearse-loaded.sh <ctest -R expression> [more ctest arguments...]
#   scripts/rehearse-loaded.sh -- <command> [arguments...]
# The selection runs in the build tree (KESTREL_BUILD_DIR, default build/) with --output-on-failure,
# KESTREL_REHEARSE_JOBS cases at once (default: the cores) and a timeout of 300 s a case. The load is
# stress-ng's CPU workers when the Debian package stress-ng is installed, busy shell loops otherwise;
# KESTREL_LOAD_FACTOR sets the busy workers per core (default 2). The exit status is the run's.
set -uo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${KESTREL_BUILD_DIR:-$here/build}"
cores="$(nproc)"
workers=$((cores * ${KESTREL_LOAD_FACTOR:-2}))
if [ $# -eq 0 ]; then
  sed -n '2,10p' "$0" | sed 's/^# \{0,1\}//' >&2
  exit 2
fi

load=()
stop_load() {
  local pid
  for pid in "${load[@]}"; do
    kill "$pid" 2>/dev/null
  done
  for pid in "${load[@]}"; do
    wait "$pid" 2>/dev/null
  done
  load=()
}
trap stop_load EXIT
trap 'exit 130' INT TERM

if command -v stress-ng >/dev/null 2>&1; then
  stress-ng --cpu "$workers" --quiet &
  load+=($!)
else
  for _ in $(seq "$workers"); do
    (trap 'exit 0' TERM; while :; do :; done) &
    load+=($!)
  done
fi
echo "== load: $workers busy workers on $cores cores"

start=$SECONDS
if [ "$1" = "--" ]; then
  shift
  "$@"
else
  [ -f "$build/CTestTestfile.cmake" ] || { echo "no build tree in $build (run scripts/build.sh)" >&2; exit 1; }
  expression=$1
  shift
  (cd "$build" && ctest -R "$expression" -j"${KESTREL_REHEARSE_JOBS:-$cores}" --timeout 300 --output-on-failure "$@")
fi
status=$?
echo "== loaded run: $((SECONDS - start)) s, status $status"
exit $status
