#!/usr/bin/env bash
# The game in a browser: installs what is missing (Debian's emscripten, the node packages of web/ from
# their lock file), builds the game to WebAssembly in build-web/ (or $SIZZLEMOOR_WEB_BUILD_DIR), and
# serves the page at http://HOST:PORT/ until stopped.
#   scripts/web.sh [--build-only] [--port N] [--host ADDRESS]
# --host 0.0.0.0 lets a phone on the same network open it at this machine's address.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${SIZZLEMOOR_WEB_BUILD_DIR:-$root/build-web}
port=8080
host=127.0.0.1
build_only=0
while [ $# -gt 0 ]; do
  case "$1" in
    --build-only) build_only=1 ;;
    --port) port=${2:?--port needs a number}; shift ;;
    --host) host=${2:?--host needs an address}; shift ;;
    -h|--help) sed -n '2,6p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "web.sh: unknown argument '$1' (try --help)" >&2; exit 2 ;;
  esac
  shift
done

"$root/scripts/setup.sh" emscripten nodejs python3
# Debian's npm comes apart from its nodejs; some node builds bring their own (and refuse Debian's).
command -v npm >/dev/null || "$root/scripts/setup.sh" npm

# The SQLite amalgamation comes from a registry package; nothing native is built from it here.
stamp="$root/web/node_modules/.package-lock.json"
if [ ! -f "$stamp" ] || [ "$root/web/package-lock.json" -nt "$stamp" ]; then
  (cd "$root/web" && npm ci --ignore-scripts --no-audit --no-fund)
fi

# emscripten's optimiser loads its JavaScript parser from the folder Debian installs node modules in.
acorn=$(dpkg -L node-acorn 2>/dev/null | grep -m1 '/acorn/package.json$' || true)
if [ -n "$acorn" ]; then
  node_modules=$(dirname "$(dirname "$acorn")")
  export NODE_PATH="$node_modules${NODE_PATH:+:$NODE_PATH}"
fi

jobs=${SIZZLEMOOR_JOBS:-$(nproc 2>/dev/null || echo 2)}
[ "$jobs" -gt 4 ] && jobs=4
started=$(date +%s)
emcmake cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$jobs" --target sizzlemoor_web
echo "web.sh: built $build/site in $(( $(date +%s) - started )) s"

[ "$build_only" -eq 1 ] && exit 0
exec python3 "$root/web/serve.py" --dir "$build/site" --host "$host" --port "$port"
