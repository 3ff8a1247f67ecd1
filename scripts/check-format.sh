#!/usr/bin/env bash
# Fails naming every C++ source of the tree that differs from the project's .clang-format, with the
# command that formats it. Run by CTest (check_format) and by hand:
#   scripts/check-format.sh            every tracked source
#   scripts/check-format.sh FILE...    only these
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
format="$(command -v clang-format-14 || command -v clang-format || true)"
if [ -z "$format" ]; then
  echo "check-format: clang-format is not installed (scripts/deps.sh installs it)" >&2
  exit 1
fi
if [ $# -gt 0 ]; then
  printf '%s\n' "$@" >"${TMPDIR:-/tmp}/kestrel-format-list.$$"
elif git -C "$here" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git -C "$here" ls-files -- '*.cpp' '*.h' '*.hpp' '*.cc' '*.c' >"${TMPDIR:-/tmp}/kestrel-format-list.$$"
else
  find src tools bench tests -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.hpp' -o -name '*.cc' -o -name '*.c' \) \
    >"${TMPDIR:-/tmp}/kestrel-format-list.$$"
fi
list="${TMPDIR:-/tmp}/kestrel-format-list.$$"
trap 'rm -f "$list"' EXIT
# --dry-run --Werror prints each place that would change and exits non-zero; only the names are kept.
bad="$(xargs -a "$list" -r -P "$(nproc)" -n 16 sh -c '
  for f in "$@"; do
    [ -f "$f" ] || continue
    "$0" --style=file --dry-run --Werror "$f" >/dev/null 2>&1 || echo "$f"
  done' "$format" | sort)"
if [ -n "$bad" ]; then
  echo "check-format: not in the project's format ($("$format" --version | head -1)):" >&2
  printf '  %s\n' $bad >&2
  echo "format them with: $format -i <file>..." >&2
  exit 1
fi
echo "check-format: $(wc -l <"$list") files in the project's format"
