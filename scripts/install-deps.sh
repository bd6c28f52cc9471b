#!/usr/bin/env bash
# The one place that knows which Debian packages Tessary needs to build,
# run, test, benchmark and package. Idempotent: when everything is present
# it only checks and returns in well under a second.
set -euo pipefail

PACKAGES=(
  # build
  build-essential cmake pkg-config ccache
  qt6-base-dev qt6-base-dev-tools
  libpulse-dev libsndfile1-dev
  # opening the hosted port on the home router (UPnP IGD, NAT-PMP)
  libminiupnpc-dev libnatpmp-dev
  # online play through an XMPP server (TLS, SCRAM), and the keyring
  libstrophe-dev qtkeychain-qt6-dev
  # tests and benchmarks (python3: the translated help's check)
  libbenchmark-dev clang libclang-rt-14-dev python3
  # the router tests: a real UPnP/NAT-PMP daemon in network namespaces
  miniupnpd-nftables miniupnpc nftables iproute2
  # the online tests: XMPP servers in network namespaces, certificates made
  # by the test, and name lookups for federation from a hosts file
  prosody lua-unbound openssl
  # the same tests and the load benchmark on ejabberd, and its cluster
  # (util-linux's setpriv runs each node as the package's user)
  ejabberd util-linux
  # the online tests' name server: SRV records for the servers
  dnsmasq-base
  # fonts so text renders on a bare machine
  fonts-dejavu-core fonts-liberation2
  # seeing and driving a real window
  xvfb xauth xdotool imagemagick x11-utils
  # the real-window scenarios and the screen-reader test: a window manager,
  # and the accessibility bus through which they read the texts on show
  openbox dbus at-spi2-core python3-pyatspi
  # packaging and desktop integration: validating the desktop entry and the
  # metainfo, checking the manual pages
  desktop-file-utils dpkg-dev file appstream man-db groff-base
  # the game files' type: checking the shared-mime-info package file
  shared-mime-info
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ "${#missing[@]}" -eq 0 ]; then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
# ejabberd's package starts a system-wide server when it is installed; the
# tests run nodes of their own in network namespaces, and a system node
# would hold ports and an Erlang name for nothing. So nothing is started
# during the install (policy-rc.d 101: "not allowed", which the package
# takes calmly) and the service is disabled afterwards.
policy=/usr/sbin/policy-rc.d
made_policy=""
if [[ " ${missing[*]} " == *" ejabberd "* ]] && [ ! -e "$policy" ]; then
  printf '#!/bin/sh\n# Left by install-deps.sh while it installs; removed when it ends.\nexit 101\n' | $SUDO tee "$policy" >/dev/null
  $SUDO chmod 755 "$policy"
  made_policy=1
  trap '$SUDO rm -f "$policy"' EXIT
fi
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
if [[ " ${missing[*]} " == *" ejabberd "* ]]; then
  if command -v systemctl >/dev/null; then $SUDO systemctl disable --now ejabberd >/dev/null 2>&1 || true; fi
  $SUDO update-rc.d ejabberd disable >/dev/null 2>&1 || true
fi
if [ -n "$made_policy" ]; then $SUDO rm -f "$policy"; trap - EXIT; fi
