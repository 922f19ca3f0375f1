#!/usr/bin/env bash
# The whole test suite built with AddressSanitizer and UndefinedBehaviorSanitizer and run: a memory
# error, undefined behaviour or a leak fails the test it happens in. scripts/lsan.supp names the
# only leaks let through, one-time allocations of system libraries.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${SANITIZE_BUILD_DIR:-$root/build-sanitize}"
start=$(date +%s)
"$root/scripts/build-sanitize.sh"
built=$(date +%s)

export SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="detect_leaks=1:check_initialization_order=1:strict_init_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
# Mesa unloads its driver when the last context ends, before the leak check runs at exit; its
# allocations would then be reported from an unknown module that no suppression can name. Loaded
# from the start, the driver stays, and its one-time allocations are seen as what they are.
for driver in /usr/lib/x86_64-linux-gnu/dri/swrast_dri.so /usr/lib/*/dri/swrast_dri.so; do
  if [ -f "$driver" ]; then
    export LD_PRELOAD="$driver"
    break
  fi
done

cd "$build"
ctest --output-on-failure -j"$(nproc)" --timeout 600
echo "sanitizer suite: build $((built - start)) s, tests $(($(date +%s) - built)) s"
