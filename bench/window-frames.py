#!/usr/bin/env python3
"""Frame times of the story replays in a real window, under Xvfb, on the GL renderer.

Plays every replay of tests/scenarios/ but the shell walks with
`makeover --replay FILE --window --frame-stats STATS` (screenshot and dump lines
taken out, so that saving PNGs is not measured), and prints per scene and overall:
the work of a frame (median, p99, worst, frames over 16.7 ms), the gap between
presents (the same, with gaps over 20 ms), the images decoded on the game thread,
and the decode floor of the scene: the time to decode just the images its first
frame shows. Then the cold start: launch to first presented frame, against a bare
SDL program that opens a window and presents one frame, measured in the same run.

    bench/window-frames.py [--build DIR] [--runs N]

Needs Xvfb (tools/ensure-packages installs it) and python3. Targets: no frame
over 16.7 ms, scene switches included; cold start within 1.3 times the bare window.
"""

import argparse
import glob
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FRAME_BUDGET_MS = 1000.0 / 60
GAP_LIMIT_MS = 20.0


def start_xvfb():
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            pass_fds=(write,), stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as f:
        display = f.readline().strip()
    if not display:
        sys.exit("Xvfb did not start")
    return xvfb, ":" + display


def percentile(values, p):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(round(p / 100.0 * (len(ordered) - 1))))] if ordered else 0.0


def summary(values, limit):
    if not values:
        return "-"
    return "median %6.2f  p99 %6.2f  worst %6.2f  over %4.1f: %3d" % (
        statistics.median(values), percentile(values, 99), max(values), limit, sum(1 for v in values if v > limit))


def stripped_replay(path, folder):
    out = os.path.join(folder, os.path.basename(path))
    with open(path) as src, open(out, "w") as dst:
        for line in src:
            words = line.split()
            if len(words) >= 2 and words[1] in ("screenshot", "dump"):
                continue
            dst.write(line)
    return out


def play(game, assets, replay, env, folder):
    stats = os.path.join(folder, os.path.basename(replay) + ".jsonl")
    launched = time.monotonic()
    subprocess.run([game, "--replay", replay, "--window", "--frame-stats", stats, "--assets", assets, "--quiet"],
                   env=env, cwd=folder, check=True, stdout=subprocess.DEVNULL)
    with open(stats) as f:
        frames = [json.loads(line) for line in f if line.strip()]
    return launched, frames


def bare_start(bare, env):
    launched = time.monotonic()
    out = subprocess.run([bare], env=env, check=True, capture_output=True, text=True).stdout
    return float(out.strip()) - launched


def decode_floor(tool, assets, files):
    if not files:
        return 0.0
    return float(subprocess.run([tool, assets] + files, check=True, capture_output=True, text=True).stdout)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--runs", type=int, default=5, help="cold starts of each program")
    args = parser.parse_args()
    args.build = os.path.abspath(args.build)  # the replays play in a scratch folder
    game = os.path.join(args.build, "hosts/desktop/makeover")
    bare = os.path.join(args.build, "bench/BareWindow")
    floor_tool = os.path.join(args.build, "bench/DecodeFloor")
    assets = os.path.join(args.build, "assets")
    replays = sorted(p for p in glob.glob(os.path.join(ROOT, "tests/scenarios/*.replay"))
                     if not os.path.basename(p).startswith("shell_"))

    xvfb, display = start_xvfb()
    env = dict(os.environ, DISPLAY=display)
    env.pop("WAYLAND_DISPLAY", None)
    env.setdefault("SDL_AUDIODRIVER", "dummy")
    try:
        with tempfile.TemporaryDirectory() as folder:
            by_scene, floors, every = {}, {}, []
            game_starts, bare_starts = [], []
            for replay in replays:
                launched, frames = play(game, assets, stripped_replay(replay, folder), env, folder)
                game_starts.append(frames[0]["presentedAt"] - launched)
                print("%s: %d frames" % (os.path.basename(replay), len(frames)))
                for frame in frames[1:]:  # the first frame is the cold start, counted below
                    by_scene.setdefault(frame["scene"], []).append(frame)
                    every.append(frame)
                for frame in frames:
                    if "shows" in frame and frame["scene"] not in floors:
                        floors[frame["scene"]] = decode_floor(floor_tool, assets, frame["shows"])
            for _ in range(max(0, args.runs - len(game_starts))):
                launched, frames = play(game, assets, stripped_replay(replays[0], folder), env, folder)
                game_starts.append(frames[0]["presentedAt"] - launched)
            for _ in range(args.runs):
                bare_starts.append(bare_start(bare, env))
    finally:
        xvfb.terminate()
        xvfb.wait()

    print()
    for name, frames in sorted(by_scene.items()) + [("overall", every)]:
        work = [f["ms"] for f in frames]
        gaps = [f["presentGapMs"] for f in frames]
        decodes = sum(f["decodes"] for f in frames)
        print("%-20s %5d frames" % (name or "(none)", len(frames)))
        print("    work  %s" % summary(work, FRAME_BUDGET_MS))
        print("    gap   %s" % summary(gaps, GAP_LIMIT_MS))
        floor = (" decode floor of its first frame %.1f ms" % floors[name]) if name in floors else ""
        print("    %d images decoded on the game thread;%s" % (decodes, floor))
    game_ms = statistics.median(game_starts) * 1000
    bare_ms = statistics.median(bare_starts) * 1000
    print()
    print("cold start to the first presented frame (median of %d): game %.0f ms, bare SDL window %.0f ms, ratio %.2f"
          " (target <= 1.3)" % (len(game_starts), game_ms, bare_ms, game_ms / bare_ms if bare_ms else 0))


if __name__ == "__main__":
    main()
