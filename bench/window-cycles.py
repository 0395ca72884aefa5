#!/usr/bin/env python3
"""Peak memory of the game in a real window over background/foreground cycles, under Xvfb.

Plays a replay that opens the home screen, then sends the game to the background and
brings it back (with the surface re-created, as a window does) every three frames;
each return re-decodes and re-uploads every picture on screen. Runs it with a few
cycle counts and prints the peak resident size of each run and the growth per cycle
between the shortest and the longest. Target: the growth stays under 4 KB a cycle
(flat, apart from the allocator's rounding).

    bench/window-cycles.py [--build DIR] [--cycles 300,1500]

Needs Xvfb (tools/ensure-packages installs it) and python3. A window replay is paced
at 60 frames a second: 1500 cycles take about 80 s.
"""

import argparse
import os
import subprocess
import sys
import tempfile

from xvfb import start_display

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FRAME = 1.0 / 60
GROWTH_LIMIT_KB = 4.0



def cycles_replay(path, cycles):
    lines = ["0.5 down 538 203", "0.6 up 538 203"]  # splash to the home screen
    t = 2.0
    for _ in range(cycles):
        lines += [f"{t:.4f} background", f"{t + FRAME:.4f} foreground", f"{t + FRAME:.4f} surface 1024 768"]
        t += 3 * FRAME
    lines.append(f"{t + 0.5:.4f} quit")
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


def peak_kb(game, assets, replay, env):
    process = subprocess.Popen([game, "--quiet", "--window", "--replay", replay, "--assets", assets], env=env)
    _, status, usage = os.wait4(process.pid, 0)
    if status != 0:
        sys.exit(f"{replay}: the game ended with status {status}")
    return usage.ru_maxrss


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--cycles", default="300,1500", help="cycle counts, comma-separated")
    args = parser.parse_args()
    game = os.path.join(os.path.abspath(args.build), "hosts/desktop/makeover")
    assets = os.path.join(os.path.abspath(args.build), "assets")
    counts = sorted(int(c) for c in args.cycles.split(","))

    xvfb, env = start_display()
    try:
        with tempfile.TemporaryDirectory() as folder:
            peaks = {}
            for count in counts:
                replay = os.path.join(folder, f"cycles{count}.replay")
                cycles_replay(replay, count)
                peaks[count] = peak_kb(game, assets, replay, env)
                print(f"{count:6d} cycles: peak {peaks[count] / 1024:.1f} MB")
    finally:
        xvfb.terminate()
    if len(counts) > 1:
        growth = (peaks[counts[-1]] - peaks[counts[0]]) / (counts[-1] - counts[0])
        verdict = "flat" if growth < GROWTH_LIMIT_KB else "GROWS"
        print(f"growth {growth:.1f} KB a cycle ({verdict}; target under {GROWTH_LIMIT_KB:.0f})")
        return 0 if growth < GROWTH_LIMIT_KB else 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
