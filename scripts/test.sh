#!/usr/bin/env bash
# Installs what is missing, builds Tessary and runs every test: once in a
# normal build, once with AddressSanitizer and UndefinedBehaviorSanitizer for
# the core and procedure tests, then the smoke test and the real-window
# scenarios in real X servers.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
JOBS="$(nproc)"

echo "== layers: no include reaches up"
"$ROOT/scripts/check-layers.sh"

"$ROOT/scripts/install-deps.sh"

# As root (CI) the router tests in network namespaces must run, not skip.
if [ "$(id -u)" -eq 0 ]; then export TESSARY_REQUIRE_ROUTER_TESTS=1; fi

echo "== normal build"
cmake -S "$ROOT" -B "$ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$ROOT/build" -j"$JOBS"
(cd "$ROOT/build" && ctest --output-on-failure -j"$JOBS")

echo "== sanitizer build"
cmake -S "$ROOT" -B "$ROOT/build-asan" -DCMAKE_BUILD_TYPE=Debug -DTESSARY_SANITIZE=ON -DTESSARY_BUILD_BENCH=OFF >/dev/null
cmake --build "$ROOT/build-asan" -j"$JOBS"
(cd "$ROOT/build-asan" && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --output-on-failure -j"$JOBS" -L sanitize)

echo "== smoke test in a real X server"
"$ROOT/tests/smoke/smoke.sh" "$ROOT/build"

# Whole games, lessons and an online game played as a player plays them,
# in real windows under a window manager (tests/scenarios).
echo "== real-window scenarios"
"$ROOT/tests/scenarios/run.sh" "$ROOT/build"

# The pictures of the README and the help can still be made (into the build
# directory here; scripts/screenshots.sh alone writes the committed ones).
echo "== screenshots script"
"$ROOT/scripts/screenshots.sh" "$ROOT/build" "$ROOT/build/screenshots"

# Each libFuzzer target runs briefly from its checked-in seed corpus
# (scripts/fuzz.sh); FUZZ_FULL=1 also builds the whole game instrumented for
# the message-handling target. Long runs: see scripts/fuzz.sh.
echo "== fuzzing, briefly"
FUZZ_SECONDS=15 FUZZ_FULL=1 "$ROOT/scripts/fuzz.sh"
