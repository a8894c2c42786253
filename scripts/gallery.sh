#!/usr/bin/env bash
# Renders every scene and popup of the game to PNGs in one folder, with an index.html showing them all.
# Usage: scripts/gallery.sh [DIR] [WxH]   (default build/gallery at 1280x720)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${SIZZLEMOOR_BUILD_DIR:-$root/build}
dir=${1:-$build/gallery}
size=${2:-1280x720}
[ -f "$build/CMakeCache.txt" ] || cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j 2 --target sizzlemoor >/dev/null
"$build/sizzlemoor" --gallery "$dir" --window "$size"
