"""Measures how long the repetition searches take in the real program on
LOTTO.ZP6: from sending Enter (the "&OK" button) until the list shows the
first line of the result and the button reads "OK" again. The runs
alternate between two settings whose lists begin differently ("3 x" and
"4 x" for the fours, start years 55 and 99 for the fives), so every run
waits for its own result.

Not a test: run it by hand,
    python3 tests/e2e/measure_search_time.py <zpdos> <repo root> [runs]
The figures include tmux's latency and the polling step (~2 ms).
"""

import re
import statistics
import sys
import time

from driver import Zpdos, args
import search_expect as se
from steps import lotto_path, read_draws, with_file

BINARY, ROOT = args()
RUNS = int(sys.argv[3]) if len(sys.argv) > 3 else 5
DRAWS = read_draws(lotto_path(ROOT))
LINE = re.compile(r"[ \d]\d(?: [ \d]\d){3,4}  = [ \d]\d mal [45] Treffer")


def buttons(screen):
    return next((l for l in screen if "Drucken" in l and "Abbrechen" in l), "")


def first_line(screen):
    for line in screen:
        m = LINE.search(line)
        if m:
            return m.group(0)
    return None


def wait(z, predicate, timeout=30.0):
    deadline = time.monotonic() + timeout
    while not predicate(z.screen()):
        if time.monotonic() > deadline:
            raise AssertionError("timed out\n" + z.dump())
        time.sleep(0.002)


def timed_search(z, expected_first):
    start = time.monotonic()
    z.keys("Enter")
    wait(z, lambda s: first_line(s) == expected_first and
         " OK " in buttons(s))
    return time.monotonic() - start


def measure(menu_key, shown, name, settings):
    """settings: (keys that choose it, first line of its list) pairs."""
    with Zpdos(BINARY, files={"LOTTO.ZP6": lotto_path(ROOT)}) as z:
        with_file(z, "LOTTO.ZP6")
        z.keys("M-e")
        z.wait_for("Viererwiederholungen...")
        z.keys(menu_key)
        z.wait_for(shown)
        times = []
        for run in range(RUNS):
            choose, expected_first = settings[run % len(settings)]
            choose(z)
            times.append(timed_search(z, expected_first))
        print("%s: median %.3f s, max %.3f s" % (
            name, statistics.median(times), max(times)))


def option(key):
    return lambda z: z.keys(key)


def start_year(text):
    def choose(z):
        z.keys("M-s", "End", "BSpace", "BSpace")
        z.type(text)
        z.wait_for("Startjahr   " + text)
    return choose


def first_of(size, qualifies, year_code):
    return se.repetition_lines(DRAWS, size, qualifies, year_code)[0]


measure("v", "(•) 3 x", "Viererwiederholungen 3 x / 4 x from 55",
        [(option("M-3"), first_of(4, lambda c: c == 3, 55)),
         (option("M-4"), first_of(4, lambda c: c >= 4, 55))])
measure("f", "Startjahr", "Fünferwiederholungen from 55 / 99",
        [(start_year("55"), first_of(5, lambda c: c >= 2, 55)),
         (start_year("99"), first_of(5, lambda c: c >= 2, 99))])
