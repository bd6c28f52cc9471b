#!/usr/bin/env bash
# An online game against tessary-bot through a real Prosody in the online
# tests' network (tests/online: namespaces, a test authority, needs root):
# signed in from the Play Online window, an invitation, a whole game, the
# Game Over box held open 30 s, then a second game on a clear board.
#
#   online_game.sh BUILD_DIR
set -euo pipefail
HERE="$(cd "$(dirname "$0")" && pwd)"
BUILD="$(cd "${1:?build directory}" && pwd)"
if [ "$(id -u)" -ne 0 ]; then
    echo "SKIPPED [online_game]: the online network is made of network namespaces, which needs root."
    exit 77
fi
for tool in prosody prosodyctl openssl nft ip; do
    command -v "$tool" >/dev/null || { echo "SKIPPED [online_game]: $tool is missing (scripts/install-deps.sh)"; exit 77; }
done
source "$HERE/../online/onlinelib.sh"

# bob, the computer, waits in the lobby of its home for two games.
ip netns exec "$PREFIX-h2" "$BUILD/src/tessary-bot" --address bob@lobby.test --password-file "$DIR/bob.pass" \
    --host 203.0.113.10 --ca-file "$DIR/certs/testca.crt" --room lobby@rooms.lobby.test --games 2 \
    > "$DIR/bot.log" 2>&1 &
bot=$!
for _ in $(seq 200); do grep -q "signed in as" "$DIR/bot.log" && break; sleep 0.05; done

status=0
ip netns exec "$PREFIX-h1" env SC_ONLINE_DIR="$DIR" bash "$HERE/online_player.sh" "$BUILD" || status=$?
kill "$bot" 2>/dev/null || true
wait "$bot" 2>/dev/null || true
[ "$status" -eq 0 ] || { failures=1; cp "$DIR/bot.log" "$BUILD/scenarios/online_game/" 2>/dev/null || true; }
exit "$status"
