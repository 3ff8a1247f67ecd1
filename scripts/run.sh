#!/usr/bin/env bash
# Installs what is missing, builds what it runs (the client with its program folder, the device
# emulator and the tools the client starts; scripts/test.sh builds the rest), starts the emulator with
# the demo devices and then the client (under Xvfb when there is no display); closing the client stops
# the emulator.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${KESTREL_BUILD_DIR:-$here/build}"
# ccache keys relative to the source root, so a fresh clone reuses an earlier clone's objects.
export CCACHE_BASEDIR="$here"
export CCACHE_NOHASHDIR=1
"$here/scripts/deps.sh"
KESTREL_BUILD_TARGETS=kestrel_run "$here/scripts/build.sh"

config="${KESTREL_DEVSIM_CONFIG:-$here/tools/devsim/demo/devices.json}"
# The emulator's output; KESTREL_DEVSIM_LOG names another file (the tests give one of their own).
log="${KESTREL_DEVSIM_LOG:-$build/devsim.log}"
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

# The client runs from its program folder; when it closes, the emulator is stopped (trap above).
client="$build/bin/Kestrel"
if [ ! -x "$client" ]; then
  echo "The client was not built: $client" >&2
  exit 1
fi
cd "$build/bin"
status=0
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  # No display: a virtual one, large enough for the 1024x768 main window.
  echo "No display: the client runs under Xvfb."
  xvfb-run -a -s "-screen 0 1280x1024x24" "$client" || status=$?
else
  "$client" || status=$?
fi
exit "$status"
