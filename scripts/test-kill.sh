#!/usr/bin/env bash
# Kills the real program $KILL_ROUNDS times (default 60) at random moments of scripted play; after
# each kill the store must open, hold every value the program had committed, and Load Game must
# bring back the committed board (tests/endurance/kill_test.cpp).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
cmake --build "$build" -j"$(nproc)" --target endurance_tests >/dev/null
export SDL_AUDIODRIVER=dummy
"$build/tests/endurance_tests" --gtest_filter='KillTest.*' --gtest_brief=1
