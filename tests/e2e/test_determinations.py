"""The determinations of the Ermittlungen menu in the real program over the
shipped LOTTO.ZP6: Glückszahlen with several determinations fill the
clipboard (and a full clipboard ends them with its message), Glückszahlen
and Pechzahlen grow the marked numbers, Zufallszahlen shuffle a row for a
second, Abbrechen stops a search that cannot end, Prognosen and Horoskop
mark the numbers the rules give for the shipped history, and the count
boxes keep to their input rules, which run on leaving a box however the
focus leaves it.

Rows taken from the screen are checked against counts computed here from
the file itself.
"""

import re
import time

from driver import args, expect_equal, run_cases
import print_expect as pe
from steps import (HELP_ROW, expected_counts, lottery_file, lotto_path,
                   marked_numbers, read_draws, shown_counts, with_file)

BINARY, ROOT = args()
DRAWS = read_draws(lotto_path(ROOT))
N = 49
SEPARATOR = "-" * 58
RESULTS_APPENDED = "Ergebnisse wurden in den Zwischenspeicher übernommen"

# The clipboard window's text box (see test_clipboard.py).
CLIP_TITLE_ROW, CLIP_ROW, CLIP_COL, CLIP_WIDTH, CLIP_ROWS = 3, 6, 10, 62, 14


# The row text of each window's first box: the window is ready for keys
# once the cursor stands there.
FIRST_BOX = {"Berücksichtige": "Ermittlungen", "Suchbedingung": "Anzahl E",
             "Bitte vorgeben": "Anzahl Ermittlungen"}


def wait_focus_row(z, text):
    """Waits until the cursor stands in the row that shows text; keys typed
    right after an Alt key may otherwise be read with it."""
    z.wait_until(lambda s: text in s[pe.cursor_row(z) - 1],
                 what="focus in the row of %r" % text)


def open_determination(z, key, shown):
    z.keys("M-e")
    z.wait_for("Glückszahlen...")
    z.keys(key)
    z.wait_for(shown)
    # Keys sent before the buttons are drawn may be lost.
    z.wait_for("Abbrechen")
    if shown in FIRST_BOX:
        wait_focus_row(z, FIRST_BOX[shown])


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
        # The status line counts the three blocks while the window is open.
        grown = pe.clipboard_size(z)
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
        size = sum(len(l) + 1 for b in blocks for l in b)
        expect_equal(grown, size, "size shown while the window was open")
        expect_equal(pe.clipboard_size(z), size,
                     "clipboard size of three blocks")


def full_clipboard_ends_the_series_with_its_message():
    with pe.start(BINARY, ROOT, "det-full") as z:
        pe.load(z)
        pe.mark(z, pe.SIX)
        z.keys("F4")
        pe.wait_help(z, "Ergebnis wurde in den Zwischenspeicher übernommen")
        block = pe.clipboard_size(z)
        # F4 until the clipboard holds 30000 characters or more.
        presses = 1
        while pe.clipboard_size(z) + 59 < 30000:
            batch = min(20, -(-(30000 - 59 - presses * block) // block))
            z.keys(*["F4"] * batch)
            presses += batch
            z.wait_until(lambda s: pe.clipboard_size(z) == presses * block,
                         what="%d blocks" % presses)
        open_determination(z, "g", "Berücksichtige")
        z.type("2")
        z.keys("Enter")
        z.wait_for("Fehlender Speicher oder Zwischenspeicher voll!")
        z.wait_for("Auswertung abgebrochen.")
        z.keys("Enter")
        z.wait_gone("Fehlender Speicher oder Zwischenspeicher voll!")
        expect_equal(pe.clipboard_size(z), presses * block, "nothing appended")
        close_window(z, "Berücksichtige")


def glueckszahlen_without_a_start_triple_end_with_a_message():
    """1000 equal draws hold every triple 0 or 1000 times, never the 3 times
    a lucky start needs: a series of two ends at once with the message,
    nothing marked and nothing in the clipboard."""
    draws = [(k % 52 + 1, 1950 + k // 52, [4, 8, 15, 16, 23, 42])
             for k in range(1000)]
    with pe.start(BINARY, ROOT, "det-no-triple",
                  {"GLEICH.ZP6": lottery_file(N, draws)}) as z:
        with_file(z, "GLEICH.ZP6")
        before = pe.clipboard_size(z)
        open_determination(z, "g", "Berücksichtige")
        z.type("2")
        z.keys("Enter")
        z.wait_for("Im Auswertungsbereich wurde keine Dreierkombination "
                   "genau 3 mal gezogen.")
        z.wait_for("Auswertung abgebrochen.")
        z.keys("Enter")
        z.wait_gone("genau 3 mal gezogen")
        close_window(z, "Berücksichtige")
        expect_equal(marked_numbers(z.screen()), [], "nothing marked")
        expect_equal(pe.clipboard_size(z), before, "nothing appended")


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


LUCKY_WEIGHTS = {2: 1, 3: 7, 8: 14, 4: 140, 5: 7000, 7: 70000, 6: 700000}
UNLUCKY_WEIGHTS = {2: 1, 3: 7, 8: 14, 4: 140, 5: 700000, 7: 1400000,
                   6: 18000000}


def grown_row(start, size, weights, lucky):
    """The greedy growth from the marked numbers: the best score wins, the
    later number of equal scores."""
    row = set(start)
    while len(row) < size:
        best, choice = (0 if lucky else float("inf")), None
        for g in range(1, N + 1):
            if g in row:
                continue
            counts = counts_of(row | {g})
            score = sum(w * counts[k] for k, w in weights.items())
            if (score >= best) if lucky else (score <= best):
                best, choice = score, g
        row.add(choice)
    return sorted(row)


def grows_the_marked_numbers(key, weights, lucky):
    start = (7, 21, 40)
    with pe.start(BINARY, ROOT, "det-grow-" + key) as z:
        pe.load(z)
        pe.mark(z, start)
        open_determination(z, key, "Berücksichtige")
        z.keys("M-m")
        z.wait_for("(•) Markierte Zahlen")
        z.keys("M-z")
        wait_focus_row(z, "Zahlen   ")
        z.type("5")
        z.keys("M-o")
        want = grown_row(start, 5, weights, lucky)
        z.wait_until(lambda s: " 5 Zahlen mit 3693" in s[HELP_ROW - 1],
                     what="row of five evaluated")
        close_window(z, "Berücksichtige")
        expect_equal(marked_numbers(z.screen()), want, "grown row")
        wait_evaluated(z, want)


def bound_below_its_lower_one_is_raised_when_left():
    with pe.start(BINARY, ROOT, "det-bounds") as z:
        pe.load(z)
        open_determination(z, "i", "Suchbedingung")
        z.keys("M-d")
        wait_focus_row(z, "Drei Treffer")
        z.type("12")
        row = next(i for i, l in enumerate(z.screen()) if "Drei Treffer" in l)
        z.wait_until(lambda s: re.search(r"Drei Treffer +12 +- +9999", s[row]),
                     what="lower bound typed")
        # End leads to the last upper bound, Up back to the one of Drei.
        z.keys("End")
        z.wait_cursor_row(row + 6)
        for up in range(5, 0, -1):
            z.keys("Up")
            z.wait_cursor_row(row + up)
        z.type("3")
        z.wait_until(lambda s: re.search(r"Drei Treffer +12 +- +3 ", s[row]),
                     what="upper bound typed")
        z.keys("Up")
        z.wait_until(lambda s: "Drei Treffer      12  -    12" in s[row],
                     what="upper bound raised")
        close_window(z, "Suchbedingung")


def zufallszahlen_refuse_a_row_of_all_numbers():
    with pe.start(BINARY, ROOT, "det-zufall-49") as z:
        pe.load(z)
        pe.mark(z, (5, 6))
        open_determination(z, "z", "Bitte vorgeben")
        z.keys("M-z")
        wait_focus_row(z, "Anzahl Zahlen")
        z.type("49")
        z.keys("M-o")
        z.wait_for("Unzuläßige Eingabe!")
        z.keys("Enter")
        z.wait_gone("Unzuläßige Eingabe!")
        close_window(z, "Bitte vorgeben")
        expect_equal(marked_numbers(z.screen()), [5, 6], "row unchanged")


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


def prognosis(kind):
    """The forecast of a kind over the whole file (all of it in the range):
    the ratings of the numbers after the last draw, ranked as the program's
    five-character texts."""
    follow = [[0] * 51 for _ in range(51)]
    base = [0] * 6
    for first, second in zip(DRAWS, DRAWS[1:]):
        base = sorted(second[2])
        for x in first[2]:
            for y in base:
                follow[x][y] += 1

    def ranking(pick):
        entries = []
        for y in range(1, N + 1):
            rating = pick(follow[b][y] for b in base)
            entries.append(("%3d" % rating if rating < 1000 else "...") +
                           "%2d" % y)
        return sorted(entries)

    def numbers(entries, positions):
        return {int(entries[p][-2:]) for p in positions
                if 0 <= p < len(entries)}

    high = ranking(max)
    if kind == "frequent":
        return sorted(numbers(high, range(N - 24, N)))
    low = ranking(min)
    if kind == "rare":
        return sorted(numbers(low, range(24)))
    marked = numbers(high, range(N - 36, N - 24))
    return sorted(marked | numbers(sorted(high[12:] + low), range(24, 36)))


def prognose_marks_the_forecast_of_each_kind():
    with pe.start(BINARY, ROOT, "det-prognose") as z:
        pe.load(z)
        for key, kind in (("M-f", "frequent"), ("M-b", "rare"),
                          ("M-g", "balanced")):
            want = prognosis(kind)
            open_determination(z, "r", "Prognoseart")
            z.keys(key)
            z.keys("M-o")
            pe.wait_help(z, " %d Zahlen mit 3693" % len(want))
            close_window(z, "Prognoseart")
            expect_equal(marked_numbers(z.screen()), want, kind + " forecast")
            wait_evaluated(z, want)


def count_box_keeps_two_digits_the_last_replaced():
    with pe.start(BINARY, ROOT, "det-digits") as z:
        pe.load(z)
        open_determination(z, "z", "Bitte vorgeben")
        z.keys("M-z")
        wait_focus_row(z, "Anzahl Zahlen")
        z.type("123")
        row = pe.cursor_row(z) - 1
        z.wait_until(lambda s: re.search(r"Anzahl Zahlen +13 ", s[row]),
                     what="cut to two digits")
        z.keys("Up")
        wait_focus_row(z, "Anzahl Ermittlungen")
        z.keys("M-o")
        z.wait_until(lambda s: " 13 Zahlen mit 3693" in s[HELP_ROW - 1],
                     timeout=5, what="row of 13 evaluated")
        close_window(z, "Bitte vorgeben")
        expect_equal(len(marked_numbers(z.screen())), 13, "numbers marked")


def count_row(z, label):
    return next(l for l in z.screen() if label in l)


def wait_row(z, label, pattern, what):
    z.wait_until(lambda s: any(label in l and re.search(pattern, l)
                               for l in s), what=what)


def glueckszahlen_count_rules_run_however_the_focus_leaves():
    """With marked numbers a count of determinations above 1 is written back
    by its format and turns "Markierte Zahlen" off when the focus leaves the
    box by an access key or a click: the access key or click on "Markierte
    Zahlen" then chooses nothing. A count of 1 turns it on again."""
    with pe.start(BINARY, ROOT, "det-leave") as z:
        pe.load(z)
        pe.mark(z, (5, 6))
        open_determination(z, "g", "Berücksichtige")
        z.type("2")
        wait_row(z, "Ermittlungen", r"Ermittlungen {3}2 ", "2 typed")
        z.keys("M-m")
        wait_row(z, "Ermittlungen", r"Ermittlungen {4}2 ",
                 "2 formatted on leaving by Alt+M")
        wait_row(z, "Zufallszahlen", r"\(•\) Zufallszahlen",
                 "random start kept")
        expect_equal("( ) Markierte Zahlen" in count_row(z, "Markierte"),
                     True, "Alt+M on the disabled option")
        z.keys("M-e")
        wait_focus_row(z, "Ermittlungen")
        z.type("3")
        wait_row(z, "Ermittlungen", r"Ermittlungen {3}3 ", "3 typed")
        row = pe.row_of(z, "Markierte Zahlen")
        z.click(z.row(row).index("Markierte Zahlen") + 1, row)
        wait_row(z, "Ermittlungen", r"Ermittlungen {4}3 ",
                 "3 formatted on leaving by a click")
        expect_equal("( ) Markierte Zahlen" in count_row(z, "Markierte"),
                     True, "click on the disabled option")
        z.keys("M-e")
        wait_focus_row(z, "Ermittlungen")
        z.type("1")
        z.keys("M-z")
        wait_row(z, "Ermittlungen", r"Ermittlungen {4}1 ",
                 "1 formatted on leaving by Alt+Z")
        wait_focus_row(z, "Zahlen ")
        z.keys("M-m")
        wait_row(z, "Markierte", r"\(•\) Markierte Zahlen",
                 "marked numbers chosen with a count of 1")
        close_window(z, "Berücksichtige")


def gewinnzahlen_bounds_rewritten_however_the_focus_leaves():
    """A lower bound is written back by its format when an access key moves
    on, an upper bound below it is raised when a click moves on."""
    with pe.start(BINARY, ROOT, "det-bounds-leave") as z:
        pe.load(z)
        open_determination(z, "i", "Suchbedingung")
        z.keys("M-d")
        wait_focus_row(z, "Drei Treffer")
        z.type("5")
        wait_row(z, "Drei Treffer", r"Drei Treffer {4}5 ", "5 typed")
        z.keys("M-v")
        wait_row(z, "Drei Treffer", r"Drei Treffer {7}5  -  9999",
                 "lower bound formatted on leaving by Alt+V")
        wait_focus_row(z, "Vier Treffer")
        row = pe.row_of(z, "Drei Treffer")
        z.click(z.row(row).index("9999") + 1, row)
        wait_focus_row(z, "Drei Treffer")
        z.type("3")
        wait_row(z, "Drei Treffer", r"-  3 ", "upper bound typed")
        below = pe.row_of(z, "3+ Zusatzzahl")
        z.click(z.row(below).index("9999") + 1, below)
        wait_row(z, "Drei Treffer", r"Drei Treffer {7}5  - {5}5",
                 "upper bound raised on leaving by a click")
        close_window(z, "Suchbedingung")


def gewinnzahlen_down_on_ok_leads_to_the_counts():
    """Up and Down run along one sequence: Up from the first count box to
    "&OK", Down from there back to that box."""
    with pe.start(BINARY, ROOT, "det-ok-down") as z:
        pe.load(z)
        open_determination(z, "i", "Suchbedingung")
        z.keys("Up")
        z.wait_until(lambda _s: pe.cursor_row(z) == 0, what="focus on OK")
        z.keys("Down")
        wait_focus_row(z, "Anzahl E")
        z.type("3")
        wait_row(z, "Anzahl Ermittlungen", r": {3}3 ", "count typed")
        close_window(z, "Suchbedingung")


run_cases([
    ("Glückszahlen 3 times fill the clipboard",
     glueckszahlen_three_times_fill_the_clipboard),
    ("full clipboard ends the series",
     full_clipboard_ends_the_series_with_its_message),
    ("Glückszahlen without a start triple",
     glueckszahlen_without_a_start_triple_end_with_a_message),
    ("Zufallszahlen defaults", zufallszahlen_defaults_mark_six_numbers_after_a_second),
    ("Abbrechen stops a running search",
     abbrechen_stops_a_search_that_cannot_end),
    ("Horoskop", horoskop_marks_the_numbers_of_the_last_draw),
    ("Glückszahlen grow the marked numbers",
     lambda: grows_the_marked_numbers("g", LUCKY_WEIGHTS, True)),
    ("Pechzahlen grow the marked numbers",
     lambda: grows_the_marked_numbers("p", UNLUCKY_WEIGHTS, False)),
    ("Gewinnzahlen raise an upper bound",
     bound_below_its_lower_one_is_raised_when_left),
    ("Zufallszahlen refuse 49 numbers",
     zufallszahlen_refuse_a_row_of_all_numbers),
    ("Prognose of each kind", prognose_marks_the_forecast_of_each_kind),
    ("count box keeps two digits", count_box_keeps_two_digits_the_last_replaced),
    ("Glückszahlen count rules on every way out",
     glueckszahlen_count_rules_run_however_the_focus_leaves),
    ("Gewinnzahlen bounds on every way out",
     gewinnzahlen_bounds_rewritten_however_the_focus_leaves),
    ("Gewinnzahlen Down on OK", gewinnzahlen_down_on_ok_leads_to_the_counts),
])
