#!/usr/bin/env bash
# The game in a window: checks for a display first, then sets up and builds only the game.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${SIZZLEMOOR_BUILD_DIR:-$root/build}
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: start a desktop session, or play by commands with '$build/sizzlemoor --headless' (build it with scripts/build.sh --game-only)."
  exit 1
fi
"$root/scripts/setup.sh"
"$root/scripts/build.sh" --game-only
exec "$build/sizzlemoor" "$@"
