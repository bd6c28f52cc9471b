#!/usr/bin/env bash
# The desktop metadata as written in the source tree: the metainfo passes
# appstreamcli's validation, names the desktop entry and lists the programs;
# every manual page formats without a single groff warning.
# Usage: test_metadata.sh SOURCE_DIR APP_ID
set -euo pipefail
SOURCE="$1"
APP_ID="$2"
fail() { echo "FAILED: $*"; exit 1; }
for tool in appstreamcli groff; do
  command -v "$tool" >/dev/null || fail "$tool is missing: run scripts/install-deps.sh"
done

metainfo="$SOURCE/assets/$APP_ID.metainfo.xml"
[ -f "$metainfo" ] || fail "no $metainfo"
[ -f "$SOURCE/assets/$APP_ID.desktop" ] || fail "no desktop entry named $APP_ID.desktop"
appstreamcli validate --no-net --pedantic "$metainfo" || fail "the metainfo does not validate"
grep -q "<id>$APP_ID</id>" "$metainfo" || fail "the metainfo's id is not $APP_ID"
# Every screenshot is a picture in the repository (scripts/screenshots.sh
# makes them), named by its path there.
images="$(sed -n 's|.*<image>\(.*\)</image>.*|\1|p' "$metainfo")"
[ -n "$images" ] || fail "the metainfo shows no screenshot"
while read -r image; do
  path="${image#*/raw/main/}"
  [ "$path" != "$image" ] || fail "the screenshot $image is not a path in the repository"
  [ -f "$SOURCE/$path" ] || fail "the screenshot $path is not in the source tree"
  file -b "$SOURCE/$path" | grep -q '^PNG image data' || fail "the screenshot $path is not a PNG"
done <<<"$images"
for program in tessary tessary-engine tessary-bot; do
  grep -q "<binary>$program</binary>" "$metainfo" || fail "the metainfo does not provide $program"
done

# Formatted from a man6 directory as installed, so that ".so man6/..." links
# resolve as man resolves them.
pages=("$SOURCE"/assets/man/*.6)
[ -f "${pages[0]}" ] || fail "no manual pages in assets/man"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
mkdir "$root/man6"
cp "${pages[@]}" "$root/man6/"
for page in "${pages[@]}"; do
  name="$(basename "$page")"
  warnings="$(cd "$root" && groff -man -ww -z -Tutf8 "man6/$name" 2>&1 >/dev/null)" || fail "groff failed on $name"
  [ -z "$warnings" ] || fail "groff warns on $name: $warnings"
done
grep -q '^\.TH TESSARY 6 ' "$SOURCE/assets/man/tessary.6" || fail "tessary.6 is not a section 6 page"
echo "metadata test passed"
