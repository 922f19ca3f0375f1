#!/usr/bin/env bash
# The browser stage of the tests: builds the page (scripts/web.sh), then plays it in Debian's
# headless Chromium through playwright-core (tests/web/). Installs what is missing: Chromium and
# Node.js from Debian, playwright-core from npm into the cache outside the clone (no browser
# download: it drives the Chromium on PATH).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${WEB_BUILD_DIR:-$root/build-web}"
cache="${CB_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/citybuilder-web}"
start=$SECONDS

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
missing=()
command -v chromium >/dev/null || missing+=(chromium)
command -v node >/dev/null || missing+=(nodejs)
command -v npm >/dev/null || missing+=(npm)
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

"$root/scripts/web.sh"

node_dir="$cache/node"
if [ ! -f "$node_dir/node_modules/playwright-core/package.json" ]; then
  mkdir -p "$node_dir"
  # Only the driver: it never downloads a browser of its own.
  (cd "$node_dir" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm install --no-save --no-package-lock --no-audit --no-fund \
    --loglevel=error playwright-core@1 >/dev/null)
fi

export CB_WEB_BUILD="$build" NODE_PATH="$node_dir/node_modules"
node --test "$root/tests/web/"*.test.mjs
echo "web: browser stage took $((SECONDS - start)) s"
