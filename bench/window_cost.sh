#!/usr/bin/env bash
# What a program costs in a real window: it runs on a private Xvfb server,
# is played by the script bench/window_scripts/<PROGRAM>.txt, and each run
# prints its resident memory and threads while playing, its processor time
# while playing and while paused, the time from start to the first frame
# shown, and how far the frames shown while playing fall off the frame grid
# (median, 95th percentile and worst). After the runs: min / median of each.
# Usage: bench/window_cost.sh [build directory] [program] [runs]
# The script's "# measure play|pause <from ms> <to ms>" lines give the
# stretches measured; "# measure grid <ms>" the frame time (default 40).
# The programs have no sound card here: SDL's dummy audio driver stands in,
# so the audio thread runs as it would with one (override SDL_AUDIODRIVER).
set -euo pipefail
build=$(realpath "${1:-build}")
program=${2:-FEZEL}
runs=${3:-3}
here=$(dirname "$(realpath "$0")")
exe=$build/bin/$program
script=$here/window_scripts/$program.txt
[ -x "$exe" ] || { echo "no $exe: build $program first" >&2; exit 2; }
[ -f "$script" ] || { echo "no $script" >&2; exit 2; }
command -v Xvfb >/dev/null || { echo "needs Xvfb" >&2; exit 2; }

stretch() { awk -v what="$1" '$1 == "#" && $2 == "measure" && $3 == what { print $4, $5; exit }' "$script"; }
read -r play_from play_to < <(stretch play)
read -r pause_from pause_to < <(stretch pause)
grid=$(awk '$1 == "#" && $2 == "measure" && $3 == "grid" { print $4; exit }' "$script")
grid=${grid:-40}
[ -n "$play_from" ] && [ -n "$pause_from" ] || { echo "$script has no measure play/pause lines" >&2; exit 2; }
last_ms=$(awk '$1 == "at" { t = $2 } END { print t + 0 }' "$script")

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A server of our own, on the first free display number it finds.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 2; }
display=:$(tr -d '\n' <"$work/display")

now_us() { date +%s%6N; }
# Nanoseconds on a processor, summed over the program's threads (the
# scheduler's own count: exact, where /proc/<pid>/stat counts 10 ms ticks).
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ n += $1 } END { printf "%d\n", n }'; }
status_field() { awk -v f="$2:" '$1 == f { print $2 }' "/proc/$1/status" 2>/dev/null || echo 0; }
sleep_until() {   # microseconds since the epoch
  local left=$(( $1 - $(now_us) ))
  if [ "$left" -gt 0 ]; then sleep "$(awk -v u="$left" 'BEGIN { printf "%.6f", u / 1e6 }')"; fi
}

one_run() {
  local n=$1 dir=$work/run$1
  mkdir -p "$dir/C"
  cp -r "$build/data/C/." "$dir/C/"
  local data=$build/data
  DISPLAY=$display KELVORA_BACKEND=sdl KELVORA_SCALE=2 SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} \
    KELVORA_DRIVES="C=$dir/C;P=$data/P,ro;D=$data/D,cdrom,ro" KELVORA_SCRIPT=$script \
    KELVORA_FRAME_LOG=$dir/frames XDG_DATA_HOME=$dir \
    bash -c 'date +%s%6N >"$1/start"; exec "$2"' _ "$dir" "$exe" >"$dir/out" 2>&1 &
  local pid=$!
  for _ in $(seq 100); do [ -s "$dir/start" ] && break; sleep 0.01; done
  local start
  start=$(cat "$dir/start")

  # Playing: processor time over the stretch, the largest resident size in it.
  sleep_until $(( start + play_from * 1000 ))
  local t0 c0 rss=0 threads=0 r
  t0=$(now_us); c0=$(cpu_ns $pid)
  while [ "$(now_us)" -lt $(( start + play_to * 1000 )) ]; do
    r=$(status_field $pid VmRSS)
    if [ "${r:-0}" -gt "$rss" ]; then rss=$r; threads=$(status_field $pid Threads); fi
    sleep 0.5
  done
  local t1 c1
  t1=$(now_us); c1=$(cpu_ns $pid)
  sleep_until $(( start + pause_from * 1000 ))
  local t2 c2
  t2=$(now_us); c2=$(cpu_ns $pid)
  sleep_until $(( start + pause_to * 1000 ))
  local t3 c3
  t3=$(now_us); c3=$(cpu_ns $pid)

  # The script closes the window at its end.
  local deadline=$(( start + (last_ms + 5000) * 1000 ))
  while kill -0 $pid 2>/dev/null && [ "$(now_us)" -lt $deadline ]; do sleep 0.1; done
  if kill -0 $pid 2>/dev/null; then kill $pid; echo "run $n: $program did not end; killed" >&2; fi
  wait $pid 2>/dev/null || true

  awk -v start="$start" -v from="$play_from" -v to="$play_to" -v grid="$grid" \
      -v rss="$rss" -v threads="$threads" -v n="$n" -v results="$results" \
      -v play="$(( c1 - c0 )) $(( t1 - t0 ))" -v pause="$(( c3 - c2 )) $(( t3 - t2 ))" '
    function pct(s,   a) { split(s, a, " "); return 100 * a[1] / 1e9 / (a[2] / 1e6) }
    function sort(v, m,   i, j, x) { for (i = 2; i <= m; i++) { x = v[i]; for (j = i - 1; j > 0 && v[j] > x; j--) v[j + 1] = v[j]; v[j + 1] = x } }
    # A present where only the mouse cursor moved is not a frame of the program.
    $2 == "pointer" { if ($1 >= start + from * 1000 && $1 <= start + to * 1000) pointer++; next }
    { t[++frames] = $1 }
    END {
      if (frames == 0) { print "run " n ": no frame shown"; exit 1 }
      m = 0
      for (i = 2; i <= frames; i++) {
        if (t[i - 1] < start + from * 1000 || t[i] > start + to * 1000) continue
        d = (t[i] - t[i - 1]) / 1000
        off = d - grid * int(d / grid + 0.5)
        dev[++m] = off < 0 ? -off : off
      }
      sort(dev, m)
      med = m ? dev[int((m + 1) / 2)] : 0
      p95 = m ? dev[int(0.95 * m + 0.999)] : 0
      printf "run %d: resident %.1f MB, %d threads; CPU playing %.2f%%, paused %.2f%%; first frame %.0f ms; " \
             "off the %d ms grid (%d frames, %d pointer moves): median %.2f, p95 %.2f, max %.2f ms\n",
             n, rss / 1024, threads, pct(play), pct(pause), (t[1] - start) / 1000, grid, m, pointer, med, p95, dev[m]
      printf "%.1f %d %.2f %.2f %.0f %.2f %.2f %.2f\n", rss / 1024, threads, pct(play), pct(pause),
             (t[1] - start) / 1000, med, p95, dev[m] >>results
    }' "$dir/frames"
}

results=$work/results
for n in $(seq "$runs"); do one_run "$n"; done

# min / median of each figure over the runs.
awk '
  function sort(v, m,   i, j, x) { for (i = 2; i <= m; i++) { x = v[i]; for (j = i - 1; j > 0 && v[j] > x; j--) v[j + 1] = v[j]; v[j + 1] = x } }
  { for (j = 1; j <= NF; j++) f[NR, j] = $j }
  END {
    split("resident_MB threads cpu_playing_% cpu_paused_% first_frame_ms off_grid_median_ms off_grid_p95_ms off_grid_max_ms", name, " ")
    printf "%s over %d runs:\n", prog, NR
    for (j = 1; j <= 8; j++) {
      for (r = 1; r <= NR; r++) col[r] = f[r, j]
      sort(col, NR)
      printf "  %-20s min %8.2f  median %8.2f\n", name[j], col[1], col[int((NR + 1) / 2)]
    }
  }' prog="$program" "$results"
