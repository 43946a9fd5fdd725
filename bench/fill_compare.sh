#!/usr/bin/env bash
# The colouring book's fill beside OpenCV's 4-connected floodFill on the
# same outlines and seeds, in one run on this machine, three times over (the
# figures vary from run to run).
# Usage: bench/fill_compare.sh [build directory]
# The build needs -DKELVORA_BENCH=ON; OpenCV is Debian's python3-opencv,
# installed for the measurement only.
set -euo pipefail
build=${1:-build}
here=$(dirname "$(realpath "$0")")
[ -x "$build/bench/fill_bench" ] || { echo "no $build/bench/fill_bench: configure with -DKELVORA_BENCH=ON" >&2; exit 2; }
/usr/bin/python3 -c "import cv2" 2>/dev/null || { echo "needs python3-opencv" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bench/fill_bench" --write "$work"
names=$(cd "$work" && ls ./*.pbm | sed 's|^\./||; s|\.pbm$||')
for run in 1 2 3; do
  echo "run $run"
  for name in $names; do
    "$build/bench/fill_bench" "$name"
    # shellcheck disable=SC2086
    "$here/fill_opencv.py" "$work" $name
  done
done
