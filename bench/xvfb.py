"""A private X display for the window benchmarks: Xvfb on the first free display,
and the environment a game run on it takes."""

import os
import subprocess
import sys


def start_xvfb():
    """Starts Xvfb and returns (process, ":N"); the caller stops the process."""
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            pass_fds=(write,), stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as f:
        display = f.readline().strip()
    if not display:
        sys.exit("Xvfb did not start")
    return xvfb, ":" + display


def start_display():
    """Starts Xvfb; returns (process, env): the environment with only that display
    and no sound card needed. The caller stops the process."""
    xvfb, display = start_xvfb()
    env = dict(os.environ, DISPLAY=display)
    env.pop("WAYLAND_DISPLAY", None)
    env.setdefault("SDL_AUDIODRIVER", "dummy")
    return xvfb, env
