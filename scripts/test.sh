#!/usr/bin/env bash
# Set-up, build, then every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# The browser tests (the BrowserGame test) build the page with emscripten and play it in chromium.
"$root/scripts/setup.sh" emscripten node-acorn nodejs npm python3 chromium
"$root/scripts/build.sh"
build=${SIZZLEMOOR_BUILD_DIR:-$root/build}
cd "$build"
ctest --output-on-failure -j 2 --timeout 300
