#!/usr/bin/env bash
# Runs scripts/lupdate.sh into copies of the given .ts files and fails when lupdate warns or a copy
# comes out different: the committed sources then lack texts of src/ or forms/ (or hold vanished ones).
# Usage: TranslationSourcesCheck.sh <lupdate> <work folder> <file.ts>...
set -euo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
[ $# -ge 3 ] || { echo "usage: $0 <lupdate> <work folder> <file.ts>..." >&2; exit 2; }
export LUPDATE="$1"
work="$2"
shift 2

rm -rf "$work"
mkdir -p "$work"
copies=()
for ts in "$@"; do
  cp "$ts" "$work/"
  copies+=("$work/$(basename "$ts")")
done

"$here/scripts/lupdate.sh" "${copies[@]}" >"$work/lupdate.log"

# The first stale file shows the change; the others are named.
stale=0
for ts in "$@"; do
  copy="$work/$(basename "$ts")"
  if ! cmp -s "$ts" "$copy"; then
    if [ "$stale" -eq 0 ]; then
      echo "$(basename "$ts") differs from the sources; lupdate would change it so:"
      diff -u "$ts" "$copy" | head -n 80 || true
    else
      echo "$(basename "$ts") differs from the sources too."
    fi
    stale=1
  fi
done
if [ "$stale" -ne 0 ]; then
  echo "The translation sources differ from the sources: run scripts/lupdate.sh and commit the .ts files."
  exit 1
fi
grep -h 'Found' "$work/lupdate.log" | head -n 1
