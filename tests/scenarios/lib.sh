# The scenarios' shell library: a real X server (Xvfb) with a window
# manager (openbox, so titles and frames are real), a session bus with the
# accessibility bus (texts are read as a screen reader reads them), the
# program in its own XDG directories, and the few verbs a player uses:
# wait for a window, press keys, type, click, look.
#
# A scenario sources this file, calls sc_begin NAME BUILD_DIR, then plays.
# Every step's screenshot goes to BUILD_DIR/scenarios/NAME/NN-step.png; a
# failure takes one more (NN-failed.png) and names it.

SC_LIB="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
SC_STEP=0
SC_PIDS=()

sc_log() { echo "[$SC_NAME] $*"; }

# sc_shot STEP: the whole screen, numbered in the order taken; its path in
# SC_SHOT (not printed: a command substitution would lose the count).
sc_shot() {
    SC_STEP=$((SC_STEP + 1))
    SC_SHOT="$OUT/$(printf '%02d' "$SC_STEP")-$1.png"
    import -window root "$SC_SHOT" 2>/dev/null || true
}

sc_fail() {
    sc_shot failed
    echo "FAILED [$SC_NAME]: $* (screenshot: $SC_SHOT)" >&2
    sc_ui > "$OUT/failed-ui.txt" 2>/dev/null || true
    exit 1
}

# sc_flaw WHAT: a check failed, but the player can go on: say so, keep a
# screenshot, and fail the scenario at sc_end.
SC_FLAWS=0
sc_flaw() {
    sc_shot flaw
    echo "FAILED [$SC_NAME]: $* (screenshot: $SC_SHOT)" >&2
    SC_FLAWS=$((SC_FLAWS + 1))
}

# sc_end: the scenario's verdict.
sc_end() {
    if [ "$SC_FLAWS" -gt 0 ]; then
        echo "FAILED [$SC_NAME]: $SC_FLAWS check(s) failed; screenshots in $OUT" >&2
        exit 1
    fi
    sc_log "passed; screenshots in $OUT"
}

sc_cleanup() {
    local i
    for ((i = ${#SC_PIDS[@]} - 1; i >= 0; i--)); do
        kill "${SC_PIDS[i]}" 2>/dev/null || true
    done
    for ((i = ${#SC_PIDS[@]} - 1; i >= 0; i--)); do
        wait "${SC_PIDS[i]}" 2>/dev/null || true
    done
    if [ -n "${SC_BUS_PID:-}" ]; then kill "$SC_BUS_PID" 2>/dev/null || true; fi
}

# sc_begin NAME BUILD_DIR: a fresh output directory, X server, window
# manager, session and accessibility buses.
sc_begin() {
    SC_NAME=$1
    BUILD="$(cd "$2" && pwd)"
    OUT="$BUILD/scenarios/$SC_NAME"
    rm -rf "$OUT"
    mkdir -p "$OUT/play" "$OUT/config" "$OUT/data" "$OUT/home"
    mkdir -m 700 "$OUT/runtime"
    cp "$BUILD"/play/*.wav "$OUT/play/" 2>/dev/null || true
    export HOME="$OUT/home" XDG_CONFIG_HOME="$OUT/config" XDG_DATA_HOME="$OUT/data" XDG_RUNTIME_DIR="$OUT/runtime"
    export LC_ALL=C.UTF-8
    # No sound server: a cue returns at once.
    export PULSE_SERVER="unix:$OUT/runtime/no-pulse"
    trap sc_cleanup EXIT
    for tool in Xvfb openbox xdotool xprop import convert compare dbus-daemon dbus-send /usr/libexec/at-spi-bus-launcher; do
        command -v "$tool" >/dev/null || sc_missing "$tool"
    done
    /usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null || sc_missing python3-pyatspi

    Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp 5> "$OUT/display" > "$OUT/xvfb.log" 2>&1 &
    SC_PIDS+=($!)
    local n
    for n in $(seq 100); do [ -s "$OUT/display" ] && break; sleep 0.05; done
    [ -s "$OUT/display" ] || { echo "FAILED [$SC_NAME]: Xvfb did not start" >&2; exit 1; }
    export DISPLAY=":$(head -1 "$OUT/display")"
    openbox --sm-disable > "$OUT/openbox.log" 2>&1 &
    SC_PIDS+=($!)

    dbus-daemon --session --fork --print-address=5 --print-pid=6 5> "$OUT/bus-address" 6> "$OUT/bus-pid"
    SC_BUS_PID=$(head -1 "$OUT/bus-pid")
    export DBUS_SESSION_BUS_ADDRESS
    DBUS_SESSION_BUS_ADDRESS=$(head -1 "$OUT/bus-address")
    /usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 > "$OUT/atspi.log" 2>&1 &
    SC_PIDS+=($!)
    # Asking for the bus's address before it has an owner starts a second one.
    for n in $(seq 100); do
        dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
            string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true' && break
        sleep 0.05
    done
    for n in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.05
    done
    sc_log "display $DISPLAY, screenshots in $OUT"
}

sc_missing() {
    echo "SKIPPED [$SC_NAME]: $1 is missing (scripts/install-deps.sh installs it)" >&2
    exit 77
}

# sc_start_program [ARGS...]: the game, in its working directory, readable
# by assistive technology; its pid in SC_PROGRAM.
sc_start_program() {
    (cd "$OUT/play" && exec env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$BUILD/src/tessary" "$@") \
        >> "$OUT/tessary.log" 2>&1 &
    SC_PROGRAM=$!
    SC_PIDS+=("$SC_PROGRAM")
}

# sc_window TITLE_REGEX: the visible window so titled, or nothing.
sc_window() {
    xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true
}

# sc_wait_window TITLE_REGEX [SECONDS]: waits for the window, prints its id.
sc_wait_window() {
    local limit=$((${2:-10} * 10)) id="" n
    for n in $(seq "$limit"); do
        id=$(sc_window "$1")
        if [ -n "$id" ]; then echo "$id"; return 0; fi
        sleep 0.1
    done
    sc_fail "no window titled \"$1\" within ${2:-10} s"
}

# sc_wait_gone TITLE_REGEX [SECONDS]
sc_wait_gone() {
    local limit=$((${2:-10} * 10)) n
    for n in $(seq "$limit"); do
        [ -z "$(sc_window "$1")" ] && return 0
        sleep 0.1
    done
    sc_fail "the window \"$1\" is still open after ${2:-10} s"
}

# sc_title WINDOW_ID: the title as the window manager shows it.
sc_title() { xdotool getwindowname "$1" 2>/dev/null || true; }

# sc_key WINDOW_ID KEY...: Qt takes keys only in the focused window, so focus
# first (not activate: that would close an open menu).
sc_key() {
    local w=$1
    shift
    xdotool windowfocus --sync "$w" key --delay 60 "$@"
}

# sc_raise WINDOW_ID: on top and active, before clicks meant for it.
sc_raise() { xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowraise "$1"; sleep 0.2; }

# sc_type WINDOW_ID TEXT
sc_type() {
    xdotool windowfocus --sync "$1" type --delay 30 "$2"
}

# sc_click X Y: a left click at a point of the screen, then the pointer
# out of the way so no hover preview stands in the next screenshot.
sc_click() {
    xdotool mousemove --sync "$1" "$2" click 1
    sleep 0.05
    xdotool mousemove 1020 760
}

# sc_ui: what a screen reader sees now (see ui_tree.py for the format).
sc_ui() { /usr/bin/python3 "$SC_LIB/ui_tree.py" Tessary; }

# (The awk reads to the end: an early exit would break the pipe under
# pipefail.)
# sc_text WINDOW_REGEX ROLE_PATH_REGEX [NAME_REGEX]: the name (a label's
# text) of the first object on show that matches.
sc_text() {
    sc_ui | awk -F'\t' -v w="$1" -v p="$2" -v n="${3:-}" \
        '!done && $1 ~ w && $2 ~ p && (n == "" || $3 ~ n) { print $3; done = 1 }'
}

# sc_extents WINDOW_REGEX ROLE_PATH_REGEX [NAME_REGEX]: "X Y W H" on screen.
sc_extents() {
    sc_ui | awk -F'\t' -v w="$1" -v p="$2" -v n="${3:-}" \
        '!done && $1 ~ w && $2 ~ p && (n == "" || $3 ~ n) { print $4; done = 1 }'
}

# sc_wait_text WINDOW_REGEX ROLE_PATH_REGEX NAME_REGEX SECONDS: waits until
# such an object is on show; prints its text.
sc_wait_text() {
    local limit=$(($4 * 4)) n text
    for n in $(seq "$limit"); do
        text=$(sc_text "$1" "$2" "$3")
        if [ -n "$text" ]; then echo "$text"; return 0; fi
        sleep 0.25
    done
    sc_fail "no text matching \"$3\" in \"$1\" within $4 s"
}

# The main window's status line: the first label of its status bar.
sc_status() { sc_text '^Tessary$' '/status_bar/label$'; }

# sc_pixels SHOT X Y [X Y...]: "R G B" per point.
sc_pixels() { /usr/bin/python3 "$SC_LIB/pixels.py" "$@"; }

# sc_same_area SHOT1 SHOT2 "X Y W H": true if the two screenshots agree
# there, pixel for pixel.
sc_same_area() {
    local x y w h differ
    read -r x y w h <<< "$3"
    differ=$(compare -metric AE -extract "${w}x${h}+${x}+${y}" "$1" "$2" null: 2>&1 || true)
    [ "$differ" = 0 ]
}

# sc_quit: Ctrl+X in the main window; the program must end.
sc_quit() {
    local w n
    w=$(sc_wait_window '^Tessary$')
    sc_key "$w" ctrl+x
    for n in $(seq 50); do kill -0 "$SC_PROGRAM" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$SC_PROGRAM" 2>/dev/null && sc_fail "Ctrl+X did not end the program"
    wait "$SC_PROGRAM" 2>/dev/null || true
}

# sc_box_text TITLE_REGEX: the message of the box so titled (its label).
sc_box_text() { sc_text "$1" '/label$'; }

# sc_answer_box TITLE_REGEX: the box's default button, by the keyboard.
sc_answer_box() {
    local box
    box=$(sc_wait_window "$1")
    sc_key "$box" Return
    sc_wait_gone "$1"
}
