#!/usr/bin/env bash
# Extracts the translatable texts of src/ and forms/ into the given .ts files (default: the committed
# resources/translations/Kestrel_*.ts). No source locations and no obsolete entries, so a file changes
# only where a text does. Prints lupdate's warnings and exits non-zero when there is any.
# LUPDATE names the tool when it is not Qt 6's /usr/lib/qt6/bin/lupdate.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"

lupdate="${LUPDATE:-}"
if [ -z "$lupdate" ]; then
  if [ -x /usr/lib/qt6/bin/lupdate ]; then
    lupdate=/usr/lib/qt6/bin/lupdate
  else
    lupdate="$(command -v lupdate || true)"
  fi
fi
if [ -z "$lupdate" ] || ! "$lupdate" -version 2>/dev/null | grep -q ' 6\.'; then
  echo "Qt 6's lupdate is missing (Debian package qt6-l10n-tools, see scripts/deps.sh)." >&2
  exit 2
fi

ts=()
if [ $# -eq 0 ]; then
  ts=("$here"/resources/translations/Kestrel_*.ts)
else
  for file in "$@"; do
    case "$file" in
      *.ts) ;;
      *) echo "Not a .ts file: $file" >&2; exit 2 ;;
    esac
    case "$file" in
      /*) ts+=("$file") ;;
      *) ts+=("$PWD/$file") ;;
    esac
  done
fi

# lupdate writes its progress to stdout and every warning to stderr.
warnings="$(mktemp)"
trap 'rm -f "$warnings"' EXIT
status=0
(cd "$here" && "$lupdate" src forms -locations none -no-obsolete -ts "${ts[@]}") 2>"$warnings" || status=$?
if [ -s "$warnings" ]; then
  cat "$warnings" >&2
  echo "lupdate warned: $(wc -l <"$warnings") line(s)." >&2
  exit 1
fi
if [ "$status" -ne 0 ]; then
  echo "lupdate failed with status $status." >&2
  exit "$status"
fi
