#!/usr/bin/env bash
# The include check on a small tree of four layers: each case adds one include to one file and says whether
# the check lets it through; a refusal must name the file and line.
set -euo pipefail
check="$(cd "$(dirname "$0")" && pwd)/check_includes.sh"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

cases=(
  # file              include                    passes
  "src/mid/M.cpp      #include\"low/A.h\"          yes"
  "src/mid/M.cpp      #include\"A.h\"              yes"
  "src/mid/M.cpp      #include\"top/A.h\"          no"
  "src/mid/M.cpp      #include\"../top/A.h\"       no"
  "src/mid/M.cpp      #include\"mid/Missing.h\"    no"
  "src/low/L.cpp      #include\"low/sdl/A.h\"      no"
  "src/mid/M.cpp      #include\"low/sdl/A.h\"      no"
  "src/top/T.cpp      #include\"low/sdl/A.h\"      yes"
  "src/low/sdl/S.cpp  #include\"low/A.h\"          yes"
  "src/low/sdl/S.cpp  #include<SDL.h>              yes"
  "src/top/T.cpp      #include<SDL_image.h>        no"
  "src/top/T.cpp      #include<string>             yes"
  "src/mid/extra/X.cpp #include\"low/A.h\"         no"
)

failures=0
for c in "${cases[@]}"; do
  read -r file include passes <<<"$c"
  rm -rf "$tree/src" && mkdir -p "$tree/scripts" "$tree/src/low/sdl" "$tree/src/mid" "$tree/src/top"
  printf '%s\n' "low src/low" "low_sdl src/low/sdl only:top owns:SDL build:desktop" "mid src/mid" "top src/top" \
    >"$tree/scripts/layers.txt"
  for d in low low/sdl mid top; do echo '#pragma once' >"$tree/src/$d/A.h"; done
  mkdir -p "$tree/$(dirname "$file")"
  printf '// first line\n%s\n' "${include/include/include }" >"$tree/$file"
  if output=$("$check" "$tree" 2>&1); then got=yes; else got=no; fi
  if [ "$got" != "$passes" ]; then
    echo "FAIL: $include in $file: expected passes=$passes, got $got"; echo "$output"; failures=$((failures + 1))
  elif [ "$got" = no ] && ! grep -Eq "^$file(:2)?: " <<<"$output"; then
    echo "FAIL: $include in $file: the refusal does not name the file"; echo "$output"; failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ] && echo "${#cases[@]} cases passed"
exit "$failures"
