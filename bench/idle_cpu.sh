#!/usr/bin/env bash
# Measures the processor time a program uses while it only waits on the
# clock, with a real window open (under Xvfb when there is no display).
# Usage: bench/idle_cpu.sh [build directory] [seconds]
# The build needs -DKELVORA_BENCH=ON. The goal is at most 1% of one core
# while waiting; start-up is reported apart. The programs named below are
# measured on their waiting screens too: each runs in a real window on a
# private Xvfb, played by bench/window_scripts/<PROGRAM>.txt, whose lines
# "# idle <screen> <from ms> <to ms>" give the screens and their stretches.
programs=(TRONSEL MALVO WOBRAN SNORKE)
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
missed=0
awk '/^waiting / { p = $(NF - 3) + 0; printf "goal: at most 1%% while waiting: %s\n", p <= 1 ? "met" : "missed"; exit (p > 1) }' \
  "$work/phases" || missed=1

# A program's waiting screens: its processor time over each stretch.
measure_program() {
  local name=$1 exe=$build/bin/$1 script
  script=$(dirname "$0")/window_scripts/$1.txt
  [ -x "$exe" ] && [ -f "$script" ] || { echo "$name: not built or no $script; skipped"; return 0; }
  local dir=$work/$name data
  data=$(realpath "$build")/data
  mkdir -p "$dir/C"
  cp -r "$data/C/." "$dir/C/"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
  local xvfb=$!
  for _ in $(seq 50); do [ -s "$dir/display" ] && break; sleep 0.1; done
  DISPLAY=:$(tr -d '\n' <"$dir/display") KELVORA_BACKEND=sdl SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} \
    KELVORA_DRIVES="C=$dir/C;P=$data/P,ro;D=$data/D,cdrom,ro" KELVORA_SCRIPT=$script XDG_DATA_HOME=$dir \
    "$exe" >"$dir/out" 2>&1 &
  local pid=$! start from to c0 c1 screen
  start=$(date +%s%N)
  # Nanoseconds on a processor, summed over the program's threads (the
  # scheduler's own count: exact, where /proc/<pid>/stat counts 10 ms ticks).
  cpu() { cat /proc/"$pid"/task/*/schedstat 2>/dev/null | awk '{ n += $1 } END { printf "%d\n", n }'; }
  at_ms() { local left=$(( $1 * 1000000 - ($(date +%s%N) - start) )); [ "$left" -le 0 ] || sleep "$(awk -v n="$left" 'BEGIN { printf "%.3f", n / 1e9 }')"; }
  while read -r screen from to; do
    at_ms "$from"; c0=$(cpu)
    at_ms "$to"; c1=$(cpu)
    awk -v n="$name" -v s="$screen" -v c=$(( c1 - c0 )) -v ms=$(( to - from )) 'BEGIN {
      p = 100 * c / 1e9 / (ms / 1000)
      printf "%s %s: %.2f%% of a core over %.1f s: %s\n", n, s, p, ms / 1000, p <= 1 ? "met" : "missed"; exit (p > 1) }' ||
      missed=1
  done < <(awk '$1 == "#" && $2 == "idle" { print $3, $4, $5 }' "$script")
  wait "$pid" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
}
for name in "${programs[@]}"; do measure_program "$name"; done
exit "$missed"
