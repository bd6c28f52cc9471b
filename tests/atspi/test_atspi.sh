#!/usr/bin/env bash
# A whole game against the computer played the way a screen reader plays
# it: the real program under Xvfb with a D-Bus session and the AT-SPI
# registry, driven from outside through the accessible tree only
# (play_through_atspi.py).
set -euo pipefail
BUILD="$(cd "${1:?build directory}" && pwd)"
HERE="$(cd "$(dirname "$0")" && pwd)"
PY=/usr/bin/python3   # pyatspi is Debian's, not another Python's
missing=()
command -v xvfb-run >/dev/null || missing+=(xvfb)
command -v dbus-run-session >/dev/null || missing+=(dbus)
command -v openbox >/dev/null || missing+=(openbox)
[ -x /usr/libexec/at-spi-bus-launcher ] || missing+=(at-spi2-core)
"$PY" -c 'import pyatspi' 2>/dev/null || missing+=(python3-pyatspi)
if [ "${#missing[@]}" -gt 0 ]; then
  echo "SKIPPED: the AT-SPI game needs ${missing[*]} (scripts/install-deps.sh installs them)"
  exit 0
fi
OUT="$BUILD/atspi"
rm -rf "$OUT"; mkdir -p "$OUT/play" "$OUT/config" "$OUT/data"
mkdir -m 700 -p "$OUT/xdg"
export XDG_RUNTIME_DIR="$OUT/xdg" XDG_CONFIG_HOME="$OUT/config" XDG_DATA_HOME="$OUT/data"
# No sound server: the cues return at once.
export PULSE_SERVER="unix:$OUT/no-pulse"
export TESSARY="$BUILD/src/tessary" OUT HERE PY
xvfb-run -a -s "-screen 0 800x600x24" dbus-run-session -- bash -c '
  set -euo pipefail
  /usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 &
  bus=$!
  # Asking for the bus address before the launcher owns its name would
  # start a second launcher.
  for i in $(seq 1 100); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
      string:org.a11y.Bus 2>/dev/null | grep -q "boolean true" && break
    sleep 0.05
  done
  # A window manager, so the main window becomes active and its play
  # field takes the keyboard focus, as on a desktop.
  openbox > "$OUT/openbox.log" 2>&1 &
  wm=$!
  cd "$OUT/play"
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$TESSARY" > "$OUT/tessary.log" 2>&1 &
  pid=$!
  status=0
  "$PY" "$HERE/play_through_atspi.py" || status=$?
  kill $pid 2>/dev/null || true
  wait $pid 2>/dev/null || true
  kill $bus $wm 2>/dev/null || true
  exit $status
'
