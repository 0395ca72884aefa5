#!/usr/bin/env python3
"""Frame times and CPU of the story replays in a real window, under Xvfb, on the GL renderer.

Plays every replay of tests/scenarios/ but the shell walks with
`makeover --replay FILE --window --frame-stats STATS` (screenshot and dump lines
taken out, so that saving PNGs is not measured), and prints per scene and overall:
the work of a presented frame (median, p99, worst, frames over 16.7 ms), the gap
between presents (the same, with gaps over 20 ms), the CPU the game process used
per second of game time (all its threads, in % of one core), the images decoded on
the game thread, and the decode floor of the scene: the time to decode just the
images its first frame shows. A frame that would look as the last one is not
presented, so a present gap is counted only while the screen changes: from a
present to the next one when the beat between them presented too; the first
present after a still screen starts a new run of gaps (it is due at the next beat
after the change, which the work figures hold to the frame budget).

Then the idle stretches: the MakeOver story replay with 20 s of no touch inserted
on the splash, the home screen, story selection, the facial stage waiting for its
first touch (only the hint arrow moves) and the dress-up stage with nothing open;
for each, the CPU per game second over the stretch (its first 2 s left out: the
scene's fade) and the work of the frames presented in it, with frames redrawn in
part and with every changed frame drawn whole (ZV_WHOLE_FRAMES=1). Last the cold
start: launch to first presented frame, against a bare SDL program that opens a
window and presents one frame, measured in the same run.

    bench/window-frames.py [--build DIR] [--runs N] [--idle SECONDS]

Needs Xvfb (tools/ensure-packages installs it) and python3. Targets: no frame
over 16.7 ms and no present gap over 20 ms, scene switches included; an unchanging
screen at most 5 % of one core; a facial frame where only the arrow moves at most
a quarter of the frame drawn whole; cold start within 1.3 times the bare window.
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

from xvfb import start_display

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FRAME_BUDGET_MS = 1000.0 / 60
GAP_LIMIT_MS = 20.0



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


def cpu_share(beats):
    """CPU of the game process in % of one core, per second of game time (a beat is 1/60 s)."""
    return sum(b["cpuMs"] for b in beats) / (len(beats) * FRAME_BUDGET_MS) * 100 if beats else 0.0


# Where the MakeOver story replay waits for a touch in each kind of scene: the time
# of the touch that ends the wait, and the scene that waits.
IDLE_SCENES = [("splash", 0.4999, "SplashActivity"), ("home", 2.0333, "HelloWorld"),
               ("story selection", 3.5499, "LevelScreen"), ("facial stage, arrow only", 5.0833, "MakeOver_1"),
               ("dress-up stage, nothing open", None, "MakeOver_2")]


def idle_replay(story, until, idle, folder, name):
    """The story up to the touch at `until` (None: the dress-up stage's first), then `idle` s of nothing, then quit."""
    events, dressup = [], False
    with open(story) as src:
        for line in src:
            if "==== dress-up stage" in line:
                dressup = True
            words = line.split()
            if not words or line.startswith("#") or words[1] in ("screenshot", "dump", "quit"):
                continue
            t = float(words[0])
            if (until is None and dressup) or (until is not None and t >= until - 1e-6):
                start = t
                break
            events.append(line)
    out = os.path.join(folder, "idle-%s.replay" % name)
    with open(out, "w") as dst:
        dst.writelines(events)
        dst.write("%.4f quit\n" % (start + idle))
    return out, start


def idle_stretches(game, assets, story, env, folder, idle):
    print()
    print("idle stretches of %.0f s (CPU per game second; work of the frames presented in them):" % idle)
    for label, until, scene in IDLE_SCENES:
        replay, start = idle_replay(story, until, idle, folder, label.split(",")[0].replace(" ", "-"))
        line = "  %-30s" % label
        for mode, extra in (("in part", {}), ("whole", {"ZV_WHOLE_FRAMES": "1"})):
            _, beats = play(game, assets, replay, dict(env, **extra), folder)
            stretch = [b for b in beats if start + 2.0 <= b["t"] <= start + idle and b["scene"] == scene]
            shown = [b["ms"] for b in stretch if b["presented"]]
            line += "  %s: cpu %5.1f %%, %4d of %4d frames presented, median %5.2f ms" % (
                mode, cpu_share(stretch), len(shown), len(stretch), statistics.median(shown) if shown else 0.0)
        print(line)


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
    parser.add_argument("--idle", type=float, default=20.0, help="seconds of each idle stretch")
    args = parser.parse_args()
    args.build = os.path.abspath(args.build)  # the replays play in a scratch folder
    game = os.path.join(args.build, "hosts/desktop/makeover")
    bare = os.path.join(args.build, "bench/BareWindow")
    floor_tool = os.path.join(args.build, "bench/DecodeFloor")
    assets = os.path.join(args.build, "assets")
    replays = sorted(p for p in glob.glob(os.path.join(ROOT, "tests/scenarios/*.replay"))
                     if not os.path.basename(p).startswith("shell_"))

    xvfb, env = start_display()
    try:
        with tempfile.TemporaryDirectory() as folder:
            by_scene, floors, every = {}, {}, []
            game_starts, bare_starts = [], []
            for replay in replays:
                launched, frames = play(game, assets, stripped_replay(replay, folder), env, folder)
                game_starts.append(frames[0]["presentedAt"] - launched)
                print("%s: %d beats" % (os.path.basename(replay), len(frames)))
                for frame in frames[1:]:  # the first frame is the cold start, counted below
                    by_scene.setdefault(frame["scene"], []).append(frame)
                    every.append(frame)
                for frame in frames:
                    if "shows" in frame and frame["scene"] not in floors:
                        floors[frame["scene"]] = decode_floor(floor_tool, assets, frame["shows"])
            print()
            for name, frames in sorted(by_scene.items()) + [("overall", every)]:
                shown = [f for f in frames if f["presented"]]
                work = [f["ms"] for f in shown]
                gaps = [f["presentGapMs"] for f in shown if not f["afterIdle"]]
                decodes = sum(f["decodes"] for f in frames)
                print("%-20s %5d beats, %5d presented, cpu %5.1f %% of a core per game second" % (
                    name or "(none)", len(frames), len(shown), cpu_share(frames)))
                print("    work  %s" % summary(work, FRAME_BUDGET_MS))
                print("    gap   %s" % summary(gaps, GAP_LIMIT_MS))
                floor = (" decode floor of its first frame %.1f ms" % floors[name]) if name in floors else ""
                print("    %d images decoded on the game thread;%s" % (decodes, floor))
            story = os.path.join(ROOT, "tests/scenarios/makeover_story.replay")
            if args.idle > 0:
                idle_stretches(game, assets, story, env, folder, args.idle)
            for _ in range(max(0, args.runs - len(game_starts))):
                launched, frames = play(game, assets, stripped_replay(replays[0], folder), env, folder)
                game_starts.append(frames[0]["presentedAt"] - launched)
            for _ in range(args.runs):
                bare_starts.append(bare_start(bare, env))
    finally:
        xvfb.terminate()
        xvfb.wait()

    game_ms = statistics.median(game_starts) * 1000
    bare_ms = statistics.median(bare_starts) * 1000
    print()
    print("cold start to the first presented frame (median of %d): game %.0f ms, bare SDL window %.0f ms, ratio %.2f"
          " (target <= 1.3)" % (len(game_starts), game_ms, bare_ms, game_ms / bare_ms if bare_ms else 0))


if __name__ == "__main__":
    main()
