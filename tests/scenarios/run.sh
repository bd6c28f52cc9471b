#!/usr/bin/env bash
# Runs the real-window scenarios, each in an X server of its own, side by
# side; a scenario's output goes to BUILD_DIR/scenarios/NAME.log and its
# screenshots to BUILD_DIR/scenarios/NAME/.
#
#   tests/scenarios/run.sh BUILD_DIR [NAME...]   (default: every *.sh scenario)
#
# A scenario that cannot run here (no root for the online network, a tool
# missing) says SKIPPED and does not fail the run; TESSARY_REQUIRE_ROUTER_TESTS
# (set by scripts/test.sh as root) makes the online one required.
set -uo pipefail
HERE="$(cd "$(dirname "$0")" && pwd)"
BUILD="$(cd "${1:?build directory}" && pwd)"
shift
SCENARIOS=("$@")
# online_game last: see below.
[ ${#SCENARIOS[@]} -gt 0 ] || SCENARIOS=(beginner_game learn_to_play online_game)
mkdir -p "$BUILD/scenarios"

# The online scenario's X server lives in another network namespace, where
# Xvfb cannot see which displays are taken here: it runs after the others.
pids=()
for name in "${SCENARIOS[@]}"; do
    [ -x "$HERE/$name.sh" ] || { echo "no scenario $name in $HERE" >&2; exit 2; }
    if [ "$name" = online_game ] && [ ${#pids[@]} -gt 0 ]; then wait "${pids[@]}" 2>/dev/null; fi
    "$HERE/$name.sh" "$BUILD" > "$BUILD/scenarios/$name.log" 2>&1 &
    pids+=($!)
done
failed=0
for i in "${!SCENARIOS[@]}"; do
    name=${SCENARIOS[i]}
    status=0
    wait "${pids[i]}" || status=$?
    if [ "$status" -eq 77 ] && { [ "$name" != online_game ] || [ -z "${TESSARY_REQUIRE_ROUTER_TESTS:-}" ]; }; then
        echo "SKIPPED: $name ($(grep -m1 SKIPPED "$BUILD/scenarios/$name.log"))"
    elif [ "$status" -eq 0 ]; then
        echo "passed: $name"
    else
        echo "FAILED: $name (exit $status); its log:"
        sed 's/^/    /' "$BUILD/scenarios/$name.log"
        failed=$((failed + 1))
    fi
done
echo "scenarios: $failed failed; screenshots in $BUILD/scenarios/"
[ "$failed" -eq 0 ]
