"""Measures click-to-redraw time of the number field on LOTTO.ZP6.

Not a test: run it by hand,
    python3 tests/e2e/measure_click_redraw.py <zpdos> <repo root> [clicks]
It opens LOTTO.ZP6, leaves "Automatisch auswerten" on, clicks numbers and
times from sending the click until the screen shows both the toggled box
and the new hit counts (the evaluation has run and everything is redrawn).
The figure includes tmux's own latency and the polling step (~2 ms).
"""

import statistics
import sys
import time

from driver import Zpdos, args
from steps import (expected_counts, lotto_path, marked, number_cell,
                   read_draws, shown_counts, with_file)

BINARY, ROOT = args()
LOTTO = lotto_path(ROOT)
CLICKS = int(sys.argv[3]) if len(sys.argv) > 3 else 30


def timed_click(z, n, row):
    """Seconds from the click on n until box and counts are redrawn."""
    want_marked = n in row
    want_counts = expected_counts(DRAWS, row)
    col, line = number_cell(n)
    pause = z._last_click + 0.6 - time.monotonic()
    if pause > 0:
        time.sleep(pause)
    start = time.monotonic()
    # Press and release in one write, as a terminal sends them.
    z.type("\x1b[<0;%d;%dM\x1b[<0;%d;%dm" % (col, line, col, line))
    z._last_click = time.monotonic()
    while True:
        screen = z.screen()
        if marked(screen, n) == want_marked and \
                shown_counts(screen) == want_counts:
            return time.monotonic() - start
        if time.monotonic() - start > 5:
            raise AssertionError("no redraw\n" + z.dump(screen))
        time.sleep(0.002)


DRAWS = read_draws(LOTTO)


def main():
    numbers = [3, 11, 19, 25, 38, 45, 7, 49]
    row, times = set(), []
    with Zpdos(BINARY, files={"LOTTO.ZP6": LOTTO}, name="measure") as z:
        with_file(z, "LOTTO.ZP6")
        for i in range(CLICKS):
            n = numbers[i % len(numbers)]
            row ^= {n}
            times.append(timed_click(z, n, row))
    ms = sorted(t * 1000 for t in times)
    print("clicks: %d  median %.1f ms  p90 %.1f ms  max %.1f ms  min %.1f ms"
          % (len(ms), statistics.median(ms), ms[int(len(ms) * 0.9) - 1],
             ms[-1], ms[0]))


if __name__ == "__main__":
    main()
