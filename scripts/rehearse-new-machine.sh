#!/usr/bin/env bash
# Rehearses CI on a machine where the project never ran (not part of CI):
#   scripts/rehearse-new-machine.sh [--warm-ccache] [revision]
# Clones this repository at the revision (default HEAD) into a fresh folder, points HOME and the
# XDG folders at empty ones, takes the system's and the user's fontconfig caches away for the run
# (they are put back at the end) and runs `CI=true bash .ci/run` there with an empty ccache, unless
# --warm-ccache keeps the machine's. The log and the time go to the folder it prints; the exit
# status is CI's. Taking the system font cache away needs root; without it that step is skipped.
set -uo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
warm=0
if [ "${1:-}" = "--warm-ccache" ]; then
  warm=1
  shift
fi
revision="${1:-HEAD}"

work="$(mktemp -d "${TMPDIR:-/tmp}/kestrel-rehearsal-XXXXXX")"
echo "rehearsal folder: $work"
# The clone lies at least 100 characters deep, as a user's checkout may: a test or a socket path that
# holds only in a short folder fails here.
clone="$work/checkouts/of-the-client-at-a-depth-a-user-might-have/and-one-more-folder/clone"
while [ ${#clone} -lt 100 ]; do
  clone="${clone%/clone}/deeper/clone"
done
git clone -q --no-hardlinks "$here" "$clone" || exit 1
git -C "$clone" checkout -q "$revision" || exit 1

mkdir -p "$work/home" "$work/config" "$work/cache" "$work/data" "$work/state" "$work/runtime"
chmod 700 "$work/runtime"
ccache_dir="${CCACHE_DIR:-$HOME/.cache/ccache}"
if [ $warm -eq 0 ]; then
  ccache_dir="$work/ccache"
  mkdir -p "$ccache_dir"
fi

# Font caches: moved aside for the run and restored whatever happens.
moved=()
restore() {
  local pair
  for pair in "${moved[@]}"; do
    rm -rf "${pair%%|*}"
    mv "${pair##*|}" "${pair%%|*}"
  done
}
trap restore EXIT
for cache in /var/cache/fontconfig "$HOME/.cache/fontconfig" "${XDG_CACHE_HOME:-}/fontconfig"; do
  [ "$cache" = "/fontconfig" ] && continue
  if [ -d "$cache" ] && mv "$cache" "$cache.rehearsal" 2>/dev/null; then
    moved+=("$cache|$cache.rehearsal")
  fi
done

start=$SECONDS
(
  cd "$clone" &&
    env HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" \
      XDG_DATA_HOME="$work/data" XDG_STATE_HOME="$work/state" XDG_RUNTIME_DIR="$work/runtime" \
      CCACHE_DIR="$ccache_dir" CI=true bash .ci/run
) >"$work/ci.log" 2>&1
status=$?
echo "CI exit status $status after $((SECONDS - start)) s; log: $work/ci.log"
grep -E '^== ' "$work/ci.log"
exit $status
