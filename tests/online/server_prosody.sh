# Prosody 0.12 for the online tests, sourced by onlinelib.sh: the same
# interface as server_ejabberd.sh (prosody_config, prosody_start,
# prosody_register, prosody_pid). Each server's configuration, data and log
# live in $DIR/NAME; it runs in the foreground of its namespace, its pid in
# $DIR/NAME/pid.
prosody_config() { # NAME DOMAIN ADDRESS CERT [HOST:CERT[:register]]...
    local name=$1 domain=$2 address=$3 certname=$4
    mkdir -p "$name/data"
    # What its registration offers, for the window's test to expect: lines
    # KEY=VALUE (see ejabberd_config for the other server's).
    cat > "$name/registration" <<OFFERS
form-where-refused=no
refusal=does not allow new accounts
instructions=Choose a name and a password, and give an e-mail address.
required-field=email Email
taken=The requested username already exists.
OFFERS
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
prosody_start() { # NAME NS ADDRESS [impatient]
    local config="$DIR/$1/prosody.cfg.lua"
    if [ "${4:-}" = impatient ]; then
        # Impatient: a client that sends nothing for 2 s is asked for an
        # acknowledgement (stream management) and dropped when 2 s more
        # pass without one, as a real server drops a client that stopped
        # reading.
        config="$DIR/$1/impatient.cfg.lua"
        {
            printf 'network_settings = { read_timeout = 2 }\nsmacks_hibernation_time = 1\n'
            sed 's/"register", "posix" }/"register", "posix", "smacks" }/' "$DIR/$1/prosody.cfg.lua"
        } > "$config"
    fi
    ip netns exec "$PREFIX-$2" prosody --config "$config" > "$DIR/$1/stdout.log" 2>&1 &
    echo $! > "$DIR/$1/pid"
    disown
    for _ in $(seq 100); do
        if ip netns exec "$PREFIX-$2" ss -ltn 2>/dev/null | grep -q "$3:5222 "; then return 0; fi
        sleep 0.05
    done
    echo "the server $1 did not start"; cat "$DIR/$1/prosody.log" "$DIR/$1/stdout.log"
    return 1
}
prosody_pid() { cat "$DIR/$1/pid"; }

prosody_register() { # NAME USER DOMAIN PASSWORD
    prosodyctl --config "$DIR/$1/prosody.cfg.lua" register "$2" "$3" "$4" >/dev/null 2>&1
}
