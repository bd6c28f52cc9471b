#!/usr/bin/env bash
# Online play through real XMPP servers in network namespaces: Debian's
# Prosody or ejabberd (TESSARY_ONLINE_SERVER; the federated one
# TESSARY_ONLINE_SERVER2) on a public address with certificates from a test authority made
# here, players behind masquerading routers with no inbound mapping. Each
# case runs tessary-bot processes and reads what they log.
#
#   online_test.sh BOT INTRUDER APP_TEST
set -euo pipefail
BOT=$1
INTRUDER=$2
APP_TEST=${3:-}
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
        pass "the game's window online: $(grep -c '^PASS' "$DIR/app.log") checks passed (registration refused and allowed, host, join, a result box held open 10 s and a second game, chat, timeout, cancel, blocking, server killed)"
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
run case_app
run case_midgame_fault killed 'kill -KILL $(server_pid srv)' restart_srv
run case_killed_repeatedly 10
run case_midgame_fault stopped 'kill -TERM $(server_pid srv)' restart_srv
run case_midgame_fault hung 'kill -STOP $(server_pid srv)' restart_srv
run case_midgame_fault firewalled 'ip netns exec $PREFIX-srv nft add table ip cut \; add chain ip cut in "{ type filter hook input priority 0; policy drop; }" \; add chain ip cut out "{ type filter hook output priority 0; policy drop; }"' \
    'ip netns exec $PREFIX-srv nft delete table ip cut'

echo "$failures failure(s)"
[ "$failures" -eq 0 ]
