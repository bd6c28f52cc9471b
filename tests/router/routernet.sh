#!/usr/bin/env bash
# A home network behind a router, made of network namespaces, for the
# router tests. Nothing here touches the machine's own network: the test
# addresses exist only inside the namespaces.
#
#   routernet.sh up PREFIX DIR OUTSIDE/24 INTERNET UPNP(yes|no) SECURE(yes|no) DAEMON(yes|no)
#   routernet.sh down PREFIX DIR
#   routernet.sh sweep      (removes what a crashed run left: PREFIX tsyPIDc*)
#
# PREFIX-home   192.168.77.2/24 (and .3), default route via .1
# PREFIX-router 192.168.77.1/24 toward home, OUTSIDE toward the Internet,
#               forwarding on, the nftables chains miniupnpd expects, and
#               miniupnpd itself when DAEMON is yes (pid in DIR/miniupnpd.pid)
# PREFIX-inet   INTERNET on the router's outside subnet
set -euo pipefail

cmd=$1


if [ "$cmd" = sweep ]; then
    for ns in $(ip netns list | awk '{print $1}' | grep -E '^tsy[0-9]+c[0-9]+-home$' || true); do
        p=${ns%-home}
        pid=${p#tsy}
        pid=${pid%%c*}
        if [ ! -d "/proc/$pid" ]; then
            "$0" down "$p" /nonexistent
        fi
    done
    exit 0
fi

prefix=$2
dir=$3
home=$prefix-home
router=$prefix-router
inet=$prefix-inet

down() {
    # The daemon ends with its namespace, even when the pid file is gone.
    # Only "router": the test itself visits "home" and "inet".
    for pid in $(ip netns pids "$router" 2>/dev/null); do
        kill "$pid" 2>/dev/null || true
    done
    rm -f "$dir/miniupnpd.pid"
    for ns in "$home" "$router" "$inet"; do
        ip netns del "$ns" 2>/dev/null || true
    done
}

if [ "$cmd" = down ]; then
    down
    exit 0
fi

outside=$4
internet=$5
upnp=$6
secure=$7
daemon=$8
trap down ERR

ip netns add "$home"
ip netns add "$router"
ip netns add "$inet"
# Each link is made inside a namespace, so the short names never meet the
# machine's own interfaces.
ip -n "$home" link add h0 type veth peer name r0 netns "$router"
ip -n "$router" link add r1 type veth peer name i0 netns "$inet"
for ns in "$home" "$router" "$inet"; do ip -n "$ns" link set lo up; done
ip -n "$home" addr add 192.168.77.2/24 dev h0
ip -n "$home" addr add 192.168.77.3/24 dev h0
ip -n "$home" link set h0 up
ip -n "$home" route add default via 192.168.77.1
ip -n "$router" addr add 192.168.77.1/24 dev r0
ip -n "$router" addr add "$outside" dev r1
ip -n "$router" link set r0 up
ip -n "$router" link set r1 up
ip -n "$inet" addr add "$internet/24" dev i0
ip -n "$inet" link set i0 up
ip netns exec "$router" sysctl -q -w net.ipv4.ip_forward=1

# The chains miniupnpd fills; Debian's nft_init.sh wants iptables.
ip netns exec "$router" nft -f - <<'NFT'
table inet filter {
    chain miniupnpd { }
    chain prerouting_miniupnpd { }
    chain postrouting_miniupnpd { }
    chain forward {
        type filter hook forward priority 0; policy accept;
        ct state established,related accept
        jump miniupnpd
    }
    chain prerouting {
        type nat hook prerouting priority -100; policy accept;
        jump prerouting_miniupnpd
    }
    chain postrouting {
        type nat hook postrouting priority 100; policy accept;
        jump postrouting_miniupnpd
    }
}
NFT

if [ "$daemon" = yes ]; then
    cat > "$dir/miniupnpd.conf" <<CONF
ext_ifname=r1
listening_ip=r0
http_port=5000
enable_upnp=$upnp
enable_natpmp=yes
secure_mode=$secure
system_uptime=yes
uuid=3b1b7f5c-1a5e-4f3e-9c43-7e5d0a9f0c11
allow 1024-65535 192.168.77.0/24 1024-65535
deny 0-65535 0.0.0.0/0 0-65535
CONF
    ip netns exec "$router" miniupnpd -d -f "$dir/miniupnpd.conf" -P "$dir/miniupnpd.pid" \
        > "$dir/miniupnpd.log" 2>&1 &
    # Ready once it listens for SOAP (UPnP) or NAT-PMP.
    for _ in $(seq 100); do
        if ip netns exec "$router" ss -ltnu 2>/dev/null | grep -q -e ':5000 ' -e ':5351 '; then
            break
        fi
        sleep 0.05
    done
fi
trap - ERR
