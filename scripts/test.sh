#!/usr/bin/env bash
# Set-up, build, then every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" chromium # the balance page's test renders it headless
"$root/scripts/build.sh"
build=${SIZZLEMOOR_BUILD_DIR:-$root/build}
cd "$build"
ctest --output-on-failure -j 2 --timeout 300
