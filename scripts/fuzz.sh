#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang into build-fuzz/ (or $SIZZLEMOOR_FUZZ_BUILD_DIR) and
# runs them, each on a copy of its seed corpus, for a given time.
#
#   scripts/fuzz.sh [SECONDS [TARGET...]]    default: 600 seconds each of driver, content and profile
#
# Environment: FUZZ_JOBS (parallel fuzzing processes per target, default 2), FUZZ_WORK (where the growing
# corpora, crashes and logs go, default build-fuzz/runs). A run goes on past crashes; every crash is left
# in FUZZ_WORK/<target>/crashes/ and the log ends with the coverage reached.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-600}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(driver content profile)
build=${SIZZLEMOOR_FUZZ_BUILD_DIR:-$root/build-fuzz}
work=${FUZZ_WORK:-$build/runs}
jobs=${FUZZ_JOBS:-2}

# Clang and its fuzzer runtime come only for this optional build.
version=$(apt-cache policy clang 2>/dev/null | sed -n 's/.*Candidate: [0-9]*:\([0-9]*\).*/\1/p' | head -n 1)
"$root/scripts/setup.sh" clang "libclang-rt-${version:-14}-dev"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DSIZZLEMOOR_FUZZ=ON -DSIZZLEMOOR_TESTS=OFF >/dev/null
build_jobs=$(nproc 2>/dev/null || echo 2)
[ "$build_jobs" -gt 4 ] && build_jobs=4
cmake --build "$build" -j "$build_jobs" --target $(printf 'fuzz_%s ' "${targets[@]}")

# Leaks are the business of other checks; a run stops on crashes, sanitizer reports and time-outs.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
for t in "${targets[@]}"; do
  dir="$work/$t"
  mkdir -p "$dir/corpus" "$dir/crashes"
  cp -n "$root/fuzz/corpus/$t/"* "$dir/corpus/" 2>/dev/null || true
  dict=()
  [ -f "$root/fuzz/$t.dict" ] && dict=(-dict="$root/fuzz/$t.dict") # the words of its language
  echo "fuzz_$t: ${seconds} s, $jobs processes, corpus $dir/corpus, log $dir/fuzz.log"
  # Scratch files of the targets (content copies, profiles) go to the fastest temporary folder.
  (cd "$dir" && TMPDIR=${TMPDIR:-/dev/shm} "$build/fuzz_$t" corpus "${dict[@]}" -fork="$jobs" -ignore_crashes=1 \
    -max_total_time="$seconds" -timeout=30 -rss_limit_mb=4096 -artifact_prefix=crashes/ \
    >fuzz.log 2>&1) || true
  grep -E '^#[0-9]+: cov:' "$dir/fuzz.log" | tail -n 1 || tail -n 3 "$dir/fuzz.log"
  echo "  crashes kept: $(find "$dir/crashes" -type f | wc -l)"
done
