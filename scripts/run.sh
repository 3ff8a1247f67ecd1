#!/usr/bin/env bash
# Installs what is missing, builds everything and starts the program.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${KESTREL_BUILD_DIR:-$here/build}"
"$here/scripts/deps.sh"
"$here/scripts/build.sh"
echo "Kestrel is built in $build/bin. There is no runnable program yet: the desktop client and the device emulator are still to come."
