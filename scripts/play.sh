#!/usr/bin/env bash
# Set-up, build, then the game in a window.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
build=${SIZZLEMOOR_BUILD_DIR:-$root/build}
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: run '$build/sizzlemoor --headless' to play by commands, or start a desktop session."
  exit 1
fi
exec "$build/sizzlemoor" "$@"
