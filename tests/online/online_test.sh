#!/usr/bin/env bash
# Online play through real XMPP servers in network namespaces: Debian's
# Prosody or ejabberd (TESSARY_ONLINE_SERVER; the federated one
# TESSARY_ONLINE_SERVER2) on a public address with certificates from a test authority made
# here, players behind masquerading routers with no inbound mapping. Each
# case runs tessary-bot processes and reads what they log.
#
#   online_test.sh BOT INTRUDER APP_TEST HOSTILE_WATCHER
set -euo pipefail
BOT=$1
INTRUDER=$2
APP_TEST=${3:-}
HOSTILE=${4:-}
HERE="$(cd "$(dirname "$0")" && pwd)"

if [ "$(id -u)" -ne 0 ]; then
    echo "SKIPPED: the online tests make network namespaces and run XMPP servers in them, which needs root."
    if [ -n "${TESSARY_REQUIRE_ROUTER_TESTS:-}" ]; then exit 1; fi
    exit 77
fi
for tool in prosody prosodyctl ejabberdctl erl setpriv openssl nft ip dnsmasq; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIPPED: $tool is not installed (scripts/install-deps.sh installs it)."
        if [ -n "${TESSARY_REQUIRE_ROUTER_TESTS:-}" ]; then exit 1; fi
        exit 77
    fi
done

source "$HERE/onlinelib.sh"

# bot HOME NAME LOG ARGS...: a tessary-bot in a home, in the background;
# its pid in $pid. Given only its address, password and the test
# authority: it finds its server by SRV and its lobby by discovery.
bot() {
    local home=$1 name=$2 log=$3
    shift 3
    local domain=lobby.test
    case $name in carol) domain=other.test ;; eve) domain=badca.test ;; ned) domain=misnamed.test ;; esac
    ip netns exec "$PREFIX-$home" "$BOT" --address "$name@$domain" --password-file "$DIR/$name.pass" \
        --ca-file "$DIR/certs/testca.crt" "$@" > "$DIR/$log" 2>&1 &
    pid=$!
}
# wait_for PID SECONDS: true if it ended in time (its status in $status).
wait_for() {
    local pid=$1 limit=$(($2 * 20))
    for _ in $(seq "$limit"); do
        if ! kill -0 "$pid" 2>/dev/null; then
            status=0
            wait "$pid" || status=$?
            return 0
        fi
        sleep 0.05
    done
    return 1
}
wait_log() { # FILE TEXT SECONDS
    for _ in $(seq $(($3 * 20))); do
        if grep -q -- "$2" "$DIR/$1" 2>/dev/null; then return 0; fi
        sleep 0.05
    done
    return 1
}
stop() { kill "$1" 2>/dev/null || true; wait "$1" 2>/dev/null || true; }

# --- a whole game between two homes behind NAT, through the lobby
case_nat_game() {
    local a b
    bot h1 alice nat-alice.log --games 1; a=$pid
    wait_log nat-alice.log "in the lobby tessary@rooms.lobby.test" 10 || { fail "alice found no lobby"; cat "$DIR/nat-alice.log"; stop "$a"; return; }
    bot h2 bob nat-bob.log --room xmpp:tessary@rooms.lobby.test?join --invite alice@lobby.test --size 6 --games 1; b=$pid
    if wait_for "$b" 60 && [ "$status" -eq 0 ] && wait_for "$a" 10 && [ "$status" -eq 0 ] \
        && grep -q "game 1 over" "$DIR/nat-alice.log" && grep -q "game 1 over" "$DIR/nat-bob.log"; then
        pass "a whole game between two homes behind NAT, each bot given only its address, password and authority: $(grep 'game 1 over' "$DIR/nat-bob.log" | sed 's/.*over: //')"
    else
        fail "the game between the homes"; cat "$DIR/nat-alice.log" "$DIR/nat-bob.log"
    fi
    stop "$a"; stop "$b"
}

# --- sign-ins that must be refused, with the reason in words
case_refused() { # NAME LOG PASSFILE EXPECTED WHAT
    local name=$1 log=$2 passfile=$3 expected=$4 what=$5
    ip netns exec "$PREFIX-h1" "$BOT" --address "$name" --password-file "$passfile" --host 203.0.113.10 \
        --ca-file "$DIR/certs/testca.crt" > "$DIR/$log" 2>&1 &
    pid=$!
    if wait_for "$pid" 20 && [ "$status" -eq 2 ] && grep -q -- "$expected" "$DIR/$log" \
        && ! grep -q "signed in as" "$DIR/$log"; then
        pass "$what: $(grep 'could not sign in' "$DIR/$log" | sed 's/^tessary-bot: //')"
    else
        fail "$what"; cat "$DIR/$log"; stop "$pid"
    fi
}

# --- faults in the middle of a game: both sides end it within 15 s and
# nothing is recorded. FAULT and MEND are commands.
case_midgame_fault() { # NAME FAULT MEND
    local what=$1 fault=$2 mend=$3 a b
    bot h1 alice "$what-alice.log" --games 1; a=$pid
    wait_log "$what-alice.log" "signed in as" 10 || { fail "$what: alice did not sign in"; stop "$a"; return; }
    bot h2 bob "$what-bob.log" --invite alice@lobby.test --size 12 --games 1; b=$pid
    if ! wait_log "$what-bob.log" "playing with" 10; then
        fail "$what: no game began"; cat "$DIR/$what-bob.log"; stop "$a"; stop "$b"; return
    fi
    sleep 1
    eval "$fault"
    local start=$SECONDS ok=1 a_status=none b_status=none
    if wait_for "$a" 15; then a_status=$status; else ok=0; fi
    if wait_for "$b" 15; then b_status=$status; else ok=0; fi
    local took=$((SECONDS - start))
    # Exit 3 is the manual's "the connection to the server was lost".
    if [ "$ok" -eq 1 ] && [ "$a_status" = 3 ] && [ "$b_status" = 3 ] \
        && ! grep -q "over:" "$DIR/$what-alice.log" "$DIR/$what-bob.log" \
        && grep -q "server was lost" "$DIR/$what-alice.log" && grep -q "server was lost" "$DIR/$what-bob.log"; then
        pass "$what mid-game: both sides ended the game in about ${took} s with exit 3, nothing recorded"
    else
        fail "$what mid-game (joiner's exit $a_status, host's $b_status)"; cat "$DIR/$what-alice.log" "$DIR/$what-bob.log"
    fi
    stop "$a"; stop "$b"
    eval "$mend"
}
restart_srv() {
    kill -CONT "$(server_pid srv)" 2>/dev/null || true
    kill -KILL "$(server_pid srv)" 2>/dev/null || true
    sleep 0.2
    start_server srv srv 203.0.113.10
}

# --- the server killed in the middle of a game, again and again, at
# different moments: the host and the joiner each report the lost server
# and exit 3, never die of a signal (SIGPIPE was 141: the close alert
# written into the dead socket).
case_killed_repeatedly() { # TIMES
    local times=$1 i a b a_status b_status host_ok=0 joiner_ok=0 seen=""
    for i in $(seq "$times"); do
        # Pings every 200 ms: there is often something on its way to the server.
        bot h1 alice "rep$i-alice.log" --games 1 --ping-interval 200; a=$pid
        wait_log "rep$i-alice.log" "signed in as" 10 || { fail "killed $i: alice did not sign in"; stop "$a"; restart_srv; return; }
        bot h2 bob "rep$i-bob.log" --invite alice@lobby.test --size 12 --games 1 --ping-interval 200; b=$pid
        if ! wait_log "rep$i-bob.log" "playing with" 10; then
            fail "killed $i: no game began"; cat "$DIR/rep$i-bob.log"; stop "$a"; stop "$b"; restart_srv; return
        fi
        # 0.1 to 1.4 s into the game: sometimes between two moves, sometimes in one.
        sleep "0.$((i % 10))$((i * 7 % 10))"; sleep "$((i % 2))"
        # Every other time as on a busy machine: the server dies with the
        # clients' pings unread (its kernel then resets both connections)
        # while the bots are not running, so that they wake to a due ping
        # and a reset socket at once, the case that raised SIGPIPE.
        if [ $((i % 2)) -eq 0 ]; then
            kill -STOP "$(server_pid srv)"; sleep 0.5
            kill -STOP "$a" "$b"
            kill -KILL "$(server_pid srv)"; sleep 0.5
            kill -CONT "$a" "$b"
        else
            kill -KILL "$(server_pid srv)"
        fi
        a_status=none; b_status=none
        if wait_for "$a" 15; then a_status=$status; fi
        if wait_for "$b" 15; then b_status=$status; fi
        [ "$b_status" = 3 ] && grep -q "server was lost" "$DIR/rep$i-bob.log" && host_ok=$((host_ok + 1))
        [ "$a_status" = 3 ] && grep -q "server was lost" "$DIR/rep$i-alice.log" && joiner_ok=$((joiner_ok + 1))
        seen="$seen $b_status/$a_status"
        stop "$a"; stop "$b"
        restart_srv
    done
    if [ "$host_ok" -eq "$times" ] && [ "$joiner_ok" -eq "$times" ]; then
        pass "the server killed $times times mid-game: every host and joiner said so and exited 3"
    else
        fail "the server killed $times times: $host_ok hosts and $joiner_ok joiners exited 3 (host/joiner exits:$seen)"
    fi
}

# --- a third account sends game texts and floods invitations mid-game
case_intruder() {
    local a b m
    bot h1 alice intr-alice.log --games 1; a=$pid
    wait_log intr-alice.log "signed in as" 10 || { fail "intruder: alice did not sign in"; stop "$a"; return; }
    bot h2 bob intr-bob.log --invite alice@lobby.test --size 8 --games 1; b=$pid
    wait_log intr-bob.log "playing with" 10 || { fail "intruder: no game began"; stop "$a"; stop "$b"; return; }
    ip netns exec "$PREFIX-h3" "$INTRUDER" mallory@lobby.test "$DIR/mallory.pass" 203.0.113.10 \
        "$DIR/certs/testca.crt" alice@lobby.test/bot bob@lobby.test/bot > "$DIR/intr-mallory.log" 2>&1 &
    m=$!
    local declined
    if wait_for "$b" 60 && [ "$status" -eq 0 ] && wait_for "$a" 10 && [ "$status" -eq 0 ] && wait_for "$m" 20 \
        && grep -q "game 1 over" "$DIR/intr-alice.log" && grep -q "game 1 over" "$DIR/intr-bob.log" \
        && declined=$(sed -n 's/^declined //p' "$DIR/intr-mallory.log") && [ -n "$declined" ] && [ "$declined" -le 10 ] \
        && [ "$(grep -c "invited by" "$DIR/intr-alice.log")" -eq 1 ]; then
        pass "a third account's game texts ignored and its 60 invitations answered only $declined times; the game finished"
    else
        fail "intruder"; cat "$DIR/intr-alice.log" "$DIR/intr-bob.log" "$DIR/intr-mallory.log"
    fi
    stop "$a"; stop "$b"; stop "$m"
}

# --- players on two federated servers
case_federation() {
    local a c
    bot h1 alice fed-alice.log --games 1; a=$pid
    wait_log fed-alice.log "signed in as" 10 || { fail "federation: alice did not sign in"; stop "$a"; return; }
    bot h3 carol fed-carol.log --invite alice@lobby.test --size 6 --games 1; c=$pid
    if wait_for "$c" 60 && [ "$status" -eq 0 ] && wait_for "$a" 10 && [ "$status" -eq 0 ] \
        && grep -q "game 1 over" "$DIR/fed-alice.log" && grep -q "game 1 over" "$DIR/fed-carol.log"; then
        pass "a whole game between lobby.test and other.test: $(grep 'game 1 over' "$DIR/fed-carol.log" | sed 's/.*over: //')"
    else
        fail "federation"; cat "$DIR/fed-alice.log" "$DIR/fed-carol.log"; tail -n 20 "$DIR"/srv*/prosody.log "$DIR"/srv*/logs/ejabberd.log 2>/dev/null
    fi
    stop "$a"; stop "$c"
}

# --- friends across two federated servers: carol asks alice to be a
# contact, alice accepts, carol invites her once she is online in Tessary
# and they play; the contact is still there at the next sign-in
case_contacts() {
    local a c
    bot h1 alice con-alice.log --accept-contacts --games 1; a=$pid
    wait_log con-alice.log "signed in as" 10 || { fail "contacts: alice did not sign in"; stop "$a"; return; }
    bot h3 carol con-carol.log --add-contact alice@lobby.test --invite alice@lobby.test --when-online --size 6 --games 1; c=$pid
    if wait_for "$c" 60 && [ "$status" -eq 0 ] && wait_for "$a" 10 && [ "$status" -eq 0 ] \
        && grep -q "contact request from carol@other.test: accepted" "$DIR/con-alice.log" \
        && grep -q "alice@lobby.test/bot is online in Tessary" "$DIR/con-carol.log" \
        && grep -q "game 1 over" "$DIR/con-alice.log" && grep -q "game 1 over" "$DIR/con-carol.log"; then
        # Signed in again, carol finds alice in her roster, both ways.
        bot h3 carol con-carol2.log --games 1; c=$pid
        if wait_log con-carol2.log "contact alice@lobby.test: both" 10; then
            pass "a contact added, accepted, invited and played across lobby.test and other.test, and kept in the roster"
        else
            fail "contacts: the roster after the next sign-in"; cat "$DIR/con-carol2.log"
        fi
        stop "$c"
    else
        fail "contacts"; cat "$DIR/con-alice.log" "$DIR/con-carol.log"
    fi
    stop "$a"; stop "$c"
}

# --- an open challenge: alice posts one, bob and dora both try to take it;
# exactly one plays it
case_challenge() {
    local a b d room=lobby@rooms.lobby.test
    bot h1 alice ch-alice.log --room $room --challenge --size 8 --rated --games 1; a=$pid
    wait_log ch-alice.log "posted a challenge" 10 || { fail "challenge: alice posted none"; cat "$DIR/ch-alice.log"; stop "$a"; return; }
    bot h2 bob ch-bob.log --room $room --take alice --games 1; b=$pid
    bot h3 dora ch-dora.log --room $room --take alice --games 1; d=$pid
    local ok=1
    wait_for "$a" 60 && [ "$status" -eq 0 ] || ok=0
    local played
    played=$(grep -l "game 1 over" "$DIR/ch-bob.log" "$DIR/ch-dora.log" 2>/dev/null | wc -l)
    if [ "$ok" -eq 1 ] && [ "$played" -eq 1 ] && grep -q "game 1 over" "$DIR/ch-alice.log"; then
        local winner
        winner=$(grep -l "game 1 over" "$DIR/ch-bob.log" "$DIR/ch-dora.log")
        pass "a challenge posted and taken by one of two; round trip $(sed -n 's/.*took the challenge in //p' "$winner")"
    else
        fail "challenge"; cat "$DIR/ch-alice.log" "$DIR/ch-bob.log" "$DIR/ch-dora.log"
    fi
    stop "$a"; stop "$b"; stop "$d"
}

# --- watching: bob hosts a game on 12 x 12 with alice; erin watches from
# its start, frank from its middle, and a hostile watcher sends moves and
# forged boards. Every board is the players' at the end.
case_watch() {
    local a b e f h room=lobby@rooms.lobby.test
    bot h1 alice w-alice.log --room $room --games 1 --log-times; a=$pid
    bot h3 erin w-erin.log --room $room --watch bob --log-times; e=$pid
    wait_log w-alice.log "signed in as" 10 && wait_log w-erin.log "signed in as" 10 \
        || { fail "watch: no sign-in"; stop "$a"; stop "$e"; return; }
    sleep 0.5
    bot h2 bob w-bob.log --room $room --invite alice@lobby.test/bot --size 12 --games 1 --log-times; b=$pid
    wait_log w-bob.log "drew line 30" 20 || { fail "watch: no game"; cat "$DIR/w-bob.log"; stop "$a"; stop "$b"; stop "$e"; return; }
    bot h3 frank w-frank.log --room $room --watch bob; f=$pid
    if [ -n "$HOSTILE" ]; then
        ip netns exec "$PREFIX-h3" "$HOSTILE" mallory@lobby.test "$DIR/mallory.pass" 203.0.113.10 \
            "$DIR/certs/testca.crt" $room bob > "$DIR/w-mallory.log" 2>&1 &
        h=$!
    fi
    local ok=1
    wait_for "$b" 90 && [ "$status" -eq 0 ] || ok=0
    wait_for "$a" 10 && [ "$status" -eq 0 ] || ok=0
    wait_for "$e" 10 && [ "$status" -eq 0 ] || ok=0
    wait_for "$f" 10 && [ "$status" -eq 0 ] || ok=0
    local board_b board_a board_e board_f
    board_b=$(sed -n 's/.*tessary-bot: board: //p' "$DIR/w-bob.log")
    board_a=$(sed -n 's/.*tessary-bot: board: //p' "$DIR/w-alice.log")
    board_e=$(sed -n 's/.*watched board: //p' "$DIR/w-erin.log")
    board_f=$(sed -n 's/.*watched board: //p' "$DIR/w-frank.log")
    local from_e from_f
    from_e=$(sed -n 's/.*from line \([0-9]*\).*/\1/p' "$DIR/w-erin.log")
    from_f=$(sed -n 's/.*from line \([0-9]*\).*/\1/p' "$DIR/w-frank.log")
    if [ "$ok" -eq 1 ] && [ -n "$board_b" ] && [ "$board_b" = "$board_a" ] && [ "$board_b" = "$board_e" ] \
        && [ "$board_b" = "$board_f" ] && [ "$from_e" = 1 ] && [ "${from_f:-0}" -gt 1 ] \
        && { [ -z "$HOSTILE" ] || { wait_for "$h" 20 && grep -q "^sent [1-9]" "$DIR/w-mallory.log"; }; }; then
        # The delay: each line's time at erin less its time at bob.
        local delay
        delay=$(awk '/drew line/ {t[$NF]=$1} /watched line/ {if ($NF in t) print $1-t[$NF]}' \
            "$DIR/w-bob.log" "$DIR/w-erin.log" | sort -n \
            | awk '{d[NR]=$1} END {if (NR) printf "the watcher %d ms behind the host (median), %d ms at most, over %d lines", d[int((NR+1)/2)], d[NR], NR}')
        pass "a game watched from its start and from line $from_f, a hostile watcher ignored, every board equal ($delay)"
    else
        fail "watch (from $from_e and $from_f)"; cat "$DIR/w-bob.log" "$DIR/w-alice.log" | grep -v "line [0-9]" | tail -20
        grep -v "watched line" "$DIR/w-erin.log" "$DIR/w-frank.log" | tail -20; cat "$DIR/w-mallory.log" 2>/dev/null
    fi
    stop "$a"; stop "$b"; stop "$e"; stop "$f"; [ -z "${h:-}" ] || stop "$h"
}

# --- a player who refuses watchers: the watcher is told so
case_no_watchers() {
    local a b e room=lobby@rooms.lobby.test
    bot h1 alice nw-alice.log --room $room --games 1 --no-watchers; a=$pid
    wait_log nw-alice.log "signed in as" 10 || { fail "no watchers: alice did not sign in"; stop "$a"; return; }
    bot h2 bob nw-bob.log --room $room --invite alice@lobby.test/bot --size 12 --games 1 --log-times; b=$pid
    wait_log nw-bob.log "drew line 10" 20 || { fail "no watchers: no game"; stop "$a"; stop "$b"; return; }
    # The host itself allows watchers, so the lobby may list the game a
    # moment before the joiner's refusal arrives; a watch is refused then.
    bot h3 erin nw-erin.log --room $room --watch bob; e=$pid
    sleep 3
    if ! grep -q "watched board" "$DIR/nw-erin.log" && wait_for "$b" 90 && [ "$status" -eq 0 ]; then
        pass "a player who refuses watchers is not watched"
    else
        fail "no watchers"; cat "$DIR/nw-erin.log"
    fi
    stop "$a"; stop "$b"; stop "$e"
}

# --- the game's own window: see test_online_app.cpp
# (TESSARY_ONLINE_APP_ARGS, e.g. the names of some of its functions, picks
# what of it runs, with ONLY=case_app when looking into one case.)
case_app() {
    [ -n "$APP_TEST" ] || return 0
    kill -KILL "$(server_pid srv)" 2>/dev/null || true
    sleep 0.2
    start_server srv srv 203.0.113.10 impatient
    if QT_QPA_PLATFORM=offscreen TESSARY_ONLINE_DIR="$DIR" TESSARY_ONLINE_PREFIX="$PREFIX" TESSARY_ONLINE_BOT="$BOT" \
        ip netns exec "$PREFIX-h1" "$APP_TEST" ${TESSARY_ONLINE_APP_ARGS:-} > "$DIR/app.log" 2>&1; then
        pass "the game's window online: $(grep -c '^PASS' "$DIR/app.log") checks passed (registration refused and allowed, host, join, a result box held open 10 s and a second game, chat, timeout, cancel, blocking, a challenge posted and taken, a game watched, server killed)"
    else
        fail "the game's window online"; grep -v '^QDEBUG\|^PASS' "$DIR/app.log" | tail -30
    fi
    restart_srv
}

# ONLY=WORD runs only the cases whose line holds WORD.
run() { if [ -z "${ONLY:-}" ] || [[ "$*" == *"$ONLY"* ]]; then "$@"; fi; }
run case_nat_game
run case_refused alice@lobby.test wrong-password.log "$DIR/wrong.pass" "refused the sign-in" "a wrong password"
run case_refused eve@badca.test badca.log "$DIR/eve.pass" "certificate was refused" "a certificate from an untrusted authority"
run case_refused ned@misnamed.test misnamed.log "$DIR/ned.pass" "certificate was refused" "a certificate for another name"
run case_intruder
run case_federation
run case_contacts
run case_challenge
run case_watch
run case_no_watchers
run case_app
run case_midgame_fault killed 'kill -KILL $(server_pid srv)' restart_srv
run case_killed_repeatedly 10
run case_midgame_fault stopped 'kill -TERM $(server_pid srv)' restart_srv
run case_midgame_fault hung 'kill -STOP $(server_pid srv)' restart_srv
run case_midgame_fault firewalled 'ip netns exec $PREFIX-srv nft add table ip cut \; add chain ip cut in "{ type filter hook input priority 0; policy drop; }" \; add chain ip cut out "{ type filter hook output priority 0; policy drop; }"' \
    'ip netns exec $PREFIX-srv nft delete table ip cut'

echo "$failures failure(s)"
[ "$failures" -eq 0 ]
