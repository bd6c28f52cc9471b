# The online tests' Internet, sourced by tests/online/online_test.sh and
# bench/online_times.sh: namespaces (onlinenet.sh), a test certificate
# authority and one nobody trusts, two Prosody servers (lobby.test and
# other.test) and their accounts. Sets PREFIX and DIR; the caller's EXIT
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

# --- the servers
server_config() { # NAME DOMAIN ADDRESS CERT EXTRA_HOSTS
    local name=$1 domain=$2 address=$3 certname=$4
    mkdir -p "$name/data"
    cat > "$name/prosody.cfg.lua" <<CFG
-- Started as root by the test, inside its own network namespace.
run_as_root = true
daemonize = false
pidfile = "$DIR/$name/prosody.pid"
data_path = "$DIR/$name/data"
log = { info = "$DIR/$name/prosody.log" }
interfaces = { "$address" }
s2s_interfaces = { "$address" }
modules_enabled = { "roster", "saslauth", "tls", "disco", "ping", "register", "posix" }
-- Messages for absent players would bring stale game texts at their next
-- sign-in.
modules_disabled = { "offline" }
c2s_require_encryption = true
s2s_require_encryption = true
s2s_secure_auth = true
authentication = "internal_hashed"
disable_sasl_mechanisms = { "PLAIN", "DIGEST-MD5" }
allow_registration = false
ssl = { cafile = "$DIR/certs/testca.crt" }
unbound = { hoststxt = "$DIR/hosts" }
VirtualHost "$domain"
    ssl = { certificate = "$DIR/certs/$certname.crt", key = "$DIR/certs/$certname.key" }
Component "rooms.$domain" "muc"
    ssl = { certificate = "$DIR/certs/$certname.crt", key = "$DIR/certs/$certname.key" }
    muc_room_default_public_jids = true
    muc_room_default_persistent = true
    -- Listed in the service's discovery, as the shipped configuration does.
    muc_room_default_public = true
    -- The first to enter creates the room, ready at once (not locked).
    muc_room_locking = false
CFG
    # HOST:CERT, or HOST:CERT:register for a host that lets anyone register.
    for extra in "${@:5}"; do
        local host c register=false
        IFS=: read -r host c register <<< "$extra"
        [ "$register" = register ] && register=true || register=false
        cat >> "$name/prosody.cfg.lua" <<CFG
VirtualHost "$host"
    ssl = { certificate = "$DIR/certs/$c.crt", key = "$DIR/certs/$c.key" }
    allow_registration = $register
    min_seconds_between_registrations = 0
    -- A server that asks for more than a name and a password.
    additional_registration_fields = { "email+" }
    registration_instructions = "Choose a name and a password, and give an e-mail address."
CFG
    done
}
server_config srv lobby.test 203.0.113.10 lobby badca.test:rogue misnamed.test:misnamed open.test:open:register
server_config srv2 other.test 203.0.113.20 other

start_server() { # NAME NS ADDRESS [CONFIG]
    ip netns exec "$PREFIX-$2" prosody --config "${4:-$DIR/$1/prosody.cfg.lua}" > "$DIR/$1/stdout.log" 2>&1 &
    echo $! > "$DIR/$1/pid"
    disown
    for _ in $(seq 100); do
        if ip netns exec "$PREFIX-$2" ss -ltn 2>/dev/null | grep -q "$3:5222 "; then return 0; fi
        sleep 0.05
    done
    echo "the server $1 did not start"; cat "$DIR/$1/prosody.log" "$DIR/$1/stdout.log"
    return 1
}
server_pid() { cat "$DIR/$1/pid"; }

register() { # SERVER USER DOMAIN
    prosodyctl --config "$DIR/$1/prosody.cfg.lua" register "$2" "$3" "pw-$2" >/dev/null 2>&1
    printf 'pw-%s\n' "$2" > "$DIR/$2.pass"
    chmod 600 "$DIR/$2.pass"
}
for u in alice bob dora mallory erin frank; do register srv $u lobby.test; done
register srv eve badca.test
register srv ned misnamed.test
register srv2 carol other.test
printf 'not-the-password\n' > "$DIR/wrong.pass"

# The same server, impatient: a client that sends nothing for 2 s is asked
# for an acknowledgement (stream management) and dropped when 2 s more
# pass without one, as a real server drops a client that stopped reading.
{
    printf 'network_settings = { read_timeout = 2 }\nsmacks_hibernation_time = 1\n'
    sed 's/"register", "posix" }/"register", "posix", "smacks" }/' srv/prosody.cfg.lua
} > srv/impatient.cfg.lua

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
