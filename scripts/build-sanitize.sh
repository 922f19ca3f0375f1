#!/usr/bin/env bash
# Builds the checked tree in build-sanitize/ (or $SANITIZE_BUILD_DIR): clang 14 with AddressSanitizer,
# UndefinedBehaviorSanitizer and libFuzzer's coverage, shared by the sanitizer suite and the fuzzers.
# The normal build in build/ is not touched. Arguments name targets (default: everything but bench/).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${SANITIZE_BUILD_DIR:-$root/build-sanitize}"
"$root/scripts/install-deps.sh" clang-14 libclang-rt-14-dev
if [ ! -f "$build/CMakeCache.txt" ]; then
  # Line tables are all a sanitizer report needs, and they keep compiling and linking quick.
  CC=clang-14 CXX=clang++-14 cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
    -DCB_FUZZ=ON >/dev/null
fi
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(citybuilder platform_tests game_tests content_tests sdl_tests app_tests e2e_tests)
fi
cmake --build "$build" -j"$(nproc)" --target "${targets[@]}"
