#!/usr/bin/env python3
"""Checks that frames redrawn in part look exactly as frames drawn whole, in a real window.

Plays every replay of tests/scenarios/ in a GL window under Xvfb twice, side by
side: as the game plays (a changed frame redraws only the areas that changed, into
the picture of the window it keeps) and with ZV_WHOLE_FRAMES=1 (every changed
frame drawn whole into that picture). Each screenshot line of a replay saves the
frame the window shows at that moment (the kept picture as it was put on the
window, with the host's overlay), so the two runs' screenshots must be the same
to the byte, and so must their final dumps. Each run has a data and pictures
folder of its own; the pair starts together, so a shared picture's banner (which
names the wall-clock second) reads the same in both, but for the folder it names:
a screenshot that differs only in the host's banner band at the top is said so
and not counted as a difference (the pixels are compared after decoding).

    bench/window-screens.py [--build DIR] [--jobs N]

Prints one line per replay and exits 1 when any screenshot or dump differs.
"""

import argparse
import concurrent.futures
import filecmp
import glob
import os
import subprocess
import sys
import struct
import tempfile
import zlib

from xvfb import start_display

# The host's banners at the top of a 768-pixel-high window: up to three lines, each three
# glyph heights of 7 pixels drawn at twice their size.
BANNER_ROWS = 3 * 7 * 2 * 3

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))



def launch(game, assets, replay, env, folder, whole):
    os.makedirs(os.path.join(folder, "pictures"))
    run_env = dict(env, XDG_PICTURES_DIR=os.path.join(folder, "pictures"))
    if whole:
        run_env["ZV_WHOLE_FRAMES"] = "1"
    return subprocess.Popen([game, "--replay", replay, "--window", "--assets", assets, "--quiet",
                             "--data-dir", os.path.join(folder, "data"), "--dump", os.path.join(folder, "final.json")],
                            env=run_env, cwd=folder, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)


def pixels(path):
    """Rows of RGBA bytes of an 8-bit RGBA PNG, every row filter undone."""
    with open(path, "rb") as f:
        data = f.read()
    pos, idat, width, height = 8, b"", 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height = struct.unpack(">II", body[:8])
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw, stride, rows, previous = zlib.decompress(idat), width * 4, [], bytearray(width * 4)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - 4] if i >= 4 else 0
            up, corner = previous[i], previous[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(bytes(line))
        previous = line
    return rows


def differing_rows(a, b):
    rows_a, rows_b = pixels(a), pixels(b)
    if len(rows_a) != len(rows_b):
        return None
    return [y for y, (ra, rb) in enumerate(zip(rows_a, rows_b)) if ra != rb]


def check(game, assets, replay, env, scratch):
    name = os.path.basename(replay)
    folders = [os.path.join(scratch, name, mode) for mode in ("part", "whole")]
    runs = [launch(game, assets, replay, env, folder, whole) for folder, whole in zip(folders, (False, True))]
    errors = [run.communicate()[1].decode() for run in runs]
    if any(run.returncode != 0 for run in runs):
        return name, False, "a run failed: " + " | ".join(e.strip() for e in errors)
    shots = sorted(os.path.basename(p) for p in glob.glob(os.path.join(folders[0], "*.png")))
    differing, banner_only = [], []
    for shot in shots:
        a, b = os.path.join(folders[0], shot), os.path.join(folders[1], shot)
        if filecmp.cmp(a, b, False):
            continue
        rows = differing_rows(a, b)
        if rows is not None and rows and max(rows) < BANNER_ROWS:
            banner_only.append(shot)
        else:
            differing.append(shot)
    if not filecmp.cmp(os.path.join(folders[0], "final.json"), os.path.join(folders[1], "final.json"), False):
        differing.append("final.json")
    if differing:
        return name, False, "%d of %d screenshots the same; differ: %s" % (len(shots) - len(differing), len(shots),
                                                                           ", ".join(differing))
    note = "; only the banner naming each run's folder differs in " + ", ".join(banner_only) if banner_only else ""
    return name, True, "%d screenshots and the final dump the same to the byte%s" % (len(shots) - len(banner_only), note)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--jobs", type=int, default=4, help="replays played at once (two windows each)")
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    game, assets = os.path.join(build, "hosts/desktop/makeover"), os.path.join(build, "assets")
    replays = sorted(glob.glob(os.path.join(ROOT, "tests/scenarios/*.replay")))
    xvfb, env = start_display()
    good = True
    try:
        with tempfile.TemporaryDirectory() as scratch, concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
            for name, same, text in pool.map(lambda r: check(game, assets, r, env, scratch), replays):
                print("%-28s %s: %s" % (name, "same" if same else "DIFFERENT", text))
                good = good and same
    finally:
        xvfb.terminate()
        xvfb.wait()
    sys.exit(0 if good else 1)


if __name__ == "__main__":
    main()
