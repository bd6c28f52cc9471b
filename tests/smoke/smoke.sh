#!/usr/bin/env bash
# Starts the real program in a real X server (Xvfb), waits for its main
# window, saves a screenshot, plays the start of a game with the keyboard
# only (keys.sh: two more screenshots) and closes it with Ctrl+X.
set -euo pipefail
BUILD="$(cd "${1:?build directory}" && pwd)"
HERE="$(cd "$(dirname "$0")" && pwd)"
OUT="$BUILD/smoke"
if ! command -v xvfb-run >/dev/null; then
  echo "SKIPPED: smoke test (xvfb-run is not installed)"
  exit 0
fi
rm -rf "$OUT"; mkdir -p "$OUT/play"
cp "$BUILD"/play/*.wav "$OUT/play/" 2>/dev/null || true
export XDG_RUNTIME_DIR="$OUT/xdg"; mkdir -m 700 -p "$XDG_RUNTIME_DIR"
# A first run's settings (the Standard computer), whatever yours hold.
export XDG_CONFIG_HOME="$OUT/config"; mkdir -p "$XDG_CONFIG_HOME"
xvfb-run -a -s "-screen 0 800x600x24" bash -c '
  set -euo pipefail
  cd "'"$OUT"'/play"
  "'"$BUILD"'/src/tessary" > "'"$OUT"'/tessary.log" 2>&1 &
  pid=$!
  for i in $(seq 1 100); do
    W=$(xdotool search --onlyvisible --name "^Tessary$" 2>/dev/null | head -1 || true)
    [ -n "$W" ] && break
    sleep 0.1
  done
  [ -n "$W" ] || { echo "FAILED: no main window"; kill $pid; exit 1; }
  sleep 1
  import -window root "'"$OUT"'/shot.png"
  bash "'"$HERE"'/keys.sh" "$W" "'"$OUT"'" || { kill $pid; exit 1; }
  xdotool windowfocus --sync "$W" key ctrl+x
  for i in $(seq 1 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
  if kill -0 $pid 2>/dev/null; then echo "FAILED: Ctrl+X did not end the program"; kill $pid; exit 1; fi
  wait $pid
'
echo "smoke test passed: screenshots in $OUT (shot.png at start, keys.png after keyboard play, undo.png after Ctrl+Z, preview.png with the pointer on a line)"
