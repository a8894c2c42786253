#!/usr/bin/env bash
# Set-up, build, then every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# chromium renders the balance page's test and plays the browser build (the BrowserGame test), which
# emscripten builds.
"$root/scripts/setup.sh" chromium emscripten node-acorn nodejs npm python3
"$root/scripts/build.sh"
build=${SIZZLEMOOR_BUILD_DIR:-$root/build}
cd "$build"
ctest --output-on-failure -j 2 --timeout 300
