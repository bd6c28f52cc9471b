# ejabberd 23.01 for the online tests, sourced by onlinelib.sh: the same
# interface as server_prosody.sh (ejabberd_config, ejabberd_start,
# ejabberd_register, ejabberd_pid). Each server is one Erlang node whose
# configuration, database and logs live in $DIR/NAME; it runs as the
# package's ejabberd user inside its namespace, never the system's node.
#
# Why the settings below differ from a public server's:
# - registration_timeout infinity: every test account signs up from one
#   address, which ejabberd would otherwise refuse after the first;
# - resume_timeout 0: a killed client would stay listed for 5 minutes;
# - net_ticktime 4 (config and VM): a hung cluster node is noticed in
#   seconds, not a minute;
# - ERL_DIST_PORT: a fixed distribution port, so no epmd is started
#   outside the test's namespaces.
EJABBERD_HOME="$DIR/ejabberd-home"

# ejabberd_as_user NS COMMAND...: as the ejabberd user inside namespace NS.
# setpriv execs, so the caller's $! is the command itself (su would fork).
ejabberd_as_user() {
    local ns=$1
    shift
    ip netns exec "$PREFIX-$ns" env HOME="$EJABBERD_HOME" \
        setpriv --reuid ejabberd --regid ejabberd --init-groups "$@"
}

# ejabberd_ctl NAME ARGS...: one ejabberdctl command to the node NAME (it
# boots an Erlang VM of its own: 0.3-0.4 s).
ejabberd_ctl() {
    local name=$1
    shift
    ejabberd_as_user "$(cat "$DIR/$name/ns")" ejabberdctl --config-dir "$DIR/$name" "$@"
}

# ejabberd_config NAME DOMAIN ADDRESS CERT [HOST:CERT[:register]]...
ejabberd_config() {
    local name=$1 domain=$2 address=$3 certname=$4
    mkdir -p "$DIR/$name/spool" "$DIR/$name/logs" "$EJABBERD_HOME"
    echo "$address" > "$DIR/$name/address"
    # What its registration offers, for the window's test to expect (the
    # same keys as prosody_config's): mod_register sends its form even where
    # its access rule refuses, and refuses only the filled-in form; it asks
    # for a name and a password alone, with its own fixed instructions.
    cat > "$DIR/$name/registration" <<OFFERS
form-where-refused=yes
refusal=the server says: "Access denied by service policy"
instructions=Choose a username and password to register with this server
required-field=password Password
taken=User already exists
OFFERS
    local hosts="  - $domain" certs="  - $DIR/certs/$certname.crt
  - $DIR/certs/$certname.key" open_hosts=""
    for extra in "${@:5}"; do
        local host c register
        IFS=: read -r host c register <<< "$extra"
        hosts="$hosts
  - $host"
        certs="$certs
  - $DIR/certs/$c.crt
  - $DIR/certs/$c.key"
        [ "$register" = register ] && open_hosts="$open_hosts
  $host:
    modules:
      mod_register:
        access: all
        ip_access: all"
    done
    cat > "$DIR/$name/ejabberd.yml" <<CFG
# Started by the online tests inside their own network namespace.
hosts:
$hosts
loglevel: info
log_rotate_count: 0
certfiles:
$certs
ca_file: $DIR/certs/testca.crt
acme:
  auto: false
listen:
  - port: 5222
    ip: "$address"
    module: ejabberd_c2s
    starttls_required: true
    max_stanza_size: 262144
    access: c2s
    backlog: 128
  - port: 5269
    ip: "$address"
    module: ejabberd_s2s_in
    max_stanza_size: 524288
    backlog: 128
s2s_use_starttls: required
s2s_dns_timeout: 2
s2s_dns_retries: 1
auth_method: internal
auth_password_format: scram
disable_sasl_mechanisms: [plain, digest-md5, x-oauth2]
registration_timeout: infinity
net_ticktime: 4
acl:
  local:
    user_regexp: ""
access_rules:
  c2s:
    allow: all
  muc_create:
    allow: all
modules:
  mod_disco: {}
  mod_ping: {}
  mod_roster: {}
  mod_stream_mgmt:
    resume_timeout: 0
  mod_register:
    access: none
  mod_muc:
    host: rooms.@HOST@
    access: all
    access_create: muc_create
    history_size: 0
    max_users: 5000
    max_user_conferences: 1000
    default_room_options:
      persistent: true
      public: true
      anonymous: false
host_config:$open_hosts
  placeholder.invalid: {}
CFG
    cat > "$DIR/$name/ejabberdctl.cfg" <<CTL
ERLANG_NODE=ejabberd@$address
ERL_DIST_PORT=4370
ERL_OPTIONS="-kernel net_ticktime 4 -env ERL_CRASH_DUMP_BYTES 0"
EJABBERD_BYPASS_WARNINGS=true
CTL
    chown -R ejabberd:ejabberd "$DIR/$name" "$EJABBERD_HOME"
}

# ejabberd_start NAME NS ADDRESS [impatient]: starts the node and waits
# for c2s. The Erlang VM's own pid goes into $DIR/NAME/pid, so that
# killing, stopping and hanging it are the same kill(1) as for any server.
# Impatient: a client quiet for 2 s is pinged and dropped when it has not
# answered 2 s later, as a real server drops a client that stopped reading.
ejabberd_start() {
    local name=$1 ns=$2 address=$3 config="$DIR/$1/ejabberd.yml"
    if [ "${4:-}" = impatient ]; then
        config="$DIR/$name/impatient.yml"
        sed 's/^  mod_ping: {}$/  mod_ping:\n    send_pings: true\n    ping_interval: 2\n    ping_ack_timeout: 2\n    timeout_action: kill/' \
            "$DIR/$name/ejabberd.yml" > "$config"
        chown ejabberd "$config"
    fi
    echo "$ns" > "$DIR/$name/ns"
    # ejabberd finds a federated server with the C library's getaddrinfo
    # (after SRV, which fails at once here), so the test's names go into
    # the namespace's own hosts file, which `ip netns exec` puts in place of
    # /etc/hosts; with the machine's name too, else start-up waits 3-4 s.
    mkdir -p "/etc/netns/$PREFIX-$ns"
    { printf '127.0.0.1 localhost %s\n' "$(hostname)"; cat "$DIR/hosts"; } > "/etc/netns/$PREFIX-$ns/hosts"
    ejabberd_as_user "$ns" ejabberdctl --config-dir "$DIR/$name" --config "$config" --spool "$DIR/$name/spool" \
        --logs "$DIR/$name/logs" foreground > "$DIR/$name/stdout.log" 2>&1 &
    disown
    local vm=""
    for _ in $(seq 300); do
        [ -n "$vm" ] || vm=$(ejabberd_vm "$ns")
        if [ -n "$vm" ] && ip netns exec "$PREFIX-$ns" ss -ltn 2>/dev/null | grep -q "$address:5222 "; then
            echo "$vm" > "$DIR/$name/pid"
            ejabberd_register_waiting "$name"
            return
        fi
        sleep 0.05
    done
    echo "the server $name did not start"; tail -30 "$DIR/$name/logs/ejabberd.log" "$DIR/$name/stdout.log"
    return 1
}
# The Erlang VM running in namespace NS (one node per namespace).
ejabberd_vm() {
    local pid
    for pid in $(ip netns pids "$PREFIX-$1" 2>/dev/null); do
        if [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = beam.smp ]; then echo "$pid"; return; fi
    done
}
ejabberd_pid() { cat "$DIR/$1/pid"; }

# ejabberd_register NAME USER DOMAIN PASSWORD: accounts wait in a list
# until the node runs, and then are made all at once by one Erlang VM (an
# ejabberdctl call each would take 0.4 s: minutes for the benchmark's).
ejabberd_register() {
    printf '%s %s %s\n' "$2" "$3" "$4" >> "$DIR/$1/accounts"
    chown ejabberd "$DIR/$1/accounts"
    if [ -s "$DIR/$1/pid" ] && kill -0 "$(cat "$DIR/$1/pid")" 2>/dev/null; then ejabberd_register_waiting "$1"; fi
}
ejabberd_register_waiting() {
    local name=$1 node
    [ -s "$DIR/$name/accounts" ] || return 0
    node="ejabberd@$(cat "$DIR/$name/address")"
    # Each line "user domain password"; a name already taken is left as it is.
    local code
    code=$(cat <<ERL
{ok, Text} = file:read_file("$DIR/$name/accounts"),
Lines = [L || L <- binary:split(Text, <<"\n">>, [global]), L =/= <<>>],
Made = [rpc:call('$node', ejabberd_auth, try_register, binary:split(L, <<" ">>, [global])) || L <- Lines],
case [R || R <- Made, R =/= ok, R =/= {error, exists}] of
    [] -> halt(0);
    Bad -> io:format("not registered: ~p~n", [Bad]), halt(1)
end.
ERL
)
    ejabberd_as_user "$(cat "$DIR/$name/ns")" erl -name "reg$$@$(cat "$DIR/$name/address")" -hidden -noinput \
        -erl_epmd_port 4370 -start_epmd false -dist_listen false -eval "$code" \
        || { echo "accounts on $name could not be made"; return 1; }
    : > "$DIR/$name/accounts"
}
