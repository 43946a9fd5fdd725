#!/usr/bin/env bash
# Measures the processor time a program uses while it only waits on the
# clock, with a real window open (under Xvfb when there is no display).
# Usage: bench/idle_cpu.sh [build directory] [seconds]
# The build needs -DKELVORA_BENCH=ON. The goal is at most 1% of one core
# while waiting; start-up is reported apart.
set -euo pipefail
build=${1:-build}
duration=${2:-10}
program=$build/bench/idle_wait
[ -x "$program" ] || { echo "no $program: configure with -DKELVORA_BENCH=ON and build idle_wait" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export KELVORA_BACKEND=sdl KELVORA_DRIVES="C=$work" XDG_DATA_HOME="$work"

run() {
  if [ -n "${DISPLAY:-}" ]; then "$@"; else xvfb-run -a -s "-screen 0 1280x1024x24" "$@"; fi
}

# Only the program is timed, not the X server.
inner='TIMEFORMAT="%R %U %S"; { time "$0" "$1" >"$2/phases" 2>"$2/errors"; } 2>"$2/time"'
run bash -c "$inner" "$program" "$duration" "$work" || { cat "$work/errors" >&2; exit 2; }
cat "$work/phases"
read -r real user sys <"$work/time"
awk -v r="$real" -v u="$user" -v s="$sys" 'BEGIN {
  printf "whole run with start-up: %.2f s, user %.2f s, system %.2f s: %.2f%% of a core\n", r, u, s, 100 * (u + s) / r
}'
# The goal is for the waiting itself.
awk '/^waiting / { p = $(NF - 3) + 0; printf "goal: at most 1%% while waiting: %s\n", p <= 1 ? "met" : "missed"; exit (p > 1) }' \
  "$work/phases"
