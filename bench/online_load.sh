#!/usr/bin/env bash
# A lobby under load, in the online tests' network namespaces (root; not in
# CI: it takes minutes). One server, Prosody or ejabberd:
#  1. 200 accounts in one lobby room, 100 games at once between tessary-bot
#     pairs on 6 x 6 to 12 x 12 (joiners behind one home router, inviters
#     behind another); every game must finish with both sides telling the
#     same result and every box counted once;
#  2. meanwhile bench/online_times from a third home: sign-in to the
#     lobby's list with 200 present, and the MOVE round trip;
#  3. then 1,000 in the lobby (bench/online_lobby, one player coming and
#     going every 100 ms): sign-in to the lobby's list again;
#  4. the server's memory (RSS) idle, with 200 and with 1,000 signed in.
#
#   sudo bench/online_load.sh BUILD_DIR [prosody|ejabberd]
# LOAD_PAIRS (100) and LOAD_LOBBY (1000) make it smaller.
set -euo pipefail
BUILD=$(cd "$1" && pwd)
export TESSARY_ONLINE_SERVER=${2:-prosody}
PAIRS=${LOAD_PAIRS:-100}
LOBBY=${LOAD_LOBBY:-1000}
HERE="$(cd "$(dirname "$0")" && pwd)"
[ "$(id -u)" -eq 0 ] || { echo "online_load needs root (network namespaces)"; exit 1; }
source "$HERE/../tests/online/onlinelib.sh"
ROOM=lobby@rooms.lobby.test
CA="$DIR/certs/testca.crt"
rss() { echo $(($(ps -o rss= -p "$(server_pid srv)") / 1024)); }

# --- accounts p1..pLOBBY
started=$SECONDS
if [ "$TESSARY_ONLINE_SERVER" = ejabberd ]; then
    for i in $(seq "$LOBBY"); do
        printf 'p%s lobby.test pw-p%s\n' "$i" "$i" >> "$DIR/srv/accounts"
        printf 'pw-p%s\n' "$i" > "$DIR/p$i.pass"
    done
    chown ejabberd "$DIR/srv/accounts"
    ejabberd_register_waiting srv
else
    for i in $(seq "$LOBBY"); do
        register srv "p$i" lobby.test &
        [ $((i % 6)) -eq 0 ] && wait
    done
    wait
fi
echo "$LOBBY accounts made in $((SECONDS - started)) s"
idle=$(rss)

# --- 100 games at once
sizes=(6 8 10 12)
bot() { # HOME NAME LOG ARGS...
    local home=$1 name=$2 log=$3
    shift 3
    ip netns exec "$PREFIX-$home" "$BUILD/src/tessary-bot" --address "$name@lobby.test" --password-file "$DIR/$name.pass" \
        --host 203.0.113.10 --ca-file "$CA" --room "$ROOM" "$@" > "$DIR/$log" 2>&1 &
}
for i in $(seq "$PAIRS"); do bot h1 "p$((2 * i))" "j$i.log" --games 1; done
for _ in $(seq 600); do
    [ "$(grep -l "signed in as" "$DIR"/j*.log 2>/dev/null | wc -l)" -ge "$PAIRS" ] && break
    sleep 0.1
done
sleep 2
with200=$(rss)
games_started=$SECONDS
for i in $(seq "$PAIRS"); do
    bot h2 "p$((2 * i - 1))" "h$i.log" --invite "p$((2 * i))@lobby.test" --size "${sizes[$((i % 4))]}" --games 1
done
ip netns exec "$PREFIX-h3" "$BUILD/bench/online_times" alice@lobby.test "$DIR/alice.pass" bob@lobby.test "$DIR/bob.pass" \
    203.0.113.10 "$CA" "$ROOM" 300 > "$DIR/times200.log" 2>&1 || echo "online_times failed: $(tail -3 "$DIR/times200.log")"
# Every bot leaves after its one game.
for _ in $(seq 3000); do
    [ -z "$(jobs -rp)" ] && break
    sleep 0.1
done
games_took=$((SECONDS - games_started))
finished=0 agreed=0 whole=0
for i in $(seq "$PAIRS"); do
    h=$(sed -n 's/.*game 1 over: //p' "$DIR/h$i.log")
    j=$(sed -n 's/.*game 1 over: //p' "$DIR/j$i.log")
    [ -n "$h" ] && [ -n "$j" ] && finished=$((finished + 1))
    [ -n "$h" ] && [ "$h" = "$j" ] && agreed=$((agreed + 1))
    # Every box counted once: the two scores add up to the board's boxes.
    n=${sizes[$((i % 4))]}
    total=$(echo "$h" | sed -E 's/^[^ ]+ ([0-9]+), [^ ]+ ([0-9]+):.*/\1+\2/' | bc 2>/dev/null || echo 0)
    [ "$total" = $(((n - 1) * (n - 1))) ] && ! grep -qi "refused\|unfinished" "$DIR/h$i.log" "$DIR/j$i.log" && whole=$((whole + 1))
done

# --- 1,000 in the lobby, presence changing
others=$((LOBBY - 2 * PAIRS))
per=$(((others + 3) / 4))
for k in 0 1 2 3; do
    first=$((2 * PAIRS + 1 + k * per))
    count=$((others - k * per < per ? others - k * per : per))
    [ "$count" -gt 0 ] || continue
    ip netns exec "$PREFIX-h$((k % 3 + 1))" "$BUILD/bench/online_lobby" p "$first" "$count" lobby.test "$DIR" \
        203.0.113.10 "$CA" "$ROOM" "$([ "$k" -eq 0 ] && echo 100 || echo 0)" > "$DIR/lobby$k.log" 2>&1 &
done
for _ in $(seq 1200); do
    [ "$(grep -l '^ready' "$DIR"/lobby*.log 2>/dev/null | wc -l)" -ge 4 ] && break
    sleep 0.1
done
sleep 3
with1000=$(rss)
ip netns exec "$PREFIX-h3" "$BUILD/bench/online_times" alice@lobby.test "$DIR/alice.pass" bob@lobby.test "$DIR/bob.pass" \
    203.0.113.10 "$CA" "$ROOM" 300 > "$DIR/times1000.log" 2>&1 || echo "online_times failed: $(tail -3 "$DIR/times1000.log")"
for pid in $(jobs -rp); do kill "$pid" 2>/dev/null || true; done

echo "== $TESSARY_ONLINE_SERVER: $PAIRS games at once, $LOBBY accounts"
echo "games finished $finished/$PAIRS, both sides agreeing $agreed, every box counted once $whole; the last ended $games_took s after the first invitation"
echo "with $((2 * PAIRS)) present, $PAIRS games running:"; sed 's/^/  /' "$DIR/times200.log"
echo "with $LOBBY present, one coming and going every 100 ms:"; sed 's/^/  /' "$DIR/times1000.log"
echo "server RSS: idle $idle MiB, 200 signed in $with200 MiB, $LOBBY signed in $with1000 MiB:" \
    "$(( (with1000 - idle) * 1024 / LOBBY )) KiB a player"
[ "$finished" -eq "$PAIRS" ] && [ "$agreed" -eq "$PAIRS" ] && [ "$whole" -eq "$PAIRS" ] || failures=1
