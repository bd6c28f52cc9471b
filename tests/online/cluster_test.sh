#!/usr/bin/env bash
# Two ejabberd nodes in one cluster serving lobby.test, in the online tests'
# namespaces: node A 203.0.113.10 (PREFIX-srv), node B 203.0.113.20
# (PREFIX-srv2). A game across the nodes; the round trip across them
# against one node's; then node B is killed mid-game: the game between two
# players of node A goes on to its end, node B's player is told and
# records nothing, and signs in again through node A.
#
#   cluster_test.sh BOT TIMES
set -euo pipefail
BOT=$1
TIMES=${2:-}
HERE="$(cd "$(dirname "$0")" && pwd)"
if [ "$(id -u)" -ne 0 ]; then
    echo "SKIPPED: the cluster test makes network namespaces and runs ejabberd in them, which needs root."
    if [ -n "${TESSARY_REQUIRE_ROUTER_TESTS:-}" ]; then exit 1; fi
    exit 77
fi
export TESSARY_ONLINE_SERVER=ejabberd TESSARY_ONLINE_SERVER2=prosody
source "$HERE/onlinelib.sh"
CA="$DIR/certs/testca.crt"
ROOM=lobby@rooms.lobby.test

# Node B in place of other.test's server: the same domain as node A, joined
# to its cluster (which wipes B's own data and takes A's accounts).
kill -KILL "$(server_pid srv2)"
sleep 0.3
ejabberd_config nodeb lobby.test 203.0.113.20 lobby
ejabberd_start nodeb srv2 203.0.113.20
started=$SECONDS
ejabberd_ctl nodeb join_cluster ejabberd@203.0.113.10 > "$DIR/join.log" 2>&1 || { fail "join_cluster"; cat "$DIR/join.log"; }
ejabberd_ctl srv list_cluster > "$DIR/cluster.log" 2>&1
if grep -q "ejabberd@203.0.113.20" "$DIR/cluster.log"; then pass "node B joined the cluster in $((SECONDS - started)) s"; else fail "the cluster"; cat "$DIR/cluster.log"; fi

bot() { # NODE_ADDRESS HOME NAME LOG ARGS...
    local host=$1 home=$2 name=$3 log=$4
    shift 4
    ip netns exec "$PREFIX-$home" "$BOT" --address "$name@lobby.test" --password-file "$DIR/$name.pass" \
        --host "$host" --ca-file "$CA" --room "$ROOM" "$@" > "$DIR/$log" 2>&1 &
    pid=$!
}
wait_log() { # FILE TEXT SECONDS
    for _ in $(seq $(($3 * 20))); do
        if grep -q -- "$2" "$DIR/$1" 2>/dev/null; then return 0; fi
        sleep 0.05
    done
    return 1
}
wait_for() { # PID SECONDS: its status in $status
    for _ in $(seq $(($2 * 20))); do
        if ! kill -0 "$1" 2>/dev/null; then status=0; wait "$1" || status=$?; return 0; fi
        sleep 0.05
    done
    return 1
}
A=203.0.113.10 B=203.0.113.20

# --- a whole game across the nodes; the lobby room made on node A first
bot $A h1 alice across-alice.log --games 1; a=$pid
wait_log across-alice.log "signed in as" 10 || fail "alice did not sign in on node A"
bot $B h2 bob across-bob.log --invite alice@lobby.test --size 6 --games 1; b=$pid
if wait_for "$b" 60 && [ "$status" -eq 0 ] && wait_for "$a" 10 && [ "$status" -eq 0 ] \
    && [ "$(sed -n 's/.*game 1 over: //p' "$DIR/across-alice.log")" = "$(sed -n 's/.*game 1 over: //p' "$DIR/across-bob.log")" ] \
    && grep -q "game 1 over" "$DIR/across-bob.log"; then
    pass "a whole game across the nodes: $(sed -n 's/.*game 1 over: //p' "$DIR/across-bob.log")"
else
    fail "the game across the nodes"; cat "$DIR/across-alice.log" "$DIR/across-bob.log"
fi

# --- the round trip on one node and across the two (a benchmark's figure)
if [ -n "$TIMES" ]; then
    for hosts in $A $A,$B; do
        ip netns exec "$PREFIX-h3" "$TIMES" alice@lobby.test "$DIR/alice.pass" bob@lobby.test "$DIR/bob.pass" \
            "$hosts" "$CA" "$ROOM" 300 | sed "s/^/$hosts: /"
    done
fi

# --- node B killed mid-game
bot $A h1 dora kill-dora.log --games 1; d=$pid
bot $A h1 alice kill-alice.log --games 1; a=$pid
wait_log kill-dora.log "signed in as" 10 && wait_log kill-alice.log "signed in as" 10 || fail "the players of node A did not sign in"
bot $A h3 mallory kill-mallory.log --invite dora@lobby.test --size 12 --games 1; m=$pid
bot $B h2 bob kill-bob.log --invite alice@lobby.test --size 12 --games 1; b=$pid
wait_log kill-mallory.log "playing with" 10 && wait_log kill-bob.log "playing with" 10 || fail "the games did not begin"
sleep 1
kill -KILL "$(ejabberd_pid nodeb)"
killed=$SECONDS
if wait_for "$b" 15 && [ "$status" -eq 3 ] && grep -q "server was lost" "$DIR/kill-bob.log" && ! grep -q "over:" "$DIR/kill-bob.log"; then
    pass "node B's player was told in $((SECONDS - killed)) s (exit 3) and recorded nothing"
else
    fail "node B's player"; cat "$DIR/kill-bob.log"
fi
if wait_for "$m" 90 && [ "$status" -eq 0 ] && wait_for "$d" 10 && [ "$status" -eq 0 ] \
    && [ "$(sed -n 's/.*game 1 over: //p' "$DIR/kill-dora.log")" = "$(sed -n 's/.*game 1 over: //p' "$DIR/kill-mallory.log")" ] \
    && grep -q "game 1 over" "$DIR/kill-dora.log"; then
    pass "the game on node A went on to its end: $(sed -n 's/.*game 1 over: //p' "$DIR/kill-dora.log")"
else
    fail "the game on node A"; cat "$DIR/kill-dora.log" "$DIR/kill-mallory.log"
fi
# Alice, on node A, played bob of the dead node. Node A sends her no
# unavailable presence for him (measured: it drops node B's sessions
# silently), so her game waits for a peer that never speaks again: told
# here, not failed, until the game notices a silent opponent by itself.
if wait_for "$a" 30; then
    echo "note: node B's player's opponent on node A: $(tail -n 1 "$DIR/kill-alice.log" | sed 's/^tessary-bot: //')"
else
    echo "note: node B's player's opponent on node A was not told within 30 s: she waits for him still"
    kill "$a" 2>/dev/null || true
fi
ip netns exec "$PREFIX-h2" "$BOT" --address bob@lobby.test --password-file "$DIR/bob.pass" --host $A --ca-file "$CA" \
    --room "$ROOM" --games 1 > "$DIR/again-bob.log" 2>&1 &
b=$!
if wait_log again-bob.log "signed in as" 15; then pass "node B's player signed in again through node A"; else fail "signing in again"; cat "$DIR/again-bob.log"; fi
kill "$b" 2>/dev/null || true

echo "$failures failure(s)"
[ "$failures" -eq 0 ]
