#!/usr/bin/python3
"""OpenCV's 4-connected floodFill on the outlines fill_bench writes: each
DIR/NAME.pbm (1 a line pixel) refilled from the seed in DIR/NAME.seed, the
new value alternating so that every fill repaints the whole area. Prints
"NAME P pixels a fill: F fills/s".
Needs Debian's python3-opencv; it is not a dependency of the project.
Usage: fill_opencv.py DIR NAME..."""
import sys
import time

import cv2
import numpy as np


def read_pbm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields = data.split(maxsplit=3)   # P4, width, height, the bits
    if fields[0] != b"P4":
        raise SystemExit(f"{path}: not a binary PBM")
    width, height = int(fields[1]), int(fields[2])
    bits = np.frombuffer(data[len(data) - height * ((width + 7) // 8):], np.uint8)
    lines = np.unpackbits(bits.reshape(height, -1), axis=1)[:, :width]
    return np.where(lines == 1, 0, 15).astype(np.uint8)


def fills_per_second(name, image, seed):
    values = (7, 15)
    fills, pixels = 0, 0
    start = time.perf_counter()
    while time.perf_counter() - start < 1.0:
        for _ in range(16):
            pixels, _, _, _ = cv2.floodFill(image, None, seed, values[fills % 2], 0, 0, 4)
            fills += 1
    seconds = time.perf_counter() - start
    print(f"{name:<10} OpenCV  {pixels:7d} pixels a fill: {fills / seconds:10.0f} fills/s (OpenCV {cv2.__version__})")


directory = sys.argv[1]
for name in sys.argv[2:]:
    with open(f"{directory}/{name}.seed") as f:
        x, y = (int(v) for v in f.read().split())
    fills_per_second(name, read_pbm(f"{directory}/{name}.pbm"), (x, y))
