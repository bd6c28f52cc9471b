#!/usr/bin/env bash
# Installs what is missing, builds Tessary and starts it in the game's own
# directory (build/play), which holds the cue files and keeps "scores.rec".
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
"$ROOT/scripts/install-deps.sh"
cmake -S "$ROOT" -B "$ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$ROOT/build" --target tessary tessary_play_dir -j"$(nproc)"
cd "$ROOT/build/play"
exec "$ROOT/build/src/tessary" "$@"
