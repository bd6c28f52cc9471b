#!/usr/bin/python3
"""Prints the colour of screen points in a screenshot, one "R G B" line
per point, so a scenario can tell a drawn line from a free one.

Usage: pixels.py SHOT.png X Y [X Y ...]
"""
import subprocess
import sys


def read_ppm(path):
    data = subprocess.run(["convert", path, "ppm:-"], check=True, capture_output=True).stdout
    # P6 <width> <height> <maxval> then the bytes; no comments from convert.
    fields = data.split(maxsplit=4)
    if fields[0] != b"P6" or fields[3] != b"255":
        raise SystemExit(f"{path}: not an 8-bit picture")
    return int(fields[1]), int(fields[2]), fields[4]


def main():
    width, height, pixels = read_ppm(sys.argv[1])
    points = list(map(int, sys.argv[2:]))
    for x, y in zip(points[0::2], points[1::2]):
        if not (0 <= x < width and 0 <= y < height):
            print("off")
            continue
        i = 3 * (y * width + x)
        print(pixels[i], pixels[i + 1], pixels[i + 2])


if __name__ == "__main__":
    main()
