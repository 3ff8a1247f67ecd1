#!/usr/bin/env bash
# Installs what is missing, builds everything, starts the device emulator with the demo devices and
# then the program.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${KESTREL_BUILD_DIR:-$here/build}"
"$here/scripts/deps.sh"
"$here/scripts/build.sh"

config="${KESTREL_DEVSIM_CONFIG:-$here/tools/devsim/demo/devices.json}"
log="$build/devsim.log"
"$build/bin/kestrel-devsim" "$config" >"$log" 2>&1 &
devsim=$!
trap 'kill "$devsim" 2>/dev/null || true; wait "$devsim" 2>/dev/null || true' EXIT INT TERM

# The emulator prints its devices once every port is open.
for _ in $(seq 1 100); do
  grep -q "^Control:" "$log" 2>/dev/null && break
  kill -0 "$devsim" 2>/dev/null || { cat "$log" >&2; exit 1; }
  sleep 0.1
done
cat "$log"

client="$build/bin/Kestrel"
if [ -x "$client" ]; then
  cd "$build/bin"
  if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null 2>&1; then
    xvfb-run -a "$client"
  else
    "$client"
  fi
else
  echo "The desktop client is not built yet; the emulator runs until Ctrl-C."
  wait "$devsim"
fi
