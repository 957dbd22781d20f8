# SPDX-License-Identifier: GPL-3.0-or-later
"""How long a screen reader waits for the grid: from a key sent through the AT-SPI registry to the
focus event that carries the cell's new name, over many keys in guess mode. Prints the median,
the 95th percentile and the slowest against one frame at 60 Hz.

Run by perf/reader-latency.sh on a display and a D-Bus session of its own:
    reader_latency.py PROGRAM_FOLDER [KEYS]
"""

import statistics
import sys
import time

from gi.repository import GLib

from reader_bus import CYRILLIC, KEY_LEFT, KEY_RIGHT, Listener, Program, send_key

FRAME_MS = 1000 / 60


def timed_key(listener, keysym):
    """Milliseconds from the key to the focus event, and the name that event carried."""
    before = len(listener.heard)
    start = time.monotonic()
    send_key(keysym)
    context = GLib.MainContext.default()
    deadline = start + 5
    while len(listener.heard) == before:
        if time.monotonic() > deadline:
            raise SystemExit(f"no focus event within 5 s of a key; {len(listener.heard)} heard so far")
        # Without sleeping, so that the event is noted as it comes.
        context.iteration(False)
    arrived, name = listener.heard[before][:2]
    return (arrived - start) * 1000, name


def main(folder, keys):
    program = Program(folder)
    try:
        listener = Listener()
        program.solve_stored_puzzle(listener)
        timed_key(listener, KEY_RIGHT)  # the cursor onto the first cell

        latencies = []
        names = set()
        previous = listener.heard[-1][1]
        # A letter into the first cell, which moves the cursor on, and back: every key renames the
        # cell the reader is given, and the letters take turns so that the word changes too.
        for index in range(keys):
            if index % 2 == 0:
                keysym = CYRILLIC["к" if index % 4 == 0 else "о"]
            else:
                keysym = KEY_LEFT
            milliseconds, name = timed_key(listener, keysym)
            if name == previous:
                raise SystemExit(f"key {index + 1} left the spoken name as it was: {name!r}")
            previous = name
            latencies.append(milliseconds)
            names.add(name)
        latencies.sort()
        p95 = latencies[int(len(latencies) * 0.95) - 1]
        print(f"{keys} keys, {len(names)} different names spoken")
        print(f"key to the focus event with the new name: median {statistics.median(latencies):.2f} ms, "
              f"95th percentile {p95:.2f} ms, slowest {latencies[-1]:.2f} ms; one frame is {FRAME_MS:.1f} ms")
        within = sum(1 for value in latencies if value <= FRAME_MS)
        print(f"within one frame: {within} of {keys}")
    finally:
        program.end()


main(sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 400)
