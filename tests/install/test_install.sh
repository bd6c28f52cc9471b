#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop
# needs: a desktop entry that validates and starts an installed program, the
# metainfo under the entry's name, the manual pages, its icons, the help
# file, the cue files; and that the launcher runs the game
# in the player's own directory with copies of the cues.
# Usage: test_install.sh BUILD_DIR BINDIR DATADIR MANDIR APP_ID (the
# directories relative to the prefix).
set -euo pipefail
BUILD="$1"
BINDIR="$2"
DATADIR="$3"
MANDIR="$4"
APP_ID="$5"

if ! command -v desktop-file-validate >/dev/null; then
  echo "SKIPPED: desktop-file-validate is not installed (scripts/install-deps.sh brings it)"
  exit 77
fi

PREFIX="$(mktemp -d)"
trap 'rm -rf "$PREFIX"' EXIT
fail() { echo "FAILED: $*"; exit 1; }

cmake --install "$BUILD" --prefix "$PREFIX" >/dev/null
BIN="$PREFIX/$BINDIR"
SHARE="$PREFIX/$DATADIR"

# The desktop entry.
entry="$SHARE/applications/$APP_ID.desktop"
[ -f "$entry" ] || fail "no desktop entry at $entry"
desktop-file-validate "$entry" || fail "the desktop entry does not validate"
value() { sed -n "s/^$1=//p" "$entry" | head -n 1; }
exec_line="$(value Exec)"
program="${exec_line%% *}"
[ -n "$program" ] || fail "the desktop entry has no Exec"
case "$program" in
  /*) [ -x "$program" ] || fail "Exec names $program, which is not installed" ;;
  *) [ -x "$BIN/$program" ] || fail "Exec names $program, which is not installed in $BINDIR" ;;
esac
tryexec="$(value TryExec)"
[ -z "$tryexec" ] || [ -x "$BIN/$tryexec" ] || fail "TryExec names $tryexec, which is not installed"
[ -x "$BIN/tessary" ] || fail "the program itself is not installed"

# The software centre's description of it, under the entry's name.
metainfo="$SHARE/metainfo/$APP_ID.metainfo.xml"
[ -f "$metainfo" ] || fail "no metainfo at $metainfo"
grep -q "<id>$APP_ID</id>" "$metainfo" || fail "the metainfo's id is not $APP_ID"
grep -q "<launchable type=\"desktop-id\">$APP_ID.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $APP_ID.desktop"

# The manual pages, one for each page in the source tree.
for page in "$(dirname "$0")"/../../assets/man/*.6; do
  [ -f "$PREFIX/$MANDIR/man6/$(basename "$page")" ] || fail "manual page $(basename "$page") is not installed"
done
[ -f "$PREFIX/$MANDIR/man6/tessary.6" ] || fail "no tessary(6)"

# Its icon, in the hicolor theme, at the size each folder says.
icon="$(value Icon)"
[ -f "$SHARE/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon $icon.svg"
for size in 16 32 48 64 128 256; do
  png="$SHARE/icons/hicolor/${size}x${size}/apps/$icon.png"
  [ -f "$png" ] || fail "no ${size}x${size} icon"
  file -b "$png" | grep -q "PNG image data, $size x $size," || fail "$png is not a $size x $size PNG"
done

# The help, where the program looks for it, with its pictures.
help="$SHARE/tessary/help/tessary.html"
[ -f "$help" ] || fail "no help file"
for picture in $(sed -n 's/.*src="\([^"]*\)".*/\1/p' "$help"); do
  [ -f "$SHARE/tessary/help/$picture" ] || fail "the help's picture $picture is not installed"
done

# The cue files made by the build, and nothing else from its play directory.
sounds="$SHARE/tessary/sounds"
[ -d "$sounds" ] || fail "no sounds directory"
for cue in "$BUILD"/play/*.wav; do
  [ -f "$cue" ] || continue
  [ -f "$sounds/$(basename "$cue")" ] || fail "cue $(basename "$cue") is not installed"
done
[ -z "$(find "$sounds" -type f ! -name '*.wav')" ] || fail "files other than cues in $sounds"

# The engine program, beside the game, answering its protocol.
[ -x "$BIN/tessary-engine" ] || fail "the engine program is not installed"
[ "$(printf 'new 3\nplay h 1 1\nscore\n' | "$BIN/tessary-engine")" = "$(printf '=\n= 0\n= 0 0 2')" ] ||
  fail "the installed engine does not answer its protocol"

# The launcher, with a stand-in for the game that notes where it runs.
cat > "$BIN/tessary" <<'EOF'
#!/bin/sh
{ pwd; printf '%s\n' "$@"; } > "$TESSARY_TEST_NOTE"
EOF
chmod +x "$BIN/tessary"
printf 'one' > "$sounds/test-one.wav"
printf 'two' > "$sounds/test-two.wav"
note="$PREFIX/note"
launch() { env TESSARY_TEST_NOTE="$note" "$@"; }

home="$PREFIX/home"
mkdir -p "$home"
launch HOME="$home" XDG_DATA_HOME= "$BIN/$program" --first "two words" || fail "the launcher failed"
dir="$home/.local/share/tessary"
[ "$(head -n 1 "$note")" = "$dir" ] || fail "the game ran in $(head -n 1 "$note"), not in $dir"
[ "$(sed -n 2p "$note")" = "--first" ] && [ "$(sed -n 3p "$note")" = "two words" ] ||
  fail "the launcher did not pass its arguments on unchanged"
[ "$(cat "$dir/test-one.wav")" = one ] && [ "$(cat "$dir/test-two.wav")" = two ] ||
  fail "the cues were not copied to $dir"

# A cue the player replaced stays; one deleted comes back.
printf 'mine' > "$dir/test-one.wav"
rm "$dir/test-two.wav"
launch HOME="$home" "$BIN/$program" || fail "the launcher failed a second time"
[ "$(cat "$dir/test-one.wav")" = mine ] || fail "the player's own cue was overwritten"
[ -f "$dir/test-two.wav" ] || fail "a missing cue was not copied again"

# XDG_DATA_HOME when it is absolute; a relative one is ignored.
launch HOME="$home" XDG_DATA_HOME="$PREFIX/data" "$BIN/$program" || fail "the launcher failed with XDG_DATA_HOME"
[ "$(head -n 1 "$note")" = "$PREFIX/data/tessary" ] || fail "XDG_DATA_HOME was not used"
(cd "$PREFIX" && launch HOME="$home" XDG_DATA_HOME=relative "$BIN/$program") || fail "the launcher failed"
[ "$(head -n 1 "$note")" = "$dir" ] || fail "a relative XDG_DATA_HOME was used"

# Started through a link elsewhere, it still finds the game and its cues.
mkdir -p "$PREFIX/links"
ln -s "$BIN/$program" "$PREFIX/links/$program"
launch HOME="$PREFIX/home2" "$PREFIX/links/$program" || fail "the launcher failed through a link"
[ -f "$PREFIX/home2/.local/share/tessary/test-one.wav" ] || fail "no cues when started through a link"

# A game file named relative to where the launcher starts is passed on as
# an absolute path, since the game runs in its own directory.
mkdir -p "$PREFIX/games"
printf 'tessary-game 1\nsize 6\n' > "$PREFIX/games/g.tessary"
(cd "$PREFIX/games" && launch HOME="$home" "$BIN/$program" g.tessary) || fail "the launcher failed with a file"
[ "$(sed -n 2p "$note")" = "$PREFIX/games/g.tessary" ] || fail "a relative game file was not made absolute"

# Game files: the desktop entry opens their type, which the installed
# shared-mime-info package file defines by extension and by first line.
grep -q '^MimeType=.*application/x-tessary-game;' "$entry" || fail "the desktop entry does not open game files"
grep -q '^Exec=.*%[fF]' "$entry" || fail "the desktop entry's Exec takes no file"
mime="$SHARE/mime/packages/$APP_ID.xml"
[ -f "$mime" ] || fail "no shared-mime-info file at $mime"
if command -v update-mime-database >/dev/null; then
  update-mime-database "$SHARE/mime" >/dev/null 2>&1 || fail "update-mime-database refuses $mime"
  grep -q '^application/x-tessary-game:\*\.tessary$' "$SHARE/mime/globs" || fail "*.tessary is not a game file"
  grep -q 'application/x-tessary-game' "$SHARE/mime/magic" || fail "the first line does not mark a game file"
else
  echo "NOTE: update-mime-database is not installed (scripts/install-deps.sh brings it); the type was not compiled"
fi

echo "install test passed"
