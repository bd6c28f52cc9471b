#!/usr/bin/env bash
# Runs bench/online_times against Prosody in network namespaces, the player
# in a home behind a masquerading router (tests/online/onlinelib.sh). Root.
#
#   bench/online_times.sh BUILD_DIR [ROUNDS]
set -euo pipefail
BUILD=$(cd "$1" && pwd)
ROUNDS=${2:-300}
HERE="$(cd "$(dirname "$0")" && pwd)"
[ "$(id -u)" -eq 0 ] || { echo "online_times needs root (network namespaces)"; exit 1; }
source "$HERE/../tests/online/onlinelib.sh"
ip netns exec "$PREFIX-h1" "$BUILD/bench/online_times" alice@lobby.test "$DIR/alice.pass" \
    bob@lobby.test "$DIR/bob.pass" 203.0.113.10 "$DIR/certs/testca.crt" lobby@rooms.lobby.test "$ROUNDS"
