#!/usr/bin/env bash
# Bounded fuzz runs of a KESTREL_FUZZ build, several targets side by side.
#   run_fuzzers.sh <build dir> <seconds per target> [target names...]
# (seconds default to 60; no names: every built target)
# At most nproc targets run at once, fewer when the free memory is short. Every run uses the same
# -seed, so a CI run can be repeated; new corpus entries go to <build dir>/fuzz-work/<name>/corpus, crash inputs to
# .../artifacts, the full output to .../log.txt. One line per target:
#   <name>: <result> runs=<n> cov=<edges> ft=<features> [artifact=<path>] log=<path>
# result is ok, crash, leak, timeout, oom or failed(<exit code>). The exit code is 0 only when
# every target ended ok.
# Settings (environment): FUZZ_SEED (1), FUZZ_RSS_LIMIT_MB (2048), FUZZ_UNIT_TIMEOUT (seconds one
# input may take, 10), FUZZ_JOBS (targets at once, default: nproc, at most one a 1.5 GiB of free memory).
set -u

if [ $# -lt 1 ]; then
  echo "usage: $0 <build dir> <seconds per target> [target names...]" >&2
  exit 2
fi
build=$(cd "$1" && pwd) || exit 2
seconds=${2:-60}
shift $(($# >= 2 ? 2 : 1))
case "$seconds" in
  '' | *[!0-9]*) echo "seconds must be a whole number: $seconds" >&2; exit 2 ;;
esac
here=$(cd "$(dirname "$0")" && pwd)
seed=${FUZZ_SEED:-1}
rss=${FUZZ_RSS_LIMIT_MB:-2048}
unit_timeout=${FUZZ_UNIT_TIMEOUT:-10}
# As many targets at once as there are cores, and no more than the free memory holds at 1.5 GiB each
# (an instrumented target stays well below its limit; a few that grow towards it still fit).
if [ -z "${FUZZ_JOBS:-}" ]; then
  jobs=$(nproc)
  available_mb=$(awk '/^MemAvailable:/ {print int($2 / 1024)}' /proc/meminfo 2>/dev/null)
  if [ -n "$available_mb" ] && [ "$jobs" -gt $((available_mb / 1536)) ]; then
    jobs=$((available_mb / 1536))
  fi
else
  jobs=$FUZZ_JOBS
fi
[ "$jobs" -lt 1 ] && jobs=1

names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for exe in "$build"/fuzz-bin/fuzz_*; do
    [ -x "$exe" ] || continue
    n=$(basename "$exe")
    n=${n#fuzz_}
    [ "$n" = make_seeds ] || names+=("$n")
  done
fi
if [ ${#names[@]} -eq 0 ]; then
  echo "no fuzz targets in $build/fuzz-bin (configure with KESTREL_FUZZ=ON and build them)" >&2
  exit 2
fi
for n in "${names[@]}"; do
  if [ ! -x "$build/fuzz-bin/fuzz_$n" ]; then
    echo "$n: failed(missing) $build/fuzz-bin/fuzz_$n is not built" >&2
    exit 2
  fi
done

# One target: seeds and regression inputs are read, new entries land in the work corpus only.
run_one() {
  local n=$1 work="$build/fuzz-work/$1"
  mkdir -p "$work/corpus" "$work/artifacts"
  rm -rf "$work/regress"
  mkdir -p "$work/regress"
  # Regression inputs of fixed faults only; crashes/<name>/open/ holds those not fixed yet.
  if [ -d "$here/crashes/$n" ]; then
    find "$here/crashes/$n" -maxdepth 1 -type f -exec cp {} "$work/regress/" \;
  fi
  local seeds=()
  [ -d "$here/corpus/$n" ] && seeds+=("$here/corpus/$n")
  # The wall-clock guard covers a target that hangs outside libFuzzer's own timers.
  # Undefined behaviour ends the run like a crash; the targets' own standard output (library chatter)
  # is dropped, libFuzzer and the sanitizers report on standard error.
  QT_QPA_PLATFORM=offscreen UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1} \
    timeout -k 10 $((seconds + 120)) \
    "$build/fuzz-bin/fuzz_$n" -max_total_time="$seconds" -seed="$seed" -rss_limit_mb="$rss" \
    -timeout="$unit_timeout" -print_final_stats=1 -close_fd_mask=1 -artifact_prefix="$work/artifacts/" \
    "$work/corpus" "${seeds[@]}" "$work/regress" >"$work/log.txt" 2>&1
}

summary() {
  local n=$1 rc=$2 log="$build/fuzz-work/$1/log.txt" result runs cov ft artifact
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1)
  [ -n "$runs" ] || runs=$(grep -o '^#[0-9]*' "$log" | tail -1 | tr -d '#')
  cov=$(grep -o ' cov: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*')
  ft=$(grep -o ' ft: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*')
  artifact=$(grep -o 'Test unit written to .*' "$log" | tail -1 | sed 's/^Test unit written to //')
  if [ "$rc" -eq 0 ]; then
    result=ok
  elif grep -q 'ERROR: libFuzzer: timeout' "$log"; then
    result=timeout
  elif grep -q -e 'ERROR: libFuzzer: out-of-memory' -e 'ERROR: libFuzzer: malloc' "$log"; then
    result=oom
  elif grep -q 'ERROR: LeakSanitizer' "$log"; then
    result=leak
  elif grep -q -e 'ERROR: AddressSanitizer' -e 'ERROR: libFuzzer: deadly signal' -e 'runtime error:' \
      -e 'ERROR: UndefinedBehaviorSanitizer' -e 'ERROR: libFuzzer: fuzz target exited' "$log"; then
    result=crash
  elif [ "$rc" -eq 124 ] || [ "$rc" -eq 137 ]; then
    result=timeout
  else
    result="failed($rc)"
  fi
  local line="$n: $result runs=${runs:-0} cov=${cov:-0} ft=${ft:-0}"
  [ -n "$artifact" ] && line="$line artifact=$artifact"
  echo "$line log=$log"
  [ "$result" = ok ]
}

status=0
declare -A running=()
finish_one() {
  local pid rc
  wait -n -p pid "${!running[@]}"
  rc=$?
  summary "${running[$pid]}" "$rc" || status=1
  unset "running[$pid]"
}

for n in "${names[@]}"; do
  while [ ${#running[@]} -ge "$jobs" ]; do
    finish_one
  done
  run_one "$n" &
  running[$!]=$n
done
while [ ${#running[@]} -gt 0 ]; do
  finish_one
done
exit $status
