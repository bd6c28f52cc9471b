#!/usr/bin/env bash
# Brings translations/*.ts up to date with the texts in the sources, or
# (--check) fails when they are not: a text of the sources missing from a
# file, left untranslated ("unfinished"), or gone from the sources
# ("vanished", "obsolete"). English holds only the plural forms.
#
#   scripts/update-translations.sh [BUILD_DIR]           # update the files
#   scripts/update-translations.sh --check [BUILD_DIR]   # what CI runs
#
# BUILD_DIR (default: build) is a configured build: its
# translations/sources.lst names every file lupdate reads.
set -euo pipefail
check=0
if [ "${1:-}" = "--check" ]; then check=1; shift; fi
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="$(cd "${1:-$ROOT/build}" && pwd)"
LUPDATE="${LUPDATE:-/usr/lib/qt6/bin/lupdate}"
LRELEASE="${LRELEASE:-/usr/lib/qt6/bin/lrelease}"
sources="$BUILD/translations/sources.lst"
[ -f "$sources" ] || { echo "update-translations: $sources is missing: configure $BUILD first" >&2; exit 2; }

# lupdate FILES... with the options every run uses.
run_lupdate() {
  local target="$1"; shift
  local translations=() english=()
  for file in "$target"/tessary_*.ts; do
    case "$file" in
      */tessary_en.ts) english+=("$file") ;;
      *) translations+=("$file") ;;
    esac
  done
  "$LUPDATE" -silent -locations none -I "$ROOT/src" "$@" "@$sources" -ts "${translations[@]}"
  "$LUPDATE" -silent -locations none -pluralonly -I "$ROOT/src" "$@" "@$sources" -ts "${english[@]}"
}

if [ "$check" -eq 0 ]; then
  run_lupdate "$ROOT/translations" -no-obsolete
  exit 0
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$ROOT"/translations/tessary_*.ts "$work/"
run_lupdate "$work"

# Each message whose translation is unfinished, vanished or obsolete, as
# "file: kind: source text".
faults="$(for file in "$work"/tessary_*.ts; do
  awk -v name="$(basename "$file")" '
    /<source>/ { source = $0; sub(/.*<source>/, "", source); sub(/<\/source>.*/, "", source) }
    /<translation[^>]*type="(unfinished|vanished|obsolete)"/ {
      match($0, /type="[a-z]+"/); kind = substr($0, RSTART + 6, RLENGTH - 7)
      print name ": " kind ": " source
    }' "$file"
done)"
if [ -n "$faults" ]; then
  echo "Translations out of date with the sources (run scripts/update-translations.sh, then translate):" >&2
  echo "$faults" >&2
  exit 1
fi
# lrelease's own report on the files as committed.
for file in "$ROOT"/translations/tessary_*.ts; do
  report="$("$LRELEASE" "$file" -qm "$work/out.qm" 2>&1)"
  if grep -Eq '[1-9][0-9]* unfinished' <<<"$report"; then
    echo "$(basename "$file"): $report" >&2
    exit 1
  fi
done
echo "translations: every text translated in $(cd "$ROOT/translations" && echo tessary_*.ts)"
