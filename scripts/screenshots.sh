#!/usr/bin/env bash
# Remakes the pictures of the README, the help and the AppStream metainfo
# from the real program under Xvfb: run it after any visible change.
#
#   scripts/screenshots.sh [BUILD_DIR [OUT_DIR]]
#
# BUILD_DIR defaults to build (built if missing); OUT_DIR to assets/help/
# (installed with the help, shown by the README), where it writes:
#   main-window.png    a game sharing the mouse, 42 lines in, played with
#                      the keyboard alone
#   options.png        the Options dialog, Share Mouse on this PC chosen
#   review-window.png  the same game in the review window, every free
#                      line valued
#   online-signin.png  the Play Online window as a newcomer meets it: an
#                      address and a password typed, Advanced folded away
#
# The game's lines come from tessary-engine (the Standard level on both
# sides, a fixed seed), so every run plays the same game and makes the same
# main window and Options pictures, byte for byte. The review's plot values
# the opening positions by a 300 ms search, so where those are estimates a
# mistake's ring may come and go between runs on a busy machine; the board's
# values, exact at 18 free lines, do not change. HOME and the XDG
# directories are a fresh temporary directory (no settings, an empty Hall
# of Records), and the program runs without a network where the machine
# allows it, so the Options dialog shows no address of this machine.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${1:-$ROOT/build}"
OUT="${2:-$ROOT/assets/help}"
SEED=2
LINES=42

for tool in xvfb-run xdotool import; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/install-deps.sh" >&2; exit 1; }
done
if [ ! -x "$BUILD/src/tessary" ] || [ ! -x "$BUILD/src/tessary-engine" ]; then
  cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$BUILD" --target tessary tessary-engine tessary_play_dir -j"$(nproc)"
fi
BUILD="$(cd "$BUILD" && pwd)"
mkdir -p "$OUT"
OUT="$(cd "$OUT" && pwd)"

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$WORK/home" "$WORK/config" "$WORK/data" "$WORK/play"
mkdir -m 700 "$WORK/runtime"
cp "$BUILD"/play/*.wav "$WORK/play/" 2>/dev/null || true

# The game: LINES lines chosen by the Standard level for both players.
{
  echo "new 6"
  echo "seed $SEED"
  for _ in $(seq 1 "$LINES"); do echo genmove; done
} | "$BUILD/src/tessary-engine" | sed -n 's/^= \([hv] [0-9]* [0-9]*\)$/\1/p' > "$WORK/lines"
[ "$(wc -l < "$WORK/lines")" -eq "$LINES" ] || { echo "tessary-engine did not give $LINES lines" >&2; exit 1; }
{
  printf 'tessary-game 1\nsize 6\nmode shared\nplayer1 Ann\nplayer2 Ben\n'
  printf 'started 2026-12-16 14:05:09\ngiven 0\n'
  cat "$WORK/lines"
} > "$WORK/Ann_vs_Ben.tessary"

# No network where user namespaces allow it: no address shown anywhere.
run=()
if unshare -rn true 2>/dev/null; then run=(unshare -rn); fi

cat > "$WORK/shoot.sh" <<'EOF'
set -euo pipefail
BUILD="$1"; WORK="$2"; OUT="$3"
cd "$WORK/play"

wait_for() {  # wait_for TITLE_REGEX: the id of the visible window so named
  local id=""
  for _ in $(seq 1 100); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  echo "no window \"$1\"" >&2
  return 1
}
key() { local w="$1"; shift; xdotool windowfocus --sync "$w" key --delay 30 "$@"; }
# No date chunks: the same picture makes the same file.
shoot() { sleep "$2"; import -window "$1" -strip -define png:exclude-chunk=date,time "$3"; }

"$BUILD/src/tessary" > "$WORK/tessary.log" 2>&1 &
pid=$!
W=$(wait_for '^Tessary$')
sleep 1.5   # the splash and its one-second wait

# Options: Share Mouse on this PC (a click on its option button), then OK.
key "$W" ctrl+o
D=$(wait_for '^Options$')
xdotool mousemove --window "$D" 14 136 click 1
shoot "$D" 0.5 "$OUT/options.png"
xdotool mousemove --window "$D" 32 300 click 1
sleep 0.3

# New game, both names, then every line by the keyboard cursor: it starts
# on dot (1, 1); h C R is Shift+Right from dot (C, R), v C R Shift+Down.
key "$W" ctrl+n
P=$(wait_for '^Enter a Name for Player 1')
xdotool windowfocus --sync "$P" type --delay 30 "Ann"
key "$P" Return
P=$(wait_for '^Enter a Name for Player 2')
xdotool windowfocus --sync "$P" type --delay 30 "Ben"
key "$P" Return
sleep 0.5
c=1; r=1
while read -r kind col row; do
  keys=()
  while [ "$c" -lt "$col" ]; do keys+=(Right); c=$((c + 1)); done
  while [ "$c" -gt "$col" ]; do keys+=(Left); c=$((c - 1)); done
  while [ "$r" -lt "$row" ]; do keys+=(Down); r=$((r + 1)); done
  while [ "$r" -gt "$row" ]; do keys+=(Up); r=$((r - 1)); done
  if [ "$kind" = h ]; then keys+=(shift+Right); else keys+=(shift+Down); fi
  key "$W" "${keys[@]}"
  sleep 0.25
done < "$WORK/lines"
# The pointer away from the field, so no preview line stands in the picture.
xdotool mousemove 1000 700
shoot "$W" 1 "$OUT/main-window.png"
xdotool windowfocus --sync "$W" key ctrl+x
wait "$pid" || true

# The review window, opened the way a file manager opens a game file; the
# board's values are exact within a few seconds at 18 free lines, the plot
# (300 ms a position, from the end backwards) is whole after about 13 s.
"$BUILD/src/tessary" "$WORK/Ann_vs_Ben.tessary" > "$WORK/review.log" 2>&1 &
pid=$!
R=$(wait_for '^Review: ')
xdotool mousemove 1000 700
shoot "$R" 15 "$OUT/review-window.png"
W=$(wait_for '^Tessary$')
xdotool windowfocus --sync "$W" key ctrl+x
wait "$pid" || true

# The Play Online window: Game > Play Online..., an address and a password.
"$BUILD/src/tessary" > "$WORK/online.log" 2>&1 &
pid=$!
W=$(wait_for '^Tessary$')
sleep 1.5
key "$W" alt+g l
O=$(wait_for '^Play Online$')
xdotool windowfocus --sync "$O" type --delay 30 "ann@example.org"
key "$O" Tab
xdotool windowfocus --sync "$O" type --delay 30 "secret"
xdotool mousemove 1000 700
shoot "$O" 0.5 "$OUT/online-signin.png"
kill "$pid"
wait "$pid" || true
EOF

HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/data" \
XDG_RUNTIME_DIR="$WORK/runtime" LC_ALL=C.UTF-8 \
  "${run[@]}" xvfb-run -a -s "-screen 0 1024x768x24" bash "$WORK/shoot.sh" "$BUILD" "$WORK" "$OUT"
for picture in main-window options review-window online-signin; do
  file -b "$OUT/$picture.png" | grep -q '^PNG image data' || { echo "no picture $OUT/$picture.png" >&2; exit 1; }
done
echo "written: $OUT/main-window.png, $OUT/options.png, $OUT/review-window.png, $OUT/online-signin.png"
