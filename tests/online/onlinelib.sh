# The online tests' Internet, sourced by tests/online/online_test.sh and
# bench/online_times.sh: namespaces (onlinenet.sh), a test certificate
# authority and one nobody trusts, two servers (lobby.test and other.test,
# each Prosody or ejabberd) and their accounts. Sets PREFIX and DIR; the caller's EXIT
# trap runs cleanup.
ONLINE_HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
PREFIX=tso$$
DIR="$(mktemp -d /tmp/tessary-online.XXXXXX)"
chmod 755 "$DIR"
failures=0
cleanup() {
    "$ONLINE_HERE/onlinenet.sh" down "$PREFIX" "$DIR" || true
    if [ "$failures" -eq 0 ] && [ -z "${TESSARY_KEEP_ONLINE:-}" ]; then rm -rf "$DIR"; else echo "logs kept in $DIR"; fi
}
trap cleanup EXIT
"$ONLINE_HERE/onlinenet.sh" up "$PREFIX" "$DIR"

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
pass() {
    echo "ok: $*"
}

# --- certificates: a test authority, and one nobody trusts
cd "$DIR"
mkdir -p certs
ca() { # NAME
    openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 \
        -keyout "certs/$1.key" -out "certs/$1.crt" -subj "/CN=Tessary test authority $1" \
        -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign,cRLSign 2>/dev/null
}
cert() { # FILE CA NAMES...
    local file=$1 authority=$2
    shift 2
    local san="DNS:$1"
    for n in "${@:2}"; do san="$san,DNS:$n"; done
    openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout "certs/$file.key" \
        -out "certs/$file.csr" -subj "/CN=$1" 2>/dev/null
    printf 'subjectAltName=%s\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth,clientAuth\n' "$san" > "certs/$file.ext"
    openssl x509 -req -in "certs/$file.csr" -CA "certs/$authority.crt" -CAkey "certs/$authority.key" \
        -CAcreateserial -days 2 -out "certs/$file.crt" -extfile "certs/$file.ext" 2>/dev/null
}
ca testca
ca rogueca
cert lobby testca lobby.test rooms.lobby.test
cert other testca other.test rooms.other.test
cert rogue rogueca badca.test
# Signed by the trusted authority, but for another name.
cert misnamed testca someone-else.test
cert open testca open.test
chmod 644 certs/*
# Only the test authority is trusted: not the machine's own store.
export SSL_CERT_FILE="$DIR/certs/testca.crt"
export SSL_CERT_DIR="$DIR/certs/none"
printf '203.0.113.10 lobby.test rooms.lobby.test\n203.0.113.20 other.test rooms.other.test\n' > hosts

# --- the servers: srv holds the lobby, srv2 is the federated one. Each is
# Prosody or ejabberd (TESSARY_ONLINE_SERVER for srv, TESSARY_ONLINE_SERVER2
# for srv2), behind the interface of server_prosody.sh and server_ejabberd.sh:
# KIND_config, KIND_start, KIND_register, KIND_pid.
source "$ONLINE_HERE/server_prosody.sh"
source "$ONLINE_HERE/server_ejabberd.sh"
server_kind() { if [ "$1" = srv ]; then echo "${TESSARY_ONLINE_SERVER:-prosody}"; else echo "${TESSARY_ONLINE_SERVER2:-prosody}"; fi; }
server_config() { "$(server_kind "$1")_config" "$@"; }  # NAME DOMAIN ADDRESS CERT [HOST:CERT[:register]]...
start_server() { "$(server_kind "$1")_start" "$@"; }    # NAME NS ADDRESS [impatient]
server_pid() { "$(server_kind "$1")_pid" "$@"; }
register() { # SERVER USER DOMAIN
    "$(server_kind "$1")_register" "$1" "$2" "$3" "pw-$2"
    printf 'pw-%s\n' "$2" > "$DIR/$2.pass"
    chmod 600 "$DIR/$2.pass"
}
server_config srv lobby.test 203.0.113.10 lobby badca.test:rogue misnamed.test:misnamed open.test:open:register
server_config srv2 other.test 203.0.113.20 other

for u in alice bob dora mallory erin frank; do register srv $u lobby.test; done
register srv eve badca.test
register srv ned misnamed.test
register srv2 carol other.test
printf 'not-the-password\n' > "$DIR/wrong.pass"

start_server srv srv 203.0.113.10
start_server srv2 srv2 203.0.113.20

# --- the homes' name server: each domain's client service by SRV on a host
# name of its own (xmpp.DOMAIN), and no address for the domain itself, so
# that a client that finds its server finds it by SRV.
dns_records=()
for d in lobby.test badca.test misnamed.test open.test; do
    dns_records+=("--srv-host=_xmpp-client._tcp.$d,xmpp.lobby.test,5222,0,5")
done
dns_records+=("--srv-host=_xmpp-client._tcp.other.test,xmpp.other.test,5222,0,5")
ip netns exec "$PREFIX-dns" dnsmasq --keep-in-foreground --conf-file=/dev/null --no-resolv --no-hosts \
    --listen-address=203.0.113.53 --bind-interfaces --user=nobody --group=nogroup --log-facility="$DIR/dns.log" \
    --log-queries --local=/test/ --host-record=xmpp.lobby.test,203.0.113.10 --host-record=xmpp.other.test,203.0.113.20 \
    "${dns_records[@]}" > "$DIR/dns.stdout" 2>&1 &
disown
for _ in $(seq 100); do
    if ip netns exec "$PREFIX-dns" ss -lun 2>/dev/null | grep -q "203.0.113.53:53 "; then break; fi
    sleep 0.05
done
