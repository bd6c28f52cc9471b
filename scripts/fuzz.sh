#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each one briefly from its
# checked-in seed corpus (fuzz/corpus/<target>/), as CI does. New inputs go
# to a scratch directory; the checked-in corpus is only read.
#
#   scripts/fuzz.sh                 # every target, 20 seconds each
#   FUZZ_SECONDS=600 scripts/fuzz.sh fuzz_records   # one target, longer
#   FUZZ_RUNS=1000000 scripts/fuzz.sh               # a number of inputs instead
#
# The pure-core targets build in build-fuzz (core only). Targets that need
# Qt and the game build in build-fuzz-full when FUZZ_FULL=1.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
JOBS="$(nproc)"
SECONDS_EACH="${FUZZ_SECONDS:-20}"
RUNS="${FUZZ_RUNS:-}"

configure_and_build() {
  local dir="$1"
  shift
  cmake -S "$ROOT" -B "$dir" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTESSARY_FUZZ=ON -DTESSARY_BUILD_TESTS=OFF -DTESSARY_BUILD_BENCH=OFF "$@" >/dev/null
  cmake --build "$dir" -j"$JOBS"
}

echo "== fuzz build (clang, ASan, UBSan, libFuzzer)"
configure_and_build "$ROOT/build-fuzz" -DTESSARY_CORE_ONLY=ON
BUILDS=("$ROOT/build-fuzz")
if [ "${FUZZ_FULL:-0}" = 1 ]; then
  configure_and_build "$ROOT/build-fuzz-full" -DTESSARY_CORE_ONLY=OFF
  BUILDS+=("$ROOT/build-fuzz-full")
fi

targets=("$@")
if [ "${#targets[@]}" -eq 0 ]; then
  for source in "$ROOT"/fuzz/fuzz_*.cpp; do
    targets+=("$(basename "$source" .cpp)")
  done
fi

SCRATCH="$(mktemp -d)"
trap 'rm -rf "$SCRATCH"' EXIT
export XDG_RUNTIME_DIR="$SCRATCH/xdg-runtime"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"

failed=0
for target in "${targets[@]}"; do
  program=""
  for build in "${BUILDS[@]}"; do
    if [ -x "$build/fuzz/$target" ]; then program="$build/fuzz/$target"; fi
  done
  if [ -z "$program" ]; then
    echo "-- $target: not built here (FUZZ_FULL=1 builds the targets that need Qt)"
    continue
  fi
  mkdir -p "$SCRATCH/$target"
  limit=(-max_total_time="$SECONDS_EACH")
  if [ -n "$RUNS" ]; then limit=(-runs="$RUNS"); fi
  echo "== $target ${limit[*]}"
  if ! (cd "$SCRATCH" && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 \
        "$program" "${limit[@]}" -seed=1 -print_final_stats=1 \
        "$SCRATCH/$target" "$ROOT/fuzz/corpus/$target" 2>"$SCRATCH/$target.log"); then
    failed=1
    tail -n 60 "$SCRATCH/$target.log"
    mkdir -p "$ROOT/build-fuzz/crashes"
    cp "$SCRATCH"/crash-* "$SCRATCH"/leak-* "$SCRATCH"/timeout-* "$ROOT/build-fuzz/crashes/" 2>/dev/null || true
    echo "!! $target failed; the input is in build-fuzz/crashes/"
  else
    grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$SCRATCH/$target.log" || true
  fi
done
exit "$failed"
