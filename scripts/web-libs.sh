#!/usr/bin/env bash
# Builds the browser build's libraries (SDL2, SDL2_mixer, Bullet, SQLite, Dear ImGui) from Debian's
# source packages with emscripten, once per library version, into a cache outside the clone
# ($CB_WEB_CACHE, default ~/.cache/citybuilder-web). Progress goes to standard error; the prefix it
# fills is <cache>/emscripten-<version>/prefix, the one line it prints on standard output.
#
# Sources come through a private apt source list made from this machine's own apt configuration
# (the same suites, as deb-src), kept inside the cache: the system's apt settings stay untouched.
set -euo pipefail
cache="${CB_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/citybuilder-web}"
jobs="${JOBS:-$(nproc)}"
export NODE_PATH=/usr/share/nodejs
emver="$(emcc -dumpversion)"
prefix="$cache/emscripten-$emver/prefix"
work="$cache/emscripten-$emver/work"
aptdir="$cache/apt"
mkdir -p "$prefix" "$work" "$aptdir/sources.list.d" "$aptdir/lists/partial" "$aptdir/archives/partial" "$cache/src"

# apt on the private list, with its own lists, archives and no locks on the system's: downloads run as
# the caller (apt's _apt user cannot write into a home folder's cache).
apt_opts=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$aptdir/sources.list.d"
          -o "Dir::State::Lists=$aptdir/lists" -o "Dir::Cache=$aptdir" -o "Dir::Cache::archives=$aptdir/archives"
          -o Debug::NoLocking=1 -o APT::Sandbox::User=root)

# The machine's suites as source entries: deb822 files get Types: deb-src, one-line files deb-src lines.
make_source_list() {
  rm -f "$aptdir/sources.list.d/"*
  local f
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] || continue
    sed -E 's/^Types:.*/Types: deb-src/' "$f" > "$aptdir/sources.list.d/$(basename "$f")"
  done
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -e "$f" ] || continue
    sed -nE 's/^[[:space:]]*deb[[:space:]]+/deb-src /p' "$f" > "$aptdir/sources.list.d/$(basename "$f")"
  done
}

apt_ready=0
ensure_apt_lists() {
  [ "$apt_ready" = 1 ] && return
  make_source_list
  apt-get "${apt_opts[@]}" -qq update
  apt_ready=1
}

# The version apt would fetch for a source package.
source_version() {
  apt-cache "${apt_opts[@]}" showsrc "$1" 2>/dev/null | sed -n 's/^Version: //p' | sort -V | tail -1
}

# Unpacks a source package into $cache/src/<name>-<version>/ and prints that folder. apt checked the
# files against the signed source index as it fetched them, so dpkg-source need not check again.
fetch_source() {
  local name="$1" version="$2" dest="$cache/src/$1-$2"
  if [ ! -f "$dest/.unpacked" ]; then
    rm -rf "$dest" && mkdir -p "$dest"
    (cd "$dest" && apt-get "${apt_opts[@]}" -qq source --download-only "$name=$version" >/dev/null &&
      dpkg-source --no-check -x ./*.dsc tree >/dev/null 2>&1) || { echo "web-libs: could not fetch $name $version" >&2; exit 1; }
    touch "$dest/.unpacked"
  fi
  echo "$dest/tree"
}

# Whether <name>-<version> is built already; otherwise builds it with the named function.
build_once() {
  local name="$1" fn="$2" stamp version
  stamp="$(ls "$prefix"/.built-"$name"-* 2>/dev/null | head -1 || true)"
  if [ -n "$stamp" ] && [ -z "${CB_WEB_REFRESH:-}" ]; then return; fi
  ensure_apt_lists
  version="$(source_version "$name")"
  [ -n "$version" ] || { echo "web-libs: no source package $name" >&2; exit 1; }
  if [ -f "$prefix/.built-$name-$version" ]; then return; fi
  echo "web-libs: building $name $version (once; cached in $prefix)" >&2
  local src
  src="$(fetch_source "$name" "$version")"
  local t0=$SECONDS
  "$fn" "$src" "$work/$name-$version"
  rm -f "$prefix"/.built-"$name"-*
  touch "$prefix/.built-$name-$version"
  echo "web-libs: $name $version took $((SECONDS - t0)) s" >&2
}

emcmake_build() {  # src build [cmake options...]
  local src="$1" build="$2"; shift 2
  emcmake cmake -S "$src" -B "$build" -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" "$@" >"$build.log" 2>&1 ||
    { tail -30 "$build.log" >&2; exit 1; }
  cmake --build "$build" -j"$jobs" >>"$build.log" 2>&1 && cmake --install "$build" >>"$build.log" 2>&1 ||
    { tail -30 "$build.log" >&2; exit 1; }
}

build_libsdl2() {
  emcmake_build "$1" "$2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_TESTS=OFF
}

build_libsdl2_mixer() {
  # The game hands the mixer raw samples it made itself: no codec is needed.
  emcmake_build "$1" "$2" -DBUILD_SHARED_LIBS=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_OPUS=OFF \
    -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF \
    -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_CMD=OFF -DSDL2_DIR="$prefix/lib/cmake/SDL2"
}

build_bullet() {
  emcmake_build "$1" "$2" -DBUILD_SHARED_LIBS=OFF -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF \
    -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF \
    -DBUILD_BULLET3=OFF -DINSTALL_LIBS=ON -DUSE_GLUT=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF
}

build_imgui() {  # the core and the two backends the game uses, as one library
  local src="$1" build="$2" f
  rm -rf "$build" && mkdir -p "$build" "$prefix/include/imgui/backends"
  for f in imgui imgui_draw imgui_tables imgui_widgets backends/imgui_impl_sdl backends/imgui_impl_opengl3; do
    em++ -O2 -std=c++17 -DIMGUI_IMPL_OPENGL_ES3 -I"$src" -I"$prefix/include/SDL2" -c "$src/$f.cpp" -o "$build/$(basename "$f").o" &
  done
  wait
  emar rcs "$prefix/lib/libimgui.a" "$build"/*.o
  cp "$src"/*.h "$prefix/include/imgui/"
  cp "$src"/backends/imgui_impl_sdl.h "$src"/backends/imgui_impl_opengl3*.h "$prefix/include/imgui/backends/"
}

build_sqlite3() {  # the one-file source is made by SQLite's own native build (tclsh), then compiled
  local src="$1" build="$2"
  rm -rf "$build" && mkdir -p "$build"
  (cd "$build" && "$src/configure" >/dev/null && make -j"$jobs" sqlite3.c sqlite3.h >/dev/null) ||
    { echo "web-libs: sqlite3.c generation failed" >&2; exit 1; }
  emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_LOCKING_MODE=1 \
    -c "$build/sqlite3.c" -o "$build/sqlite3.o"
  emar rcs "$prefix/lib/libsqlite3.a" "$build/sqlite3.o"
  cp "$build/sqlite3.h" "$prefix/include/"
}

mkdir -p "$prefix/lib" "$prefix/include"
# The source lists are read before the chains start, so they never update them at the same time.
ensure_apt_lists_if_cold() {
  local n
  [ -n "${CB_WEB_REFRESH:-}" ] && { ensure_apt_lists; return; }
  for n in libsdl2 libsdl2-mixer bullet imgui sqlite3; do
    ls "$prefix"/.built-"$n"-* >/dev/null 2>&1 || { ensure_apt_lists; return; }
  done
}
ensure_apt_lists_if_cold
# Three chains at once: configuring runs one compiler at a time, so the chains share the cores well.
# ImGui's backend needs SDL's headers, the mixer SDL itself.
if [ -n "${1:-}" ]; then
  for n in "$@"; do build_once "$n" "build_${n//-/_}"; done
else
  pids=()
  (build_once libsdl2 build_libsdl2 && build_once libsdl2-mixer build_libsdl2_mixer && build_once imgui build_imgui) & pids+=($!)
  build_once bullet build_bullet & pids+=($!)
  build_once sqlite3 build_sqlite3 & pids+=($!)
  failed=0
  for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
  [ "$failed" = 0 ] || { echo "web-libs: a library failed to build (logs in $work)" >&2; exit 1; }
fi
echo "$prefix"
