#!/usr/bin/env bash
# Writes every tests/scenarios/NAME.expected anew from NAME.replay, played by the current code
# (building dugout-replay first), after a change that is meant to change what a screen shows.
# Read `git diff tests/scenarios` before committing what it wrote.
#
#   scripts/record-scenarios.sh [NAME...]    (every script when no NAME is given)
#
# A script that fails to play is named with its errors and nothing is written.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/CMakeCache.txt ] || cmake --preset default >/dev/null
cmake --build build --parallel "$(nproc)" --target dugout-replay >/dev/null

if [ $# -gt 0 ]; then
  names=("$@")
else
  names=()
  for script in tests/scenarios/*.replay; do names+=("$(basename "$script" .replay)"); done
fi

recorded=$(mktemp -d)
trap 'rm -rf "$recorded"' EXIT
failed=0
for name in "${names[@]}"; do
  script=tests/scenarios/$name.replay
  if [ ! -f "$script" ]; then
    echo "record-scenarios: no $script" >&2
    failed=1
  elif ! build/bin/dugout-replay <"$script" >"$recorded/$name.expected" 2>"$recorded/errors"; then
    echo "record-scenarios: $script failed:" >&2
    sed 's/^/  /' "$recorded/errors" >&2
    failed=1
  fi
done
if [ "$failed" -ne 0 ]; then
  echo "record-scenarios: nothing written" >&2
  exit 1
fi
for name in "${names[@]}"; do cp "$recorded/$name.expected" "tests/scenarios/$name.expected"; done
echo "record-scenarios: wrote ${#names[@]} .expected files"
