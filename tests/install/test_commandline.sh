#!/usr/bin/env bash
# What `tessary --version` and `tessary --help` print, with no display at
# all (a packager's or a terminal's question), and an unknown option refused.
# Usage: test_commandline.sh TESSARY VERSION
set -uo pipefail
TESSARY="$1"
VERSION="$2"
fail() { echo "FAILED: $*"; exit 1; }
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

for option in --version -v; do
  out="$("$TESSARY" "$option" 2>&1)" || fail "$option ended with an error: $out"
  [ "$out" = "Tessary $VERSION" ] || fail "$option printed \"$out\", not \"Tessary $VERSION\""
done

for option in --help -h; do
  out="$("$TESSARY" "$option" 2>&1)" || fail "$option ended with an error: $out"
  for expected in "Usage: " "[FILE]" "Dots and boxes for one computer or two." \
                  "--version" "--help" "A game file to open in the review window."; do
    grep -qF -- "$expected" <<<"$out" || fail "$option does not say \"$expected\": $out"
  done
done

# An unknown option is refused with a message before any window opens.
out="$(QT_QPA_PLATFORM=offscreen timeout 20 "$TESSARY" --no-such-option 2>&1)"
status=$?
[ "$status" -ne 0 ] && [ "$status" -ne 124 ] || fail "an unknown option was not refused (status $status)"
grep -qF -- "no-such-option" <<<"$out" || fail "the refusal does not name the option: $out"
echo "command line test passed"
