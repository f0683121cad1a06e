"""Measures how long the repetition searches take in the real program on
LOTTO.ZP6: from sending Enter (the "&OK" button) until the button reads
"OK" again after the last draw. "Stop" is also timed: from sending Enter
during a search until the button reads "OK".

Not a test: run it by hand,
    python3 tests/e2e/measure_search_time.py <zpdos> <repo root> [runs]
The figures include tmux's latency and the polling step (~2 ms).
"""

import statistics
import sys
import time

from driver import Zpdos, args
from steps import lotto_path, with_file

BINARY, ROOT = args()
RUNS = int(sys.argv[3]) if len(sys.argv) > 3 else 5


def buttons(screen):
    return next((l for l in screen if "Drucken" in l and "Abbrechen" in l), "")


def wait(z, predicate, timeout=30.0):
    deadline = time.monotonic() + timeout
    while not predicate(z.screen()):
        if time.monotonic() > deadline:
            raise AssertionError("timed out\n" + z.dump())
        time.sleep(0.002)


def timed_search(z):
    # A search takes longer than a look at the screen: "Stop" is seen.
    start = time.monotonic()
    z.keys("Enter")
    wait(z, lambda s: "Stop" in buttons(s))
    wait(z, lambda s: "Prüfe 29/26" in "\n".join(s) and
         "Stop" not in buttons(s))
    return time.monotonic() - start


def timed_stop(z):
    z.keys("Enter")
    wait(z, lambda s: "Stop" in buttons(s))
    start = time.monotonic()
    z.keys("Enter")
    wait(z, lambda s: "Stop" not in buttons(s))
    return time.monotonic() - start


def measure(menu_key, shown, name):
    with Zpdos(BINARY, files={"LOTTO.ZP6": lotto_path(ROOT)}) as z:
        with_file(z, "LOTTO.ZP6")
        z.keys("M-e")
        z.wait_for("Viererwiederholungen...")
        z.keys(menu_key)
        z.wait_for(shown)
        times = [timed_search(z) for _ in range(RUNS)]
        print("%s: median %.3f s, max %.3f s" % (
            name, statistics.median(times), max(times)))
        if menu_key == "v":
            stops = [timed_stop(z) for _ in range(RUNS)]
            print("Stop answered: median %.3f s, max %.3f s" % (
                statistics.median(stops), max(stops)))


measure("v", "(•) 3 x", "Viererwiederholungen 3 x from 55")
measure("f", "Startjahr", "Fünferwiederholungen from 55")
