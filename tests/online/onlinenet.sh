#!/usr/bin/env bash
# An Internet of network namespaces for the online tests: XMPP servers on
# public addresses and homes behind masquerading routers with no inbound
# mapping at all. Nothing touches the machine's own network.
#
#   onlinenet.sh up PREFIX DIR      (the namespaces and their addresses)
#   onlinenet.sh down PREFIX DIR
#
# PREFIX-inet  a bridge, 203.0.113.0/24: the Internet
# PREFIX-srv   203.0.113.10 lobby.test (and rooms.lobby.test)
# PREFIX-srv2  203.0.113.20 other.test, for federation
# PREFIX-dns   203.0.113.53 the name server the homes ask (onlinelib.sh
#              starts it): SRV records name each server's host
# PREFIX-rN    203.0.113.N outside, 192.168.1.1/24 inside: masquerade,
#              and nothing new may come in from outside (N = 1, 2, 3)
# PREFIX-hN    192.168.1.2, behind PREFIX-rN
set -euo pipefail

cmd=$1
prefix=$2
dir=$3
homes="1 2 3"

down() {
    for ns in srv srv2 dns; do
        for pid in $(ip netns pids "$prefix-$ns" 2>/dev/null); do
            kill -CONT "$pid" 2>/dev/null || true
            kill -KILL "$pid" 2>/dev/null || true
        done
    done
    for ns in inet srv srv2 dns r1 r2 r3 h1 h2 h3; do
        ip netns del "$prefix-$ns" 2>/dev/null || true
        rm -rf "/etc/netns/$prefix-$ns"
    done
}

if [ "$cmd" = down ]; then
    down
    exit 0
fi
trap down ERR

for ns in inet srv srv2 dns; do ip netns add "$prefix-$ns"; ip -n "$prefix-$ns" link set lo up; done
ip -n "$prefix-inet" link add br0 type bridge
ip -n "$prefix-inet" link set br0 up

# plug NS IFNAME ADDRESS: one leg of the Internet's bridge.
plug() {
    local ns=$1 ifname=$2 address=$3 leg=v${4}
    ip -n "$prefix-inet" link add "$leg" type veth peer name "$ifname" netns "$prefix-$ns"
    ip -n "$prefix-inet" link set "$leg" master br0 up
    ip -n "$prefix-$ns" addr add "$address/24" dev "$ifname"
    ip -n "$prefix-$ns" link set "$ifname" up
}
plug srv eth0 203.0.113.10 10
plug srv2 eth0 203.0.113.20 20
plug dns eth0 203.0.113.53 53

for n in $homes; do
    r=$prefix-r$n
    h=$prefix-h$n
    ip netns add "$r"
    ip netns add "$h"
    ip -n "$r" link set lo up
    ip -n "$h" link set lo up
    plug "r$n" wan 203.0.113.$n $n
    ip -n "$h" link add lan0 type veth peer name lan netns "$r"
    ip -n "$r" addr add 192.168.1.1/24 dev lan
    ip -n "$r" link set lan up
    ip -n "$h" addr add 192.168.1.2/24 dev lan0
    ip -n "$h" link set lan0 up
    ip -n "$h" route add default via 192.168.1.1
    # `ip netns exec` puts this over /etc/resolv.conf for what runs in the
    # home: its names come from the test's name server alone.
    mkdir -p "/etc/netns/$h"
    printf 'nameserver 203.0.113.53\noptions timeout:1 attempts:2\n' > "/etc/netns/$h/resolv.conf"
    ip netns exec "$r" sysctl -q -w net.ipv4.ip_forward=1
    # A home router with UPnP and NAT-PMP switched off: out is masqueraded,
    # in comes only what answers a flow from inside.
    ip netns exec "$r" nft -f - <<'NFT'
table ip home {
    chain forward {
        type filter hook forward priority 0; policy drop;
        ct state established,related accept
        iifname "lan" oifname "wan" accept
    }
    chain input {
        type filter hook input priority 0; policy accept;
        iifname "wan" ct state new drop
    }
    chain postrouting {
        type nat hook postrouting priority 100; policy accept;
        oifname "wan" masquerade
    }
}
NFT
done
trap - ERR
