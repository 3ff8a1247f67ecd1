#!/usr/bin/env bash
# Runs the tests that read the clock or the local zone (CTest label "time") at other dates and in other
# zones, under libfaketime: each test process starts at the date and its clock runs on from there; the
# monotonic clock stays real, so waits and deadlines behave.
#   scripts/datecheck.sh [date...]      (default: every date below)
# Dates: year_end (local 2027-12-31 23:59:50), year_end_30 (local 2027-12-31 23:59:30), leap_day
# (2028-02-29 23:59:50), spring and autumn (10 s before Berlin's clocks change on 2027-03-28 and
# 2027-10-31), autumn_inside and autumn_inside_second (Berlin's repeated hour, 2027-10-31 02:30 in
# its first pass, summer time, and in its second, after the clocks went back), spring_after and
# autumn_after (noon in Berlin the next day). Each runs in every zone of KESTREL_DATE_ZONES (default:
# UTC, Europe/Berlin, Asia/Shanghai, America/New_York). KESTREL_DATE_TESTS, a ctest -R expression,
# runs only those of the cases. KESTREL_BUILD_DIR names the tree (default build/; the normal g++
# tree: libfaketime does not mix with the sanitizers); KESTREL_DATE_JOBS the cases run at once.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${KESTREL_BUILD_DIR:-$here/build}"
read -r -a zones <<<"${KESTREL_DATE_ZONES:-UTC Europe/Berlin Asia/Shanghai America/New_York}"
selection=()
[ -n "${KESTREL_DATE_TESTS:-}" ] && selection=(-R "$KESTREL_DATE_TESTS")
# The cases mostly wait (on devices, streams and timers), so twice as many run as there are cores.
jobs="${KESTREL_DATE_JOBS:-$(($(nproc) * 2))}"

# name -> moment; one without an offset is local time in each zone.
declare -A dates=(
  [year_end]="2027-12-31 23:59:50"
  [year_end_30]="2027-12-31 23:59:30"
  [leap_day]="2028-02-29 23:59:50"
  [spring]="2027-03-28 01:59:50 +0100"
  [spring_after]="2027-03-29 12:00:00 +0200"
  [autumn]="2027-10-31 02:59:50 +0200"
  [autumn_inside]="2027-10-31 02:30:00 +0200"
  [autumn_inside_second]="2027-10-31 02:30:00 +0100"
  [autumn_after]="2027-11-01 12:00:00 +0100"
)
order=(year_end year_end_30 leap_day spring spring_after autumn autumn_inside autumn_inside_second autumn_after)

names=("$@")
[ ${#names[@]} -eq 0 ] && names=("${order[@]}")
for name in "${names[@]}"; do
  [ -n "${dates[$name]:-}" ] || { echo "unknown date: $name (known: ${order[*]})" >&2; exit 2; }
done

library="$(ls /usr/lib/*/faketime/libfaketimeMT.so.1 2>/dev/null | head -n 1 || true)"
if [ -z "$library" ]; then
  echo "libfaketime is missing: install the Debian package faketime (scripts/deps.sh does)" >&2
  exit 1
fi
[ -f "$build/CTestTestfile.cmake" ] || { echo "no build tree in $build (run scripts/build.sh)" >&2; exit 1; }

failed=()
start=$SECONDS
for name in "${names[@]}"; do
  for zone in "${zones[@]}"; do
    [ -f "/usr/share/zoneinfo/$zone" ] || { echo "unknown zone: $zone (is tzdata installed?)" >&2; exit 1; }
    moment="$(TZ="$zone" date -d "${dates[$name]}" +%s)"
    shown="$(TZ="$zone" date -d "@$moment" '+%F %T %Z')"
    echo "== $name in $zone: $shown"
    if ! (cd "$build" && TZ="$zone" LD_PRELOAD="$library" FAKETIME="@$moment" FAKETIME_FMT=%s \
          FAKETIME_DONT_FAKE_MONOTONIC=1 ctest -L '^time$' "${selection[@]}" -j"$jobs" --timeout 300 --output-on-failure \
          >"$build/datecheck-$name-${zone//\//_}${KESTREL_DATE_TESTS:+-some}.log" 2>&1); then
      failed+=("$name/$zone")
      grep -E '^\s+[0-9]+ - ' "$build/datecheck-$name-${zone//\//_}${KESTREL_DATE_TESTS:+-some}.log" || true
    fi
  done
done
echo "== date checks: $((SECONDS - start)) s"
if [ ${#failed[@]} -ne 0 ]; then
  echo "failed at: ${failed[*]} (logs: $build/datecheck-*.log)" >&2
  exit 1
fi
