#!/usr/bin/env bash
# Builds the page (scripts/web.sh --build-only) into BUILD_DIR/web and runs the browser tests on it,
# comparing its screenshots with the desktop program's.
#   web/tests/run.sh BUILD_DIR DESKTOP_PROGRAM
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:?BUILD_DIR}" && pwd)
desktop=${2:?DESKTOP_PROGRAM}
export SIZZLEMOOR_WEB_BUILD_DIR=$build/web
"$root/scripts/web.sh" --build-only
SIZZLEMOOR_WEB_SITE=$build/web/site SIZZLEMOOR_DESKTOP=$desktop SIZZLEMOOR_WEB_OUT=$build/browser-test \
  exec node --test --test-reporter=spec "$root/web/tests/browser.test.mjs"
