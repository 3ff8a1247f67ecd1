#!/usr/bin/env bash
# Runs fuzz targets of a KESTREL_FUZZ build side by side for a bounded time each.
#   run_fuzzers.sh <build dir> [seconds] [target names...]   (default: 60 seconds, every target)
# New corpus entries go to <build dir>/fuzz-work/<name>/corpus, crash inputs to .../artifacts.
set -u
build=${1:?build dir}
seconds=${2:-60}
shift $(( $# >= 2 ? 2 : 1 ))
here=$(cd "$(dirname "$0")" && pwd)
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for exe in "$build"/fuzz-bin/fuzz_*; do
    n=$(basename "$exe"); n=${n#fuzz_}
    [ "$n" = make_seeds ] || names+=("$n")
  done
fi
status=0
pids=()
for n in "${names[@]}"; do
  work="$build/fuzz-work/$n"
  mkdir -p "$work/corpus" "$work/artifacts"
  seeds=("$here/corpus/$n")
  [ -d "$here/crashes/$n" ] && seeds+=("$here/crashes/$n")
  "$build/fuzz-bin/fuzz_$n" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
    -artifact_prefix="$work/artifacts/" "$work/corpus" "${seeds[@]}" >"$work/log.txt" 2>&1 &
  pids+=($!)
done
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then
    echo "${names[$i]}: ok ($(grep -o 'Done [0-9]* runs' "$build/fuzz-work/${names[$i]}/log.txt" | tail -1))"
  else
    echo "${names[$i]}: FAILED, see $build/fuzz-work/${names[$i]}/log.txt"
    status=1
  fi
done
exit $status
