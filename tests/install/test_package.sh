#!/usr/bin/env bash
# Builds the Debian package from the build directory into a temporary one
# and checks that it carries the programs, the desktop entry, the metainfo
# and every manual page.
# Usage: test_package.sh BUILD_DIR SOURCE_DIR APP_ID
set -euo pipefail
BUILD="$1"
SOURCE="$2"
APP_ID="$3"
fail() { echo "FAILED: $*"; exit 1; }
command -v dpkg-deb >/dev/null || fail "dpkg-deb is missing: run scripts/install-deps.sh"

OUT="$(mktemp -d)"
trap 'rm -rf "$OUT"' EXIT
cpack --config "$BUILD/CPackConfig.cmake" -B "$OUT" -G DEB >"$OUT/cpack.log" 2>&1 ||
  { cat "$OUT/cpack.log"; fail "cpack failed"; }
deb="$(ls "$OUT"/*.deb)"
dpkg-deb -c "$deb" | awk '{print $NF}' > "$OUT/contents"
has() { grep -Eq "$1\$" "$OUT/contents" || fail "the package has no $1"; }
has "/bin/tessary"
has "/bin/tessary-play"
has "/bin/tessary-engine"
has "/share/applications/$APP_ID.desktop"
has "/share/metainfo/$APP_ID.metainfo.xml"
for page in "$SOURCE"/assets/man/*.6; do
  has "/share/man/man6/$(basename "$page")"
done
echo "package test passed"
