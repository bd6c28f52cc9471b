#!/usr/bin/env bash
# Learn to Play as a newcomer meets it: the first exercise answered with a
# wrong line, Show Me, then a puzzle solved with one of its best lines, and
# My Mistakes with nothing saved yet.
#
#   learn_to_play.sh BUILD_DIR
set -euo pipefail
HERE="$(cd "$(dirname "$0")" && pwd)"
source "$HERE/lib.sh"
sc_begin learn_to_play "${1:?build directory}"
PUZZLES="$HERE/../../assets/puzzles/puzzles.txt"
LEARN='^Learn to Play$'

# learn_board: the board's square on the screen and its logical side and
# dot spacing for SIZE dots into BX, BY, SCALE_NUM/SCALE_DEN, SPACING. The
# board is the widget after the prompt; it paints a square of the smaller
# side, centred, scaled from the play field's side (329) for the game's
# sizes and (SIZE + 1) x spacing for the teaching sizes.
learn_board() {
    local size=$1 box x y w h side logical
    box=$(sc_ui | awk -F'\t' -v w="$LEARN" '
        $1 ~ w && $2 ~ /\/label$/ && $3 ~ /^(Exercise|Puzzle|From your game) / { depth = split($2, a, "/"); next }
        depth && split($2, b, "/") == depth && $2 ~ /\/filler$/ { print $4; depth = 0 }')
    [ -n "$box" ] || sc_fail "no board beside the prompt in Learn to Play"
    read -r x y w h <<< "$box"
    side=$((w < h ? w : h))
    case $size in
        6) SPACING=46 logical=329 ;; 8) SPACING=37 logical=329 ;;
        10) SPACING=30 logical=329 ;; 12) SPACING=25 logical=329 ;;
        *) SPACING=$((size <= 3 ? 80 : size <= 4 ? 64 : 54)); logical=$(((size + 1) * SPACING)) ;;
    esac
    BX=$((x + (w - side) / 2)) BY=$((y + (h - side) / 2)) SCALE_NUM=$side SCALE_DEN=$logical
}
# learn_click KIND C R: a click in the middle of that line.
learn_click() {
    local kind=$1 c=$2 r=$3 lx ly
    if [ "$kind" = h ]; then lx=$((c * SPACING + SPACING / 2)) ly=$((r * SPACING)); else lx=$((c * SPACING)) ly=$((r * SPACING + SPACING / 2)); fi
    sc_click $((BX + lx * SCALE_NUM / SCALE_DEN)) $((BY + ly * SCALE_NUM / SCALE_DEN))
}
verdict() { sc_text "$LEARN" '/label$' "$1"; }
wait_verdict() { sc_wait_text "$LEARN" '/label$' "$1" "${2:-10}"; }
button() { sc_extents "$LEARN" '/push_button$' "^$1\$"; }
click_at() { local x y w h; read -r x y w h <<< "$1"; sc_click $((x + w / 2)) $((y + h / 2)); }

sc_start_program
W=$(sc_wait_window '^Tessary$')
sleep 1.5
sc_key "$W" alt+h
sleep 0.3
sc_key "$W" l
L=$(sc_wait_window "$LEARN")
sleep 1
sc_shot lesson
prompt=$(sc_wait_text "$LEARN" '/label$' '^Exercise 1 of ' 10)
sc_log "$prompt"

# The first exercise (three dots a side): the box at the top left has
# three sides and its fourth, h 1 2, takes it. The bottom line h 2 3 is
# wrong.
learn_board 3
learn_click h 2 3
wrong=$(wait_verdict 'Try another line, or Show Me\.$')
sc_shot wrong-line
sc_log "wrong line: $wrong"

# Show Me plays a best line on the board, step by step.
click_at "$(button 'Show Me')"
shown=$(wait_verdict 'Try Again to play it yourself\.$' 15)
sc_shot show-me
sc_log "Show Me: $shown"
# A player reads the line in words, not in the engine's notation.
if [[ "$shown" =~ (^|[^[:alnum:]])[hv]\ [0-9]+\ [0-9]+([^[:alnum:]]|$) ]]; then
    sc_flaw "Show Me names the line in notation: \"$shown\""
fi

# A puzzle: its id is in the prompt; its size and best lines in the
# puzzles file.
click_at "$(sc_extents "$LEARN" '/list_item$' '^Puzzles$')"
prompt=$(sc_wait_text "$LEARN" '/label$' '^Puzzle p[0-9]+, ' 10)
id=$(sed -n 's/^Puzzle \(p[0-9]*\),.*/\1/p' <<< "$prompt")
entry=$(grep "^$id " "$PUZZLES") || sc_fail "puzzle $id is not in $PUZZLES"
size=$(awk '{ print $4 }' <<< "$entry")
best=$(awk -F'|' '{ print $3 }' <<< "$entry" | cut -d';' -f1)
sc_shot puzzle
sc_log "$prompt: size $size, a best line:$best"
learn_board "$size"
# shellcheck disable=SC2086
learn_click $best
solved=$(wait_verdict '(Solved!|Your move again\.)$')
sc_shot puzzle-answered
sc_log "puzzle: $solved"
grep -q "$id" "$XDG_CONFIG_HOME/Tessary/learning.json" 2>/dev/null \
    || sc_flaw "the puzzle's attempt is not in learning.json"

# My Mistakes before any is saved: nothing to go on to.
click_at "$(sc_extents "$LEARN" '/list_item$' '^My Mistakes$')"
sleep 0.5
sc_shot my-mistakes
next=$(sc_ui | awk -F'\t' -v w="$LEARN" '$1 ~ w && $2 ~ /\/push_button$/ && $3 == "Next" { print $5 }')
[[ "$next" == *enabled* ]] && sc_flaw "My Mistakes' Next button is enabled with nothing to show"

sc_key "$L" Escape
sc_quit
sc_end
