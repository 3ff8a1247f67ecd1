#!/usr/bin/env bash
# Runs end-to-end walks on a display of their own at 1024 x 768 under a window manager (openbox), with
# their shots taken from the screen as the X server shows it (not part of CI):
#   scripts/walk-under-wm.sh <walk program in build/tests-bin> [gtest filter]
# The shots go to the walk's own folder under build/e2e/; the window manager's settings to a
# temporary folder removed at the end. KESTREL_WALK_LANGUAGE, when set, is passed on: the
# pseudo-translation program's language walk then runs in that language (a short name such as ru,
# gr, th, zh, ko, or a Setup.xml "Translator" number such as 13 or 1), e.g.
#   KESTREL_WALK_LANGUAGE=ru scripts/walk-under-wm.sh test_e2e_pseudo_translation 'LanguageWalk.*'
set -uo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${KESTREL_BUILD_DIR:-$here/build}"
program="$build/tests-bin/${1:?walk program}"
filter="${2:-*}"
home="$(mktemp -d "${TMPDIR:-/tmp}/kestrel-wm-XXXXXX")"
trap 'rm -rf "$home"' EXIT
printf '<?xml version="1.0"?><openbox_config xmlns="http://openbox.org/3.4/rc"/>\n' >"$home/rc.xml"
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  HOME="$1" XDG_CONFIG_HOME="$1" XDG_CACHE_HOME="$1" openbox --config-file "$1/rc.xml" &
  wm=$!
  for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.2; done
  QT_QPA_PLATFORM=xcb KESTREL_E2E_SCREEN_SHOTS=1 KESTREL_WALK_LANGUAGE="$4" "$2" --gtest_filter="$3"
  status=$?
  kill $wm
  exit $status' _ "$home" "$program" "$filter" "${KESTREL_WALK_LANGUAGE:-}"
