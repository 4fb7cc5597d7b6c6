#!/usr/bin/env bash
# Times `veltrane-render PANE FILE --all-sections DIR` on a generated script of 150 sections (ten
# lines each, in the style of bench/ScriptGenerator.h): the whole process, pinned to one core,
# from start to the last picture and the page written. Prints every run and the least.
#
#   bench/all-sections.sh [BUILD_DIR] [PANE] [RUNS] [SECTIONS]
set -euo pipefail
BUILD="${1:-build}"
PANE="${2:-classic}"
RUNS="${3:-5}"
SECTIONS="${4:-150}"
RENDER="$BUILD/tools/render/veltrane-render"
[ -x "$RENDER" ] || { echo "no $RENDER: build the target veltrane-render first" >&2; exit 2; }

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
for ((i = 0; i < SECTIONS; i++)); do
  next=$(((i + 1) % SECTIONS))
  printf '[@s%d]\r\n{\r\n#IF\r\nchecklevelex > %d\r\n#ACT\r\ngive 金创药 1\r\n' "$i" "$i"
  printf '#SAY\r\n<勇者>，欢迎来到第%d号驿站！<提示/AUTOCOLOR=133>\\\r\n' "$i"
  printf '『<下一站/@s%d>』  『<回城/@s0>』\\\r\n}\r\n' "$next"
done | iconv -f UTF-8 -t GBK >"$WORK/script.txt"

export QT_QPA_PLATFORM=offscreen
best=""
for ((run = 1; run <= RUNS; run++)); do
  rm -rf "$WORK/out"
  start=$(date +%s%N)
  taskset -c 0 "$RENDER" "$PANE" "$WORK/script.txt" --all-sections "$WORK/out"
  ms=$((($(date +%s%N) - start) / 1000000))
  echo "run $run: $ms ms"
  if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
done
pictures=$(find "$WORK/out" -name '*.png' | wc -l)
echo "$PANE, $SECTIONS sections ($pictures pictures and index.html): least $best ms"
