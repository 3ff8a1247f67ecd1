#!/usr/bin/env bash
# Runs a command on an X display of its own (Xvfb, 1280 x 1024, 24 bits):
#   own-x-display.sh <command> [arguments...]
# Xvfb picks a free display number itself and tells it when it accepts connections (-displayfd),
# so tests started side by side never race for one number, as `xvfb-run -a` does. The display
# takes only clients that hold its cookie, kept in a folder of its own removed at the end.
set -uo pipefail
folder="$(mktemp -d "${TMPDIR:-/tmp}/kestrel-x-XXXXXX")" || exit 1
server=
cleanup() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
  fi
  rm -rf "$folder"
}
trap cleanup EXIT
trap 'exit 143' TERM INT
export XAUTHORITY="$folder/Xauthority"
cookie="$(mcookie)"
# The server reads the cookie at its start, under a number of its own (it takes every entry of
# the file); the clients' entry follows once the display's number is known.
xauth -q -f "$XAUTHORITY" add ":65000" . "$cookie" 2>/dev/null
: >"$folder/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -auth "$XAUTHORITY" 3>"$folder/display" \
  2>"$folder/xvfb.log" &
server=$!
for _ in $(seq 600); do
  grep -q '[0-9]' "$folder/display" && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.1
done
number="$(tr -dc '0-9' <"$folder/display")"
if [ -z "$number" ]; then
  echo "Xvfb did not start:" >&2
  cat "$folder/xvfb.log" >&2
  exit 1
fi
xauth -q -f "$XAUTHORITY" add ":$number" . "$cookie"
DISPLAY=":$number" "$@"
