#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
cd "${BUILD_DIR:-$root/build}"
export SDL_AUDIODRIVER=dummy
ctest --output-on-failure -j"$(nproc)" --timeout 300
"$root/scripts/test-web.sh"
"$root/scripts/test-kill.sh"
"$root/scripts/test-sanitizers.sh"
"$root/scripts/test-fuzz.sh"
"$root/scripts/test-soak.sh"
