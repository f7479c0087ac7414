#!/usr/bin/env bash
# Makes the pictures of docs/guide.md with the programs themselves, from the guide project's text
# (docs/guide/guide-project.json), so the guide never shows a stale screen.
# usage: scripts/make-guide-pictures.sh [BUILDER_CLI]   (default: build/cli/builder-cli)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cli=${1:-$top/build/cli/builder-cli}
pictures=$top/docs/guide
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export BREVIX_WORKDIR=$work/work
mkdir -p "$BREVIX_WORKDIR"

project=$work/Guide/Guide.KX3
"$cli" load "$pictures/guide-project.json" -o "$project" >/dev/null
"$cli" check "$project" --warnings-as-errors >/dev/null
"$cli" render "$project" --page 1 -o "$pictures/page1.png" >/dev/null
"$cli" render "$project" --page 1 --grid -o "$pictures/page1-grid.png" >/dev/null
"$cli" compile "$project" -o "$work/out" >/dev/null 2>&1
# The temperature register D100 at 23.5 and the heater lamp X0 on (X is the fourth bit device
# of link 1: bit area 3 - 2 = 1).
"$cli" simulate "$work/out/KX.bin" --set 0:100=235 --set-bit 1:0=1 --face \
    -o "$pictures/simulator.png" >/dev/null
"$cli" simulate "$work/out/KX.bin" --page 2 --face -o "$pictures/simulator-page2.png" >/dev/null
echo "pictures written to $pictures"
