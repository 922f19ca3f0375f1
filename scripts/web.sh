#!/usr/bin/env bash
# Builds the game for the browser into build-web/ (or $WEB_BUILD_DIR): installs what is missing,
# builds the libraries once into a cache outside the clone (scripts/web-libs.sh), cuts the font to
# the game's characters, then compiles the game with emscripten.
#   scripts/web.sh            build
#   scripts/web.sh --serve    build, then serve it on localhost and print the address
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${WEB_BUILD_DIR:-$root/build-web}"
serve=0
[ "${1:-}" = "--serve" ] && serve=1

packages=(emscripten python3-fonttools fonts-wqy-microhei dpkg-dev tcl cmake make)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
export NODE_PATH=/usr/share/nodejs

prefix="$("$root/scripts/web-libs.sh" | tail -1)"

# The interface font: WenQuanYi Micro Hei cut to the characters the game's texts use.
mkdir -p "$build"
/usr/bin/python3 "$root/web/font_characters.py" "$root" > "$build/font-characters.txt.new"
if ! cmp -s "$build/font-characters.txt.new" "$build/font-characters.txt" || [ ! -f "$build/interface.ttf" ]; then
  mv "$build/font-characters.txt.new" "$build/font-characters.txt"
  /usr/bin/python3 -m fontTools.subset /usr/share/fonts/truetype/wqy/wqy-microhei.ttc --font-number=0 \
    --text-file="$build/font-characters.txt" --output-file="$build/interface.ttf" --no-hinting --drop-tables+=FFTM
else
  rm -f "$build/font-characters.txt.new"
fi

if [ ! -f "$build/CMakeCache.txt" ]; then
  emcmake cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCB_WEB_PREFIX="$prefix" \
    -DCB_WEB_FONT="$build/interface.ttf" >/dev/null
fi
cmake --build "$build" -j"${JOBS:-$(nproc)}"

size() { stat -c %s "$build/$1"; }
total=0
for f in index.html citybuilder.js citybuilder.wasm citybuilder.data; do total=$((total + $(size "$f"))); done
echo "web: built $build (download $((total / 1024)) KiB: wasm $(( $(size citybuilder.wasm) / 1024 )) KiB, data $(( $(size citybuilder.data) / 1024 )) KiB, font $(( $(size interface.ttf) / 1024 )) KiB)"

if [ "$serve" = 1 ]; then
  port="${PORT:-8080}"
  echo "web: serving on http://localhost:$port/ (Ctrl-C stops)"
  exec /usr/bin/python3 -m http.server "$port" --bind 127.0.0.1 --directory "$build"
fi
