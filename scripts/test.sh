#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. On CI (CI=true) or with
# KESTREL_DATECHECK=1 it then runs the clock-reading tests at two other dates and the playback tests at
# six more (scripts/datecheck.sh), and
# on CI or with KESTREL_SANITIZE=1 scripts/sanitize.sh (ASan+UBSan and TSan trees, bounded fuzzing).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${KESTREL_BUILD_DIR:-$here/build}"
# ccache keys relative to the source root, so a fresh clone reuses an earlier clone's objects.
export CCACHE_BASEDIR="$here"
export CCACHE_NOHASHDIR=1
"$here/scripts/deps.sh"
"$here/scripts/build.sh"
(cd "$build" && ctest --output-on-failure -j"$(nproc)" --timeout 300)
echo "== build and tests: ${SECONDS} s"
if [ "${CI:-}" = "true" ] || [ "${KESTREL_DATECHECK:-0}" = "1" ]; then
  # A Berlin day of 25 hours seen from the next day, and a year's last seconds, in every zone.
  KESTREL_BUILD_DIR="$build" "$here/scripts/datecheck.sh" autumn_after year_end
  # The playback tests (clips, downloads, the time bar) also across both of Berlin's clock changes
  # and in both passes of its repeated hour, on a leap day in Shanghai, and from 30 s before a year's end in UTC.
  playback='^(Playback|PlayBack|StreamPlayer|StreamDownloader|DownloadLeftover)'
  KESTREL_BUILD_DIR="$build" KESTREL_DATE_TESTS="$playback" KESTREL_DATE_ZONES="Europe/Berlin" \
    "$here/scripts/datecheck.sh" spring autumn autumn_inside autumn_inside_second
  KESTREL_BUILD_DIR="$build" KESTREL_DATE_TESTS="$playback" KESTREL_DATE_ZONES="UTC Asia/Shanghai" \
    "$here/scripts/datecheck.sh" year_end_30 leap_day
fi
if [ "${CI:-}" = "true" ] || [ "${KESTREL_SANITIZE:-0}" = "1" ]; then
  start=$SECONDS
  "$here/scripts/sanitize.sh"
  echo "== sanitizer and fuzz runs: $((SECONDS - start)) s"
fi
