#!/usr/bin/env bash
# The browser benchmark against the native build on this machine: the 1,000-piece board's frame in
# the page, and the game step alone in both, as a ratio (browser / native). Builds what is missing.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
web="${WEB_BUILD_DIR:-$root/build-web}"
cache="${CB_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/citybuilder-web}"
[ -x "$build/bench/bench_game_step" ] || "$root/scripts/build.sh"
[ -f "$web/citybuilder.wasm" ] || "$root/scripts/web.sh"
[ -f "$cache/node/node_modules/playwright-core/package.json" ] || { echo "run scripts/test-web.sh once first" >&2; exit 1; }

native="$("$build/bench/bench_game_step" --benchmark_filter='BM_GameStep/1000/600' --benchmark_format=json 2>/dev/null |
  /usr/bin/python3 -c 'import json,sys; b=json.load(sys.stdin)["benchmarks"][0]; print(b["real_time"])')"
browser="$(CB_WEB_BUILD="$web" NODE_PATH="$cache/node/node_modules" node "$root/bench/web/browser_bench.mjs" | tail -1)"
/usr/bin/python3 - "$native" "$browser" <<'PY'
import json, sys
native = float(sys.argv[1])
page = json.loads(sys.argv[2])
print(f"browser frame, 1,000 pieces at 1280x720: {page['frameMs']:.2f} ms "
      f"(game {page['gameMs']:.2f} ms, drawing {page['drawMs']:.2f} ms; {page['wallMsPerFrame']:.1f} ms a frame on the clock)")
print(f"game step alone: browser {page['gameMs']:.2f} ms, native {native:.2f} ms, ratio {page['gameMs'] / native:.2f}")
PY
