#!/usr/bin/env bash
# The FLIC player's frame rate beside ffmpeg's FLIC decoder on the same
# files, in the same run: a 320 by 200 FLI of 3000 BRUN and LC frames and
# one of 100 written by flic_bench, so that ffmpeg's start-up drops out of
# the difference of the two.
# Usage: bench/flic_peer.sh [build directory]   (needs -DKELVORA_BENCH=ON
# and Debian's ffmpeg, which is not a dependency of the project)
set -euo pipefail
build=${1:-build}
bench=$build/bench/flic_bench
[ -x "$bench" ] || { echo "no $bench: configure with -DKELVORA_BENCH=ON" >&2; exit 2; }
command -v ffmpeg >/dev/null || { echo "ffmpeg is not installed" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$bench" --make "$work/LONG.FLI" 3000 >/dev/null
"$bench" --make "$work/SHORT.FLI" 100 >/dev/null

# The least wall time of five ffmpeg runs on a file.
ffmpeg_seconds() {
  for _ in 1 2 3 4 5; do
    ffmpeg -hide_banner -nostdin -threads 1 -benchmark -i "$1" -f null - 2>&1 | tr '\r' '\n' |
      sed -n 's/.*rtime=\([0-9.]*\)s.*/\1/p'
  done | sort -g | head -1
}
long=$(ffmpeg_seconds "$work/LONG.FLI")
short=$(ffmpeg_seconds "$work/SHORT.FLI")
peer=$(awk -v l="$long" -v s="$short" 'BEGIN { printf "%.0f", 2900 / (l - s) }')
echo "ffmpeg: 3000 frames in $long s, 100 in $short s: $peer frames a second"
ours=$("$bench" "$work/LONG.FLI" 20 | sed -n 's/.*: \([0-9]*\) frames a second.*/\1/p')
echo "flic_bench: $ours frames a second"
awk -v o="$ours" -v p="$peer" 'BEGIN {
  met = o >= 1.5 * p
  printf "ratio %.1f; goal at least 1.5: %s\n", o / p, (met ? "met" : "missed"); exit !met
}'
