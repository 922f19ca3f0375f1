#!/usr/bin/env bash
# $SOAK_DAYS (default 100) game days of scripted play at fast speed, checked at every meal
# (tests/endurance/soak_test.cpp): in the normal build, where the heap in use must stay flat, and in
# the sanitizer build, where reaching a removed object stops the run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
sanitize="${SANITIZE_BUILD_DIR:-$root/build-sanitize}"
export SDL_AUDIODRIVER=dummy
cmake --build "$build" -j"$(nproc)" --target endurance_tests >/dev/null
"$build/tests/endurance_tests" --gtest_filter='SoakTest.*' --gtest_brief=1
"$root/scripts/build-sanitize.sh" endurance_tests >/dev/null
ASAN_OPTIONS="detect_leaks=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
  LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp" \
  "$sanitize/tests/endurance_tests" --gtest_filter='SoakTest.*' --gtest_brief=1
