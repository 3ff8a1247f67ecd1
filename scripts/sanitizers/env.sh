# Sanitizer settings shared by scripts/sanitize.sh and by a hand run of a sanitizer build:
#   . scripts/sanitizers/env.sh
#   LD_PRELOAD="$KESTREL_GL_PRELOAD" ASAN_OPTIONS="$KESTREL_ASAN_OPTIONS" build-asan/bin/Kestrel
# KESTREL_GL_PRELOAD names Mesa's software GL driver when it is installed. Loaded at start, the
# driver stays loaded to the end (libGL unloads it otherwise), so LeakSanitizer can name its frames
# and the suppression of lsan.supp applies to what it keeps.
_kestrel_supp="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
KESTREL_ASAN_OPTIONS="detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1"
KESTREL_ASAN_OPTIONS="$KESTREL_ASAN_OPTIONS:suppressions=$_kestrel_supp/asan.supp"
export LSAN_OPTIONS="suppressions=$_kestrel_supp/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$_kestrel_supp/ubsan.supp"
export TSAN_OPTIONS="suppressions=$_kestrel_supp/tsan.supp:halt_on_error=1:second_deadlock_stack=1"
_kestrel_symbolizer="$(command -v llvm-symbolizer || command -v llvm-symbolizer-14 || true)"
[ -n "$_kestrel_symbolizer" ] && export ASAN_SYMBOLIZER_PATH="$_kestrel_symbolizer" TSAN_SYMBOLIZER_PATH="$_kestrel_symbolizer"
KESTREL_GL_PRELOAD=""
for _kestrel_driver in "/usr/lib/$(uname -m)-linux-gnu/dri/swrast_dri.so" /usr/lib/dri/swrast_dri.so; do
  if [ -f "$_kestrel_driver" ]; then
    KESTREL_GL_PRELOAD="$_kestrel_driver"
    break
  fi
done
unset _kestrel_supp _kestrel_symbolizer _kestrel_driver
