"""The determinations of the Ermittlungen menu in the real program over the
shipped LOTTO.ZP6: Glückszahlen with several determinations fill the
clipboard, Zufallszahlen shuffle a row for a second, Abbrechen stops a
search that cannot end, Prognosen and Horoskop mark the numbers the rules
give for the shipped history.

Rows taken from the screen are checked against counts computed here from
the file itself.
"""

import time

from driver import args, expect_equal, run_cases
import print_expect as pe
from steps import (HELP_ROW, expected_counts, lotto_path, marked_numbers,
                   read_draws, shown_counts)

BINARY, ROOT = args()
DRAWS = read_draws(lotto_path(ROOT))
N = 49
SEPARATOR = "-" * 58
RESULTS_APPENDED = "Ergebnisse wurden in den Zwischenspeicher übernommen"

# The clipboard window's text box (see test_clipboard.py).
CLIP_TITLE_ROW, CLIP_ROW, CLIP_COL, CLIP_WIDTH, CLIP_ROWS = 3, 6, 10, 62, 14


def open_determination(z, key, shown):
    z.keys("M-e")
    z.wait_for("Glückszahlen...")
    z.keys(key)
    z.wait_for(shown)
    # Keys sent before the buttons are drawn may be lost.
    z.wait_for("Abbrechen")


def close_window(z, shown):
    z.keys("M-a")
    z.wait_gone(shown)


def counts_of(numbers):
    """Counts by class code as the hit panel shows them, as numbers."""
    return {k: int(v) for k, v in expected_counts(DRAWS, set(numbers)).items()}


def wait_evaluated(z, numbers):
    """Waits until the main window shows the evaluation of the numbers."""
    want = {k: str(v) for k, v in counts_of(numbers).items()}
    z.wait_until(lambda s: shown_counts(s) == want,
                 what="hit counts of %r" % (numbers,))


def clipboard_lines(z):
    rows = z.screen()[CLIP_ROW - 1:CLIP_ROW - 1 + CLIP_ROWS]
    return [r[CLIP_COL - 1:CLIP_COL - 1 + CLIP_WIDTH].rstrip() for r in rows]


def numbers_of_block(line):
    assert line.startswith("Zahlen  :"), line
    return [int(n) for n in line[9:].split()]


def glueckszahlen_three_times_fill_the_clipboard():
    with pe.start(BINARY, ROOT, "det-glueck") as z:
        pe.load(z)
        rng = pe.range_text(z)
        open_determination(z, "g", "Berücksichtige")
        z.type("3")
        z.keys("Enter")
        pe.wait_help(z, RESULTS_APPENDED)
        z.wait_for("Glückszahlen")
        close_window(z, "Berücksichtige")
        last = marked_numbers(z.screen())
        expect_equal(len(last), 6, "last row marked")
        wait_evaluated(z, last)

        z.keys("C-z")
        z.wait_for("Zwischenspeicher", row=CLIP_TITLE_ROW)
        z.wait_until(lambda s: clipboard_lines(z)[0] == SEPARATOR,
                     what="clipboard text")
        lines = clipboard_lines(z)
        rows = [numbers_of_block(lines[2]), numbers_of_block(lines[7]),
                numbers_of_block(lines[12])]
        expect_equal(rows[2], last, "third block is the marked row")
        blocks = [pe.clipboard_block("LOTTO.ZP6", rng, row, counts_of(row))
                  for row in rows]
        for row in rows:
            expect_equal(len(set(row)), 6, "six different numbers")
        expect_equal(lines, ([SEPARATOR] + blocks[0] + blocks[1] +
                             blocks[2])[:CLIP_ROWS], "clipboard blocks")
        z.keys("M-a")
        z.wait_gone("Zwischenspeicher bearbeiten")
        expect_equal(pe.clipboard_size(z),
                     sum(len(l) + 1 for b in blocks for l in b),
                     "clipboard size of three blocks")


def zufallszahlen_defaults_mark_six_numbers_after_a_second():
    with pe.start(BINARY, ROOT, "det-zufall") as z:
        pe.load(z)
        open_determination(z, "z", "Bitte vorgeben")
        started = time.monotonic()
        z.keys("M-o")
        z.wait_until(lambda s: " 6 Zahlen (KombiNr" in s[HELP_ROW - 1],
                     timeout=5, what="evaluation of the random row")
        elapsed = time.monotonic() - started
        assert elapsed >= 0.9, "row ready after %.2f s" % elapsed
        close_window(z, "Bitte vorgeben")
        row = marked_numbers(z.screen())
        expect_equal(len(row), 6, "six numbers marked")
        wait_evaluated(z, row)


def abbrechen_stops_a_search_that_cannot_end():
    with pe.start(BINARY, ROOT, "det-abort") as z:
        pe.load(z)
        open_determination(z, "i", "Suchbedingung")
        # 9999 draws without a hit, more than the file holds: Down twice
        # leads from the count of determinations to that lower bound.
        for cell in ((71, 5), (71, 6), (30, 6)):
            if cell != (71, 5):
                z.keys("Down")
            pe.wait_cursor(z, *cell)
        z.type("9999")
        z.wait_until(lambda s: "Null Treffer    9999  -" in s[5],
                     what="lower bound typed")
        z.keys("Enter")
        pe.wait_help(z, " 1. Auswertung läuft")
        first = z.row(20)
        z.wait_until(lambda s: s[19] != first, what="rows being tried")
        close_window(z, "Suchbedingung")
        z.wait_until(lambda s: " 6 Zahlen (KombiNr" in s[HELP_ROW - 1],
                     what="evaluation of the row left")
        row = marked_numbers(z.screen())
        expect_equal(len(row), 6, "the last row tried stays marked")
        wait_evaluated(z, row)
        # The program goes on: the window opens again.
        open_determination(z, "i", "Suchbedingung")
        close_window(z, "Suchbedingung")


def horoscope(sign_number):
    last = sorted(DRAWS[-1][2])
    return sorted({z * f * sign_number % N + 1 for f in (11, 17)
                   for z in last})


def horoskop_marks_the_numbers_of_the_last_draw():
    with pe.start(BINARY, ROOT, "det-horoskop") as z:
        pe.load(z)
        pe.mark(z, (1, 2))
        for keys, sign_number in (((), 13), (("M-w",), 1)):
            open_determination(z, "h", "Sternzeichen")
            z.keys(*keys)
            z.keys("M-o")
            z.wait_gone("Sternzeichen")
            want = horoscope(sign_number)
            z.wait_until(lambda s: marked_numbers(s) == want,
                         what="numbers of sign %d: %r" % (sign_number, want))
            wait_evaluated(z, want)
        # Abbrechen leaves the field as it is.
        open_determination(z, "h", "Sternzeichen")
        close_window(z, "Sternzeichen")
        expect_equal(marked_numbers(z.screen()), horoscope(1), "unchanged")


def frequent_followers():
    """The Häufigkeitsprognose over the whole file: ratings of the numbers
    after the last draw, ranked as five-character texts."""
    follow = [[0] * 51 for _ in range(51)]
    base = [0] * 6
    for first, second in zip(DRAWS, DRAWS[1:]):
        base = sorted(second[2])
        for x in first[2]:
            for y in base:
                follow[x][y] += 1
    entries = sorted("%3s%2d" % (max(follow[b][y] for b in base)
                                 if max(follow[b][y] for b in base) < 1000
                                 else "...", y)
                     for y in range(1, N + 1))
    return sorted(int(e[-2:]) for e in entries[-24:])


def prognose_marks_the_frequent_followers():
    with pe.start(BINARY, ROOT, "det-prognose") as z:
        pe.load(z)
        open_determination(z, "r", "Prognoseart")
        z.keys("M-f")
        z.keys("M-o")
        want = frequent_followers()
        pe.wait_help(z, "F1=Hilfe  Alt=Öffnet Menü - 24 Zahlen")
        close_window(z, "Prognoseart")
        expect_equal(marked_numbers(z.screen()), want, "forecast")
        wait_evaluated(z, want)


run_cases([
    ("Glückszahlen 3 times fill the clipboard",
     glueckszahlen_three_times_fill_the_clipboard),
    ("Zufallszahlen defaults", zufallszahlen_defaults_mark_six_numbers_after_a_second),
    ("Abbrechen stops a running search",
     abbrechen_stops_a_search_that_cannot_end),
    ("Horoskop", horoskop_marks_the_numbers_of_the_last_draw),
    ("Prognose Häufigkeit", prognose_marks_the_frequent_followers),
])
