#!/usr/bin/env bash
# Checks that the given catalogues (default: the eleven translations of resources/translations/, all
# but the English one, which keeps the source texts) are complete: lrelease finds no unfinished and
# no untranslated message, and no message is left over from a text the sources no longer hold
# ("vanished" or "obsolete", which lrelease drops without a word). Names each incomplete catalogue
# with its counts and exits non-zero when there is one.
# LRELEASE names the tool when it is not Qt 6's /usr/lib/qt6/bin/lrelease.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"

lrelease="${LRELEASE:-}"
if [ -z "$lrelease" ]; then
  if [ -x /usr/lib/qt6/bin/lrelease ]; then
    lrelease=/usr/lib/qt6/bin/lrelease
  else
    lrelease="$(command -v lrelease || true)"
  fi
fi
if [ -z "$lrelease" ] || ! "$lrelease" -version 2>/dev/null | grep -q ' 6\.'; then
  echo "Qt 6's lrelease is missing (Debian package qt6-l10n-tools, see scripts/deps.sh)." >&2
  exit 2
fi

ts=()
if [ $# -eq 0 ]; then
  for file in "$here"/resources/translations/Kestrel_*.ts; do
    [ "$(basename "$file")" = Kestrel_en.ts ] || ts+=("$file")
  done
else
  for file in "$@"; do
    case "$file" in
      *.ts) ;;
      *) echo "Not a .ts file: $file" >&2; exit 2 ;;
    esac
    [ -f "$file" ] || { echo "No such catalogue: $file" >&2; exit 2; }
    ts+=("$file")
  done
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

incomplete=0
for file in "${ts[@]}"; do
  name="$(basename "$file")"
  if ! report="$("$lrelease" "$file" -qm "$work/check.qm" 2>&1)"; then
    echo "$name: lrelease failed:"
    echo "$report"
    incomplete=1
    continue
  fi
  unfinished="$(sed -n 's/.*Generated [0-9]* translation(s) ([0-9]* finished and \([0-9]*\) unfinished).*/\1/p' <<<"$report")"
  untranslated="$(sed -n 's/.*Ignored \([0-9]*\) untranslated source text(s).*/\1/p' <<<"$report")"
  leftover="$(grep -c -E 'type="(vanished|obsolete)"' "$file" || true)"
  unfinished="${unfinished:-0}"
  untranslated="${untranslated:-0}"
  if [ "$unfinished" -ne 0 ] || [ "$untranslated" -ne 0 ] || [ "$leftover" -ne 0 ]; then
    echo "$name: $unfinished unfinished, $untranslated untranslated, $leftover obsolete message(s)"
    incomplete=1
  fi
done

if [ "$incomplete" -ne 0 ]; then
  echo "Some catalogues are incomplete: translate their messages (Qt Linguist) and run scripts/lupdate.sh."
  exit 1
fi
echo "${#ts[@]} catalogue(s) complete."
