#!/usr/bin/env bash
# Run by smoke.sh inside its X server, with the main window W shown: plays
# the start of a game against the computer with the keyboard only (New,
# the name, the cursor, Shift+arrow lines, Undo) and leaves a screenshot
# after the lines and after the Undo.
# Usage: keys.sh WINDOW_ID OUT_DIR
set -euo pipefail
W="$1"
OUT="$2"
key() { xdotool windowfocus --sync "$W" key --delay 60 "$@"; }
# The computer's lines are random: one of ours may already be taken. Its
# "Illegal Move" box is closed with Return, as a keyboard user would.
settle() {
  sleep 1.5
  local box
  box=$(xdotool search --onlyvisible --name "^Illegal Move$" 2>/dev/null | head -1 || true)
  if [ -n "$box" ]; then
    xdotool windowfocus --sync "$box" key Return
    sleep 0.3
  fi
}

key ctrl+n
P=""
for i in $(seq 1 50); do
  P=$(xdotool search --onlyvisible --name "^Enter a Name for Player 1" 2>/dev/null | head -1 || true)
  [ -n "$P" ] && break
  sleep 0.1
done
[ -n "$P" ] || { echo "FAILED: no name prompt after Ctrl+N"; exit 1; }
xdotool windowfocus --sync "$P" type --delay 40 "Ann"
xdotool windowfocus --sync "$P" key Return
sleep 0.5

# The cursor starts on dot (1, 1): draw its right line, walk to dot (3, 2)
# and draw down and left from there; the computer answers each after its
# pause.
key shift+Right
settle
key Right Right Down shift+Down
settle
key shift+Left
settle
import -window root "$OUT/keys.png"
key ctrl+z
sleep 0.5
import -window root "$OUT/undo.png"

# Not a move: the pointer resting near the middle of the third line of the
# fourth row shows the preview of the line a press would draw.
xdotool mousemove --window "$W" 168 243
sleep 0.5
import -window root "$OUT/preview.png"
