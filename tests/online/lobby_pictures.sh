#!/usr/bin/env bash
# The pictures of the lobby for the README and the help, from the real
# program signed in to a real server in the test network (root, like the
# online tests): bots post a challenge, play a game and ask to be a friend;
# the window is driven with xdotool under Xvfb and openbox.
#
#   sudo tests/online/lobby_pictures.sh BUILD [OUT]   (OUT: assets/help)
#
# Writes online-lobby.png (the Challenges tab), online-games.png (the Games
# tab), online-friends.png (the Friends tab with a request) and
# online-watch.png (a game watched).
set -euo pipefail
BUILD="$(cd "$1" && pwd)"
HERE="$(cd "$(dirname "$0")" && pwd)"
OUT="$(mkdir -p "${2:-$HERE/../../assets/help}" && cd "${2:-$HERE/../../assets/help}" && pwd)"
[ "$(id -u)" -eq 0 ] || { echo "needs root (network namespaces)"; exit 1; }
BOT="$BUILD/src/tessary-bot"
source "$HERE/onlinelib.sh"
pids=()
stop_all() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; cleanup; }
trap stop_all EXIT

bot() { # HOME NAME DOMAIN LOG ARGS...
    local home=$1 name=$2 domain=$3 log=$4
    shift 4
    ip netns exec "$PREFIX-$home" "$BOT" --address "$name@$domain" --password-file "$DIR/$name.pass" \
        --ca-file "$DIR/certs/testca.crt" "$@" > "$DIR/$log" 2>&1 &
    pids+=($!)
}

mkdir -p "$DIR/x/config/Tessary" "$DIR/x/data" "$DIR/x/runtime" "$DIR/x/play"
chmod 700 "$DIR/x/runtime"
# As after a first sign-in: the address and the authority remembered.
printf '[Online]\nAddress=dora@lobby.test\nCaFile=%s\n' "$DIR/certs/testca.crt" > "$DIR/x/config/Tessary/Tessary.conf"

cat > "$DIR/x/shoot.sh" <<'EOF'
set -euo pipefail
BUILD="$1"; OUT="$2"; DIR="$3"
cd "$DIR/x/play"
openbox > /dev/null 2>&1 &
wait_for() {
  for _ in $(seq 1 200); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  echo "no window \"$1\"" >&2; return 1
}
key() { local w="$1"; shift; xdotool windowfocus --sync "$w" key --delay 40 "$@"; }
shoot() { sleep "$2"; import -window "$1" -strip -define png:exclude-chunk=date,time "$3"; }
wait_log() { for _ in $(seq 1 400); do grep -q -- "$2" "$1" 2>/dev/null && return 0; sleep 0.1; done; return 1; }

"$BUILD/src/tessary" > "$DIR/x/tessary.log" 2>&1 &
W=$(wait_for '^Tessary$')
sleep 1.5
key "$W" alt+g l
O=$(wait_for '^Play Online$')
xdotool windowsize "$O" 720 560
sleep 0.3
key "$O" Tab
xdotool windowfocus --sync "$O" type --delay 30 "pw-dora"
key "$O" Return
# The bots come in once dora is in the lobby (the script outside waits for
# this file).
sleep 3
touch "$DIR/x/signed-in"
wait_log "$DIR/pic-bob.log" "drew line 60"
sleep 1.5
xdotool mousemove 1000 700
shoot "$O" 0.5 "$OUT/online-lobby.png"
key "$O" alt+n
shoot "$O" 0.5 "$OUT/online-friends.png"
key "$O" alt+g
sleep 0.3
# The first row of the games list (the window is 720 x 560).
xdotool mousemove --window "$O" 110 368 click 1
xdotool mousemove 1000 700
shoot "$O" 0.5 "$OUT/online-games.png"
key "$O" alt+h
V=$(wait_for '^Watching ')
xdotool windowsize "$V" 420 470
shoot "$V" 2 "$OUT/online-watch.png"
EOF

DISPLAY_RUN=(env HOME="$DIR/x" XDG_CONFIG_HOME="$DIR/x/config" XDG_DATA_HOME="$DIR/x/data" XDG_RUNTIME_DIR="$DIR/x/runtime"
    LC_ALL=C.UTF-8 SSL_CERT_FILE="$SSL_CERT_FILE" SSL_CERT_DIR="$SSL_CERT_DIR")
ip netns exec "$PREFIX-h1" "${DISPLAY_RUN[@]}" xvfb-run -a -s "-screen 0 1024x768x24" \
    bash "$DIR/x/shoot.sh" "$BUILD" "$OUT" "$DIR" &
shooter=$!
for _ in $(seq 1 300); do [ -f "$DIR/x/signed-in" ] && break; sleep 0.1; done
bot h2 alice lobby.test pic-alice.log --challenge --size 8 --rated --level expert
bot h3 erin lobby.test pic-erin.log --games 1
sleep 2
bot h2 bob lobby.test pic-bob.log --invite erin@lobby.test/bot --size 10 --games 1 --log-times
bot h3 carol other.test pic-carol.log --add-contact dora@lobby.test
wait "$shooter"
echo "written: $OUT/online-lobby.png, online-games.png, online-watch.png, online-friends.png"
