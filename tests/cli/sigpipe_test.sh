#!/usr/bin/env bash
# No program of the game may be ended by SIGPIPE: a peer or a server that
# closes first makes the next write fail with EPIPE, and the program goes
# on to say so. Each program is started as a player starts it and its
# signal mask read from /proc while it runs (SigIgn, bit 13 is SIGPIPE).
#
#   sigpipe_test.sh TESSARY TESSARY_ENGINE TESSARY_BOT
set -uo pipefail
failures=0
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

ignores_sigpipe() { # PID
    local mask
    mask=$(sed -n 's/^SigIgn:\s*//p' "/proc/$1/status" 2>/dev/null) || return 1
    [ -n "$mask" ] && (( (16#$mask >> 12) & 1 ))
}
# check NAME PID: waits up to 5 s for the program to have set its signals.
check() {
    local name=$1 pid=$2
    for _ in $(seq 100); do
        if ignores_sigpipe "$pid"; then echo "ok: $name ignores SIGPIPE"; return; fi
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
    echo "FAIL: $name does not ignore SIGPIPE"
    failures=$((failures + 1))
}

# The game's window, on the offscreen platform.
QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$dir/config" XDG_DATA_HOME="$dir/data" "$1" > "$dir/tessary.log" 2>&1 &
pid=$!
check tessary "$pid"
kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null

# The engine waits on its input.
mkfifo "$dir/in"
"$2" < "$dir/in" > /dev/null 2>&1 &
pid=$!
exec 3> "$dir/in"
check tessary-engine "$pid"
exec 3>&-
wait "$pid" 2>/dev/null

# The bot, at a server that takes the connection and never speaks: it
# waits for the stream to open.
python3 -c '
import socket, sys, time
s = socket.socket(); s.bind(("127.0.0.1", 0)); s.listen(1)
print(s.getsockname()[1], flush=True)
c, _ = s.accept(); time.sleep(30)' > "$dir/port" &
server=$!
for _ in $(seq 100); do [ -s "$dir/port" ] && break; sleep 0.05; done
printf 'pw\n' > "$dir/pass"
"$3" --address nobody@localhost --password-file "$dir/pass" --host 127.0.0.1 --port "$(cat "$dir/port")" \
    > "$dir/bot.log" 2>&1 &
pid=$!
check tessary-bot "$pid"
kill "$pid" "$server" 2>/dev/null; wait "$pid" "$server" 2>/dev/null

[ "$failures" -eq 0 ]
