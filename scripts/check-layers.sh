#!/usr/bin/env bash
# Fails on an #include that reaches up a layer (HACKING.md, "Layers").
#
# Every `#include "..."` in src/, players/, tools/, bench/, tests/ and fuzz/
# is resolved the way the build resolves it (the including file's own
# folder for a bare name, else src/, tests/, tools/ or the top), and the
# folder it lands in must be one the including folder may use. The pure
# core (engine, text, ai, records and the net texts) also includes no Qt
# header. Run from anywhere; prints every fault and exits 1 if there is one.
#
#   scripts/check-layers.sh [TREE]     # default: this checkout
set -euo pipefail
ROOT="$(cd "${1:-$(dirname "$0")/..}" && pwd)"
cd "$ROOT"

# What each folder may include, besides itself.
core="src/engine src/text src/ai src/records"
declare -A allowed=(
  [src/engine]=""
  [src/text]=""
  [src/ai]="src/engine src/text"
  [src/records]="src/engine src/text"
  [src/net]="src/engine src/text src/records"
  [src/cli]="$core src/net"
  # A form in ui/ and its procedures' file in game/ may include each other.
  [src/game]="$core src/net src/ui"
  [src/ui]="$core src/net src/game"
  [players]="$core"
  [tools/referee]="$core players"
  [tools/puzzles]="$core players"
  [tools/makecues]=""
  [bench]="$core src/net src/cli src/game src/ui players tools/referee tests"
  [tests]="$core src/net src/cli src/game src/ui players tools/referee"
  [fuzz]="$core src/net src/cli src/game src/ui tests"
)

# The layer a folder belongs to: src/<name>, tools/<name>, or the top folder.
layer_of() {
  case "$1" in
    src/*|tools/*) echo "$1" | cut -d/ -f1-2 ;;
    *) echo "$1" | cut -d/ -f1 ;;
  esac
}

faults=0
fault() {
  echo "check-layers: $1" >&2
  faults=$((faults + 1))
}

while IFS= read -r file; do
  dir="$(dirname "$file")"
  from="$(layer_of "$dir")"
  if [ -z "${allowed[$from]+set}" ]; then
    fault "$file: the folder $from has no entry in the layer rule (scripts/check-layers.sh)"
    continue
  fi
  while IFS=: read -r number name; do
    # moc's output for a test's own Q_OBJECT classes, made in the build.
    [[ "$name" == *.moc ]] && continue
    target=""
    if [[ "$name" != */* ]]; then
      # A bare name is the including folder's own header.
      [ -f "$dir/$name" ] && target="$dir/$name"
    else
      for base in src tests tools .; do
        if [ -f "$base/$name" ]; then
          target="${base#./}/$name"
          target="${target#./}"
          break
        fi
      done
    fi
    if [ -z "$target" ]; then
      fault "$file:$number: \"$name\" is not in the tree (a header from another folder is included by its path)"
      continue
    fi
    to="$(layer_of "$(dirname "$target")")"
    [ "$to" = "$from" ] && continue
    ok=0
    for layer in ${allowed[$from]}; do
      [ "$layer" = "$to" ] && ok=1
    done
    [ "$ok" -eq 1 ] || fault "$file:$number: $from may not include $to (\"$name\")"
  done < <(grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" \
             | sed -E 's/^([0-9]+):.*include[[:space:]]*"([^"]*)".*/\1:\2/')
  case "$from" in
    src/engine|src/text|src/ai|src/records) qt=1 ;;
    src/net) [[ "$file" == *_text.* ]] && qt=1 || qt=0 ;;
    *) qt=0 ;;
  esac
  if [ "$qt" -eq 1 ] && grep -qE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' "$file"; then
    fault "$file: the pure core includes no Qt header"
  fi
done < <(for top in src players tools bench tests fuzz; do
           [ -d "$top" ] && find "$top" -type f \( -name '*.cpp' -o -name '*.h' \)
         done | sort)

if [ "$faults" -gt 0 ]; then
  echo "check-layers: $faults include(s) break the layer rule (HACKING.md, \"Layers\")" >&2
  exit 1
fi
echo "check-layers: every include keeps to its layer"
