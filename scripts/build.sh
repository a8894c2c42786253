#!/usr/bin/env bash
# Configures and builds into build/ (or $SIZZLEMOOR_BUILD_DIR): everything, or with --game-only just the
# game (a first play need not wait for the tests). Other arguments go to the configure step.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${SIZZLEMOOR_BUILD_DIR:-$root/build}
jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 4 ] && jobs=4
target=()
if [ "${1:-}" = "--game-only" ]; then
  target=(--target sizzlemoor)
  shift
fi
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build" -j "$jobs" "${target[@]}"
