#!/usr/bin/python3
"""OpenCV's 4-connected floodFill on the two drawings of fill_bench, for
comparison: 640 by 320, one open white area seeded at (5, 5), and black lines
on every 8th row and column with the 7 by 7 cell at (4, 4) refilled. Each
fill alternates the new value, so every fill repaints the whole area.
Needs Debian's python3-opencv; it is not a dependency of the project."""
import time

import cv2
import numpy as np


def drawing(cells):
    image = np.full((320, 640), 15, np.uint8)
    if cells:
        image[::8, :] = 0
        image[:, ::8] = 0
    return image


def fills_per_second(name, image, seed):
    values = (7, 15)
    fills, pixels = 0, 0
    start = time.perf_counter()
    while time.perf_counter() - start < 1.0:
        for _ in range(16):
            pixels, _, _, _ = cv2.floodFill(image, None, seed, values[fills % 2], 0, 0, 4)
            fills += 1
    seconds = time.perf_counter() - start
    print(f"{name:<6} {pixels:7d} pixels a fill: {fills / seconds:10.0f} fills/s (OpenCV {cv2.__version__})")


fills_per_second("open", drawing(False), (5, 5))
fills_per_second("cells", drawing(True), (4, 4))
