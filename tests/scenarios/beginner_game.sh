#!/usr/bin/env bash
# A whole game against the Beginner, played by clicking free lines, then
# the result: the Game Over box, the Hall of Records and the rating.
#
#   beginner_game.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/board.sh"
sc_begin beginner_game "${1:?build directory}"

sc_start_program
W=$(sc_wait_window '^Tessary$')
sleep 1.5  # the splash and its one-second wait
sc_shot start

# Game > Computer > Beginner, by the menu's keys, as a keyboard user would.
sc_key "$W" alt+g
sleep 0.3
sc_key "$W" c
sleep 0.3
sc_shot level-menu
sc_key "$W" b
sleep 0.3
grep -qx 'Level=beginner' "$XDG_CONFIG_HOME/Tessary/Tessary.conf" 2>/dev/null \
    || { cat "$XDG_CONFIG_HOME/Tessary/Tessary.conf" >&2 || true; sc_fail "the Beginner was not chosen"; }

sc_key "$W" ctrl+n
P=$(sc_wait_window '^Enter a Name for Player 1$')
sc_type "$P" Ann
sc_shot name-prompt
sc_key "$P" Return
sc_wait_gone '^Enter a Name for Player 1$'
sc_find_field 6
status=$(sc_wait_text '^Tessary$' '/status_bar/label$' "^Ann's Turn$" 10)

# Our turn: the first free line. The computer answers after its pause; a
# box we close gives us the turn again.
moves=0
for _ in $(seq 400); do
    [ -n "$(sc_window '^Game Over$')" ] && break
    status=$(sc_status)
    if [ "$status" = "Ann's Turn" ]; then
        shot="$OUT/board.png"
        import -window root "$shot"
        mapfile -t free < <(sc_free_lines "$shot")
        line=${free[0]:-}
        [ -n "$line" ] || sc_fail "Ann's turn, yet no free line on the board"
        # shellcheck disable=SC2086
        sc_click $(sc_line_point $line)
        moves=$((moves + 1))
        [ $((moves % 8)) -eq 1 ] && sc_shot "move-$moves"
    fi
    [ -n "$(sc_window '^Illegal Move$')" ] && sc_fail "a free line was refused as an Illegal Move"
    sleep 0.2
done
rm -f "$OUT/board.png"
G=$(sc_wait_window '^Game Over$' 30)
result=$(sc_box_text '^Game Over$')
sc_shot game-over
over_shot=$SC_SHOT
status_bar=$(sc_extents '^Tessary$' '^frame/status_bar$')
sc_log "after $moves lines of ours: $result"
[[ "$result" =~ ^(Ann|Beginner|Computer)\ is\ the\ winner! ]] || sc_fail "the Game Over box says \"$result\""
sc_key "$G" Return
sc_wait_gone '^Game Over$'
sleep 0.5
sc_shot after-game
after_shot=$SC_SHOT
sc_ui > "$OUT/after-game-ui.txt"

[ "$(sc_status)" = "Game Over" ] || sc_fail "the status line says \"$(sc_status)\" after the game"
# Every line drawn.
import -window root "$OUT/board.png"
left=$(sc_free_lines "$OUT/board.png" | wc -l)
rm -f "$OUT/board.png"
[ "$left" -eq 0 ] || sc_fail "$left lines are still free after the game"
# The Hall of Records shows the pair, and the records file holds it.
row=$(sc_text '^Tessary$' '/list/list_item$' 'Ann')
[ -n "$row" ] || sc_fail "no Hall of Records row for Ann"
sc_log "Hall of Records: $row"
grep -aq Ann "$OUT/play/scores.rec" || sc_fail "scores.rec holds no result for Ann"
# The rating after it: Ann is rated in the ratings file and the status bar
# shows the rating.
ratings="$XDG_CONFIG_HOME/Tessary/ratings.txt"
grep -q Ann "$ratings" 2>/dev/null || sc_fail "no rating for Ann in $ratings"
sc_log "ratings: $(tr '\n' ';' < "$ratings")"
[ -n "$(sc_extents '^Tessary$' '/status_bar/label$' '^Your rating$')" ] || sc_fail "the status bar shows no rating"
# The rating is shown with the result: the status bar reads the same
# while the Game Over box is open as after OK.
sc_same_area "$over_shot" "$after_shot" "$status_bar" \
    || sc_flaw "the status bar changed when the Game Over box was closed: the rating came after the result ($over_shot)"
# The row is whole: no wider than the list that shows it.
list=$(awk -F'\t' '$2 ~ /\/list$/ && $3 == "Hall of Records" { print $4 }' "$OUT/after-game-ui.txt")
item=$(awk -F'\t' '$2 ~ /\/list\/list_item$/ && $3 ~ /Ann/ { print $4 }' "$OUT/after-game-ui.txt")
read -r lx _ lw _ <<< "$list"
read -r ix _ iw _ <<< "$item"
[ $((ix + iw)) -le $((lx + lw)) ] || sc_flaw "the Hall of Records row \"$row\" does not fit: $iw pixels in a list $lw wide"
sc_quit
sc_end
