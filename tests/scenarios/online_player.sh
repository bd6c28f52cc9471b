#!/usr/bin/env bash
# The player's side of online_game.sh, run in a home of the online network
# (SC_ONLINE_DIR holds its certificates and passwords): alice signs in from
# the Play Online window and plays bob, the bot, twice.
set -euo pipefail
HERE="$(cd "$(dirname "$0")" && pwd)"
source "$HERE/lib.sh"
source "$HERE/board.sh"
sc_begin online_game "${1:?build directory}"
DIR=${SC_ONLINE_DIR:?}
ONLINE='^Play Online$'
click_at() { local x y w h; read -r x y w h <<< "$1"; sc_click $((x + w / 2)) $((y + h / 2)); }

# A returning player's settings: the address, the lobby, the server of the
# test network and its authority; the password is typed.
mkdir -p "$XDG_CONFIG_HOME/Tessary"
cat > "$XDG_CONFIG_HOME/Tessary/Tessary.conf" <<CONF
[Online]
Address=alice@lobby.test
Room=lobby@rooms.lobby.test
Server=203.0.113.10
CaFile=$DIR/certs/testca.crt
CONF
export SSL_CERT_FILE="$DIR/certs/testca.crt" SSL_CERT_DIR="$DIR/certs/none"

sc_start_program
W=$(sc_wait_window '^Tessary$')
sleep 1.5
sc_key "$W" alt+g
sleep 0.3
sc_key "$W" l
O=$(sc_wait_window "$ONLINE")
sleep 0.5
click_at "$(sc_extents "$ONLINE" '/password_text$')"
sc_type "$O" "$(cat "$DIR/alice.pass")"
sc_shot sign-in
sc_key "$O" Return
sc_wait_text "$ONLINE" '/label$' '^Signed in as alice@lobby.test' 15 > /dev/null
sc_wait_text "$ONLINE" '/list_item$' '^bob' 15 > /dev/null
sc_shot lobby

# play_game N: game 1 by inviting bob, the next ones by New in the same
# session; play every line we are given, then the result.
play_game() {
    local n=$1 line moves=0 free
    local said
    if [ "$n" -eq 1 ]; then
        O=$(sc_wait_window "$ONLINE")
        sc_raise "$O"
        click_at "$(sc_extents "$ONLINE" '/list_item$' '^bob')"
        click_at "$(sc_extents "$ONLINE" '/push_button$' '^Invite$')"
        # An accepted invitation starts the game at once, the inviter first.
        said=$(sc_wait_text '^Tessary$' '/status_bar/label$' "^(alice's Turn|bob is ready to start a game\\.)$" 20)
        if [ "$said" != "alice's Turn" ]; then
            sc_flaw "the accepted invitation did not start game $n: the status line says \"$said\""
            sc_key "$(sc_wait_window '^Tessary$')" ctrl+n
            sc_wait_text '^Tessary$' '/status_bar/label$' "^alice's Turn$" 10 > /dev/null
        fi
    else
        # The same session goes on: the host starts the next game with New.
        said=$(sc_wait_text '^Tessary$' '/status_bar/label$' "^bob is ready to start a game\\.$" 20)
        [ -n "$said" ] || sc_flaw "after game $((n - 1)) the status line does not say that bob is ready"
        sc_key "$(sc_wait_window '^Tessary$')" ctrl+n
        sc_wait_text '^Tessary$' '/status_bar/label$' "^alice's Turn$" 10 > /dev/null
    fi
    sc_raise "$(sc_wait_window '^Tessary$')"
    sc_find_field 6
    sc_shot "game-$n-start"
    import -window root "$OUT/board.png"
    mapfile -t free < <(sc_free_lines "$OUT/board.png")
    [ "${#free[@]}" -eq 60 ] || sc_flaw "game $n starts on a board with ${#free[@]} of 60 lines free"
    for _ in $(seq 600); do
        [ -n "$(sc_window '^Game Over$')" ] && break
        if [ "$(sc_status)" = "alice's Turn" ]; then
            import -window root "$OUT/board.png"
            mapfile -t free < <(sc_free_lines "$OUT/board.png")
            line=${free[0]:-}
            [ -n "$line" ] || sc_fail "alice's turn, yet no free line"
            # shellcheck disable=SC2086
            sc_click $(sc_line_point $line)
            moves=$((moves + 1))
            [ $((moves % 10)) -eq 1 ] && sc_shot "game-$n-move-$moves"
        fi
        case $(sc_status) in Disconnected.*|"Game Aborted") sc_fail "game $n ended: $(sc_status)" ;; esac
        sleep 0.2
    done
    rm -f "$OUT/board.png"
    sc_wait_window '^Game Over$' 30 > /dev/null
    RESULT=$(sc_box_text '^Game Over$')
    sc_shot "game-$n-over"
    sc_log "game $n, after $moves lines of ours: $RESULT"
}

play_game 1
# A player reads the result for half a minute (SC_HOLD_SECONDS); the
# session must live on.
sleep "${SC_HOLD_SECONDS:-30}"
sc_shot game-1-held
[ -n "$(sc_window '^Game Over$')" ] || sc_flaw "the Game Over box closed by itself"
sc_answer_box '^Game Over$'
sleep 3
sc_shot game-1-closed
after=$(sc_status)
sc_log "after OK: \"$after\""
[[ "$after" == Disconnected.* ]] && sc_flaw "the main window says \"$after\" after the Game Over box was held open"
lost=$(sc_ui | grep -c 'connection to the server was lost' || true)
[ "$lost" -eq 0 ] || sc_flaw "the connection to the server was lost while the Game Over box was open"
sc_text "$ONLINE" '/label$' '^Signed in as alice@lobby.test' | grep -q . \
    || sc_fail "the Play Online window no longer shows alice signed in"

play_game 2
sc_answer_box '^Game Over$'
sleep 1
sc_shot game-2-closed
sc_quit
sc_end
