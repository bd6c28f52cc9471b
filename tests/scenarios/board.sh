# The main window's play field, as the player sees it: where a line is on
# the screen and whether it is drawn. Sourced after lib.sh.
#
# Dot (c, r) lies at (c * spacing, r * spacing) of the play field;
# horizontal line (c, r) joins dots (c, r) and (c + 1, r), vertical line
# (c, r) dots (c, r) and (c, r + 1).

# sc_find_field: the play field's top-left corner on the screen and the
# board's size and spacing (the Options dialog's table) into FIELD_X,
# FIELD_Y, GRID, SPACING.
sc_find_field() {
    local box
    box=$(sc_extents '^Tessary$' '/filler$' '^Play field$')
    [ -n "$box" ] || sc_fail "no play field in the main window"
    read -r FIELD_X FIELD_Y _ _ <<< "$box"
    GRID=${1:-6}
    case $GRID in 6) SPACING=46 ;; 8) SPACING=37 ;; 10) SPACING=30 ;; 12) SPACING=25 ;; esac
}

# sc_line_point KIND C R: the screen point in the middle of the line.
sc_line_point() {
    local kind=$1 c=$2 r=$3
    if [ "$kind" = h ]; then
        echo "$((FIELD_X + c * SPACING + SPACING / 2)) $((FIELD_Y + r * SPACING))"
    else
        echo "$((FIELD_X + c * SPACING)) $((FIELD_Y + r * SPACING + SPACING / 2))"
    fi
}

# sc_all_lines: "KIND C R" for every line of the board, in a fixed order.
sc_all_lines() {
    local c r
    for r in $(seq 1 "$GRID"); do for c in $(seq 1 $((GRID - 1))); do echo "h $c $r"; done; done
    for r in $(seq 1 $((GRID - 1))); do for c in $(seq 1 "$GRID"); do echo "v $c $r"; done; done
}

# sc_free_lines SHOT: the lines still white in the middle, in sc_all_lines'
# order (the field is white; drawn lines are black, the newest green).
sc_free_lines() {
    local shot=$1 lines points
    mapfile -t lines < <(sc_all_lines)
    points=()
    local line
    for line in "${lines[@]}"; do
        # shellcheck disable=SC2086
        points+=($(sc_line_point $line))
    done
    local i=0 colour
    while read -r colour; do
        [ "$colour" = "255 255 255" ] && echo "${lines[i]}"
        i=$((i + 1))
    done < <(sc_pixels "$shot" "${points[@]}")
}
