#!/usr/bin/env bash
# scripts/check-layers.sh on small trees: each case adds one file to a tree
# of a few headers and says whether the check must pass, and if not, what
# its message must name.
# Usage: test_check_layers.sh SOURCE_DIR
set -uo pipefail
CHECK="$1/scripts/check-layers.sh"
fail() { echo "FAILED: $*"; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# case: FILE, its text, then "pass" or the text the refusal must hold.
cases=(
  'src/ai/ok.h|#include "engine/board.h"|pass'
  'src/game/ok.cpp|#include "ui/frmmain.h"|pass'
  'src/ui/ok.cpp|#include "game/app.h"|pass'
  'bench/ok.cpp|#include "players/rule_bot.h"|pass'
  'tests/ai/ok.cpp|#include "referee/position_text.h"|pass'
  'src/ai/ok.cpp|#include "ok.h"|pass'
  'src/engine/up.h|#include "game/app.h"|src/engine may not include src/game'
  'src/records/up.cpp|#include "net/connection.h"|src/records may not include src/net'
  'src/net/up.cpp|#include "ui/frmmain.h"|src/net may not include src/ui'
  'src/ai/up.h|#include "tools/referee/position_text.h"|src/ai may not include tools/referee'
  'src/game/up.cpp|#include "support/fixture.h"|src/game may not include tests'
  'src/ui/up.cpp|#include "players/rule_bot.h"|src/ui may not include players'
  'players/up.h|#include "bench/qtbenchmain.h"|players may not include bench'
  'tools/referee/up.h|#include "bench/qtbenchmain.h"|tools/referee may not include bench'
  'tests/ai/up.cpp|#include "bench/qtbenchmain.h"|tests may not include bench'
  'src/ai/far.cpp|#include "frmmain.h"|"frmmain.h" is not in the tree'
  'src/text/qt.cpp|#include <QString>|the pure core includes no Qt header'
  'src/net/portmap_text.cpp|#include <QHostAddress>|the pure core includes no Qt header'
  'src/new/what.h|#include "engine/board.h"|src/new has no entry in the layer rule'
)

for entry in "${cases[@]}"; do
  IFS='|' read -r file text expected <<<"$entry"
  rm -rf "$work/tree"
  mkdir -p "$work/tree"
  for header in src/engine/board.h src/game/app.h src/ui/frmmain.h src/net/connection.h \
                src/ai/ok.h players/rule_bot.h tools/referee/position_text.h \
                tests/support/fixture.h bench/qtbenchmain.h; do
    mkdir -p "$work/tree/$(dirname "$header")"
    : > "$work/tree/$header"
  done
  mkdir -p "$work/tree/$(dirname "$file")"
  printf '%s\n' "$text" > "$work/tree/$file"
  out="$(bash "$CHECK" "$work/tree" 2>&1)"
  status=$?
  if [ "$expected" = pass ]; then
    [ "$status" -eq 0 ] || fail "$file with $text was refused: $out"
  else
    [ "$status" -ne 0 ] || fail "$file with $text passed"
    grep -qF -- "$expected" <<<"$out" || fail "$file with $text: the refusal does not say \"$expected\": $out"
  fi
done

# The tree as it is keeps the rule.
bash "$CHECK" || fail "this checkout breaks the layer rule"
echo "layer check test passed"
