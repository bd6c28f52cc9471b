#!/usr/bin/env bash
# Builds Tessary in Release and runs every benchmark (bench/*_bench.cpp),
# printing the median of five repetitions of each. Benchmarks report; they
# never fail the build. The start-up comparison runs in a real X server
# (Xvfb) when one is available, on Qt's offscreen platform otherwise.
#
#   scripts/bench.sh                    # everything
#   scripts/bench.sh core_bench         # some programs only
#   BENCH_FILTER=ComputerChoice scripts/bench.sh core_bench
#
# The Expert's programs are plain main()s, run only when named (they play
# whole games: minutes, not seconds); EXPERT_ARGS passes their options:
#
#   scripts/bench.sh expert_times                        # time per move, each board
#   scripts/bench.sh expert_tournament                   # 200 games per opponent
#   EXPERT_ARGS="--games 20 --budget 100" scripts/bench.sh expert_tournament
#   scripts/bench.sh ladder_calibration                  # the levels' ratings (README)
#   EXPERT_ARGS="--times" scripts/bench.sh ladder_calibration   # time a move, 12 x 12
set -uo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="$ROOT/build-bench"
JOBS="$(nproc)"
"$ROOT/scripts/install-deps.sh" || exit 1

echo "== Release build with the benchmarks"
cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DTESSARY_BUILD_BENCH=ON >/dev/null || exit 1
cmake --build "$BUILD" -j"$JOBS" || exit 1

programs=("$@")
if [ "${#programs[@]}" -eq 0 ]; then
  for source in "$ROOT"/bench/*_bench.cpp; do
    programs+=("$(basename "$source" .cpp)")
  done
fi

export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"
echo "== $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
status=0
for program in "${programs[@]}"; do
  binary="$BUILD/bench/$program"
  if [ ! -x "$binary" ]; then
    echo "!! $program was not built"
    status=1
    continue
  fi
  run=("$binary")
  if [ "$program" = startup_bench ] && command -v xvfb-run >/dev/null; then
    run=(xvfb-run -a -s "-screen 0 1280x1024x24" "$binary")
  fi
  echo "== $program"
  if [[ "$program" == expert_* || "$program" == ladder_calibration ]]; then
    # shellcheck disable=SC2086
    nice -n 10 "$binary" ${EXPERT_ARGS:-} || status=1
    continue
  fi
  # Medians only: the mean, deviation and spread lines are left out.
  "${run[@]}" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    ${BENCH_FILTER:+--benchmark_filter="$BENCH_FILTER"} 2>&1 \
    | grep -Ev '_(mean|stddev|cv) ' || status=1
done
exit "$status"
