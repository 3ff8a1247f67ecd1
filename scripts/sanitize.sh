#!/usr/bin/env bash
# Sanitizer runs: an ASan+UBSan clang tree (every test, and the fuzz targets), a TSan tree (the
# tests that exercise threads), then every fuzz target for a bounded time.
#   scripts/sanitize.sh [asan] [tsan] [fuzz]      (default: all three, in that order)
# Environment: KESTREL_ASAN_DIR, KESTREL_TSAN_DIR (trees, default build-asan/ and build-tsan/ in the
# source root), KESTREL_FUZZ_SECONDS (seconds each fuzz target runs, side by side; default 30).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
asan_dir="${KESTREL_ASAN_DIR:-$here/build-asan}"
tsan_dir="${KESTREL_TSAN_DIR:-$here/build-tsan}"
fuzz_seconds="${KESTREL_FUZZ_SECONDS:-30}"
supp="$here/scripts/sanitizers"
jobs="$(nproc)"
heavy_jobs=$((jobs < 4 ? jobs : 4))

steps=("$@")
[ ${#steps[@]} -eq 0 ] && steps=(asan tsan fuzz)

# The TSan tree builds and runs only these test folders: handles and observers, the shared
# database connection and its transactions, e-map contents, live streams and playback, the alarm path,
# the log service and the local log writer, the device exception watcher, time synchronisation, the
# device manager's lookups and deletions beside the calls in flight,
# and below them the runtime, the player, the device SDK, the stream-media client and the LAN
# discovery library; above them the shared item models, which core threads notify, and the play
# windows' pieces (video surface, observers); and the checker's self-test (a planted race is reported,
# Qt's own posting is not).
# tests/ui/alarm is left out: the panel's tests paint through Qt's own thread pool and hand pooled
# alarm records to the GUI thread through Qt's event queue, neither of which TSan can see ordered
# (its reports name only Qt's allocations and the records' reuse after delivery).
# The broadcast list's tests are left out for the same reason: its check-box header paints through
# Qt's own thread pool, and so does the small players' sound test (its reports name only Qt's pooled threads),
# and so does the video surface drawing a notice over the picture.
tsan_excluded='^(BroadcastTest|SmallPlayerSoundTest)\.|^SurfaceRasterPathTest\.TheScreenShowsTheNoticeOverThePicture$'
tsan_folders=(
  tests/module/Public tests/module/InfoMgr/DataProcess tests/module/InfoMgr/EmapMgr tests/module/PreviewEx
  tests/module/Playback tests/module/Alarm tests/module/Log tests/module/InfoMgr/LocalLogMgr tests/module/ExceptionMgr
  tests/module/SyncTimeMgr tests/platform/osal tests/platform/playkit tests/platform/netsdk
  tests/platform/streamclient tests/platform/lddp
  tests/ui/Public/Model tests/ui/play tests/ui/ImportRelated
  tests/module/InfoMgr/DeviceMgr
  tests/sanitizers
)
# The GL tests (the first-run and PTZ walks among them, and the window-front test, whose toolkit
# loads GL on its X display) run with Mesa's software driver loaded from the start
# (env.sh's KESTREL_GL_PRELOAD): libGL would unload it before exit, and what the driver keeps could
# then not be named in a leak report.
gl_tests='^(OverlayGlTest|SurfaceGlPathTest|PlayWndInputGlTest|ZoomOutlineGlTest|SmartOverlayGlTest|FishEyeGlTest|FirstRun|PtzWalk|FisheyeWalk|EventSearchWalk|PlaybackWalk|NvrServerWalk|CameraSettingsWalk|CameraSettingsAdvancedWalk|CameraSettingsDrawingWalk|LocalLogWalk|AllPagesWalk|PseudoTranslationWalk|SurfaceX11PathTest|PaneSurfaceGlTest|WindowFrontTest)\.|^MainViewPageTest\.(DraggedCamerasPlayThroughTheOpenGLSurface|TheNativeWindowsOfAPlayingPageAreOpenGLWindows)$'
# The web login page test runs with the leak check off and without the sized-delete check: the web
# engine's own code (libQt6WebEngineCore, not instrumented) frees some objects with another size
# than it allocated them with and keeps allocations past exit; neither is in frames of ours.
web_tests='^(VardConnectWebTest|CloudLoginPageTest)\.'
# Each test program's run as one process (the normal tree runs them) would double the sanitizer runs;
# these run the cases, each in a process of its own.
whole_programs='^whole_program$'
# The run command's smoke test runs scripts/build.sh on its tree, which would configure this one anew;
# it runs in the normal tree only.
run_tests='^RunScript\.'

# Paths under the source root are hashed relative to it and the build folder is not hashed, so a
# fresh clone in another folder reuses the objects of an earlier one.
export CCACHE_BASEDIR="$here"
export CCACHE_NOHASHDIR=1
# The normal, ASan+UBSan and TSan trees' objects outgrow ccache's default 5 GB: a cache that small drops one
# tree's objects while the next compiles, and each run compiles everything again.
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-20G}"
launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
. "$supp/env.sh"
asan_options="$KESTREL_ASAN_OPTIONS"

# configure <dir> <compile flags> <link flags> [cmake arguments...]: once, and again when the flags change.
configure() {
  local dir=$1 cflags=$2 lflags=$3
  shift 3
  local stamp="$cflags|$lflags|$*"
  if [ -f "$dir/CMakeCache.txt" ] && [ "$(cat "$dir/.sanitize-flags" 2>/dev/null)" = "$stamp" ]; then
    return
  fi
  cmake -S "$here" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ "${launcher[@]}" \
    "-DCMAKE_C_FLAGS=$cflags" "-DCMAKE_CXX_FLAGS=$cflags" "-DCMAKE_EXE_LINKER_FLAGS=$lflags" "$@" >/dev/null || return 1
  echo "$stamp" >"$dir/.sanitize-flags"
}

configure_asan() {
  # fuzzer-no-link gives the libraries libFuzzer's coverage hooks, so the fuzz targets of this tree
  # see the code they drive; the plain executables link without libFuzzer (the ASan runtime has
  # the hooks' default bodies).
  configure "$asan_dir" \
    "-fsanitize=address,undefined,fuzzer-no-link -fno-omit-frame-pointer -fno-sanitize-recover=undefined" \
    "-fsanitize=address,undefined" -DKESTREL_FUZZ=ON || return 1
  cmake --build "$asan_dir" -- -j"$jobs" || return 1
}

run_asan() {
  echo "== ASan+UBSan: $asan_dir"
  configure_asan || return 1
  cd "$asan_dir"
  local status=0
  ASAN_OPTIONS="$asan_options" ctest --output-on-failure -j"$jobs" --timeout 600 -E "$gl_tests|$web_tests|$run_tests" \
    -LE "$whole_programs" || status=1
  # The GL walks and the web engine's pages take a gigabyte or more each under ASan: a few run at once.
  LD_PRELOAD="$KESTREL_GL_PRELOAD" ASAN_OPTIONS="$asan_options" ctest --output-on-failure -j"$heavy_jobs" --timeout 600 \
    -R "$gl_tests" -LE "$whole_programs" || status=1
  ASAN_OPTIONS="$asan_options:detect_leaks=0:new_delete_type_mismatch=0" ctest --output-on-failure -j"$heavy_jobs" \
    --timeout 600 -R "$web_tests" -LE "$whole_programs" || status=1
  cd "$here"
  return $status
}

run_tsan() {
  echo "== TSan: $tsan_dir"
  configure "$tsan_dir" "-fsanitize=thread -fno-omit-frame-pointer" "-fsanitize=thread" || return 1
  # Ninja's <folder>/all builds every target of a folder, so new tests there are built too.
  local folder targets=()
  for folder in "${tsan_folders[@]}"; do targets+=("$folder/all"); done
  cmake --build "$tsan_dir" --target "${targets[@]}" -- -j"$jobs" || return 1
  # One CTest run over the folders' tests, so that a folder's slowest case does not hold up the next
  # folder's: a test file of its own that includes each folder's.
  local selection="$tsan_dir/tsan-selection"
  mkdir -p "$selection"
  for folder in "${tsan_folders[@]}"; do echo "subdirs(\"$tsan_dir/$folder\")"; done >"$selection/CTestTestfile.cmake"
  ctest --test-dir "$selection" --output-on-failure -j"$jobs" --timeout 600 -E "$tsan_excluded" -LE "$whole_programs"
}

run_fuzz() {
  echo "== fuzz targets, $fuzz_seconds s each: $asan_dir"
  configure_asan || return 1
  ASAN_OPTIONS="detect_leaks=1" "$here/tests/fuzz/run_fuzzers.sh" "$asan_dir" "$fuzz_seconds"
}

status=0
for step in "${steps[@]}"; do
  case "$step" in
    asan) run_asan || status=1 ;;
    tsan) run_tsan || status=1 ;;
    fuzz) run_fuzz || status=1 ;;
    *) echo "unknown step: $step (asan, tsan, fuzz)" >&2; exit 2 ;;
  esac
done
exit $status
