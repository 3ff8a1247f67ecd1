#!/usr/bin/env bash
# Configures and builds the tree into build/ (or $KESTREL_BUILD_DIR). KESTREL_BUILD_TARGETS names the
# targets to build (default: all), KESTREL_BUILD_JOBS the parallel jobs (default: the cores). A
# configured tree is not configured again unless arguments or a build type are given: its build
# files re-run CMake themselves when a CMake file changes.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${KESTREL_BUILD_DIR:-$here/build}"
# ccache keys relative to the source root, so another clone or work tree reuses these objects.
export CCACHE_BASEDIR="$here"
export CCACHE_NOHASHDIR=1
# The normal, ASan+UBSan and TSan trees' objects outgrow ccache's default 5 GB: a cache that small drops one
# tree's objects while the next compiles, and each run compiles everything again.
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-20G}"
if [ ! -f "$build/build.ninja" ] || [ $# -gt 0 ] || [ -n "${KESTREL_BUILD_TYPE:-}" ]; then
  launcher=()
  command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${KESTREL_BUILD_TYPE:-RelWithDebInfo}" "${launcher[@]}" "$@" >/dev/null
fi
targets=()
for target in ${KESTREL_BUILD_TARGETS:-}; do
  targets+=(--target "$target")
done
jobs="${KESTREL_BUILD_JOBS:-$(nproc)}"
cmake --build "$build" "${targets[@]}" -- -j"$jobs"
# A form's header is made by the code generator of the target that owns the form; a target that
# includes it from there had its objects judged up to date before the header changed, so a second
# pass compiles them. When nothing is left it costs about a second.
cmake --build "$build" "${targets[@]}" -- -j"$jobs"
