"""The frequency statistics on the shipped LOTTO.ZP6: the lists of "Wie oft
gezogen" and of "Zweierkombination" with 7 against counts computed here from
the file, "Unzulässige Eingabe" for "Dreierkombination" 5 and 5, the chart
view with its value label, a printout of two pages into a print file, and
"&Abbrechen" pressed while "Zweierkombination" runs.

The statistics window: "&OK" Alt+O, "&Drucken" Alt+D, "&Grafik"/"&Liste"
Alt+G/Alt+L, "&Abbrechen" Alt+A; the menu "&Statistiken" is Alt+S.
"""

import re

from driver import args, expect_equal, run_cases
import print_expect as pe
import statistic_expect as se
from steps import (PICTURE_COL, PICTURE_ROW, draws_of_class, lotto_path, mark,
                   read_draws, wait_file, wait_page)

BINARY, ROOT = args()
DRAWS = read_draws(lotto_path(ROOT))
LIST_ROWS = 10  # lines each list shows


def open_statistic(z, key, caption):
    z.keys("M-s")
    z.wait_for("Wie oft gezogen...")
    z.keys(key)
    z.wait_until(lambda s: any(caption in l for l in s[:3]) and
                 any("Abbrechen" in l and "Grafik" in l for l in s),
                 what="statistics window " + caption)


def input_row(z):
    return pe.row_of(z, "Auswertung") + 1


def wait_input_focus(z):
    z.wait_cursor_row(input_row(z))


def list_rows(screen):
    top = next(i for i, l in enumerate(screen) if "Normale Liste" in l) + 2
    return screen[top:top + LIST_ROWS]


def shows_lists(screen, normal, sorted_lines):
    """Line i of both lists side by side in row i of the lists."""
    rows = list_rows(screen)
    return all(re.search(re.escape(left) + " .*" + re.escape(right), row)
               for row, left, right in zip(rows, normal, sorted_lines))


def wait_lists(z, normal):
    sorted_lines = se.sorted_descending(normal)
    z.wait_until(lambda s: shows_lists(s, normal, sorted_lines),
                 what="lists %r / %r" % (normal[:2], sorted_lines[:2]))


def draws_in_range(z):
    return se.in_range(DRAWS, *se.evaluation_range(z))


def how_often_lists():
    with pe.start(BINARY, ROOT, "stat-how-often") as z:
        pe.load(z)
        draws = draws_in_range(z)
        open_statistic(z, "o", "Wie oft gezogen")
        pe.wait_help(z, "Zeigt die Ziehungshäufigkeit der Zahlen")
        z.keys("Enter")  # the default button
        wait_lists(z, se.how_often(draws))


def pairs_with_seven():
    with pe.start(BINARY, ROOT, "stat-pairs") as z:
        pe.load(z)
        draws = draws_in_range(z)
        open_statistic(z, "z", "Zweierkombination")
        wait_input_focus(z)
        z.type("7")
        z.keys("M-o")
        expected = se.pairs(draws, 7)
        expect_equal(len(expected), 48, "lines of a pair statistic")
        wait_lists(z, expected)
        z.wait_for("Auswertung mit Zahl")


def triples_of_one_number_refused():
    with pe.start(BINARY, ROOT, "stat-refused") as z:
        pe.load(z)
        open_statistic(z, "d", "Dreierkombination")
        wait_input_focus(z)
        z.type("5")
        z.keys("Tab")
        z.type("5")
        z.bell()
        z.keys("Enter")
        z.wait_for("Unzulässige Eingabe")
        expect_equal(z.bell(), True, "beep before the message")
        z.keys("Enter")
        z.wait_gone("Unzulässige Eingabe")
        # Nothing was computed; the window stays for a new input.
        expect_equal([l for l in list_rows(z.screen()) if " mal die " in l],
                     [], "lines after a refusal")
        z.wait_for("Dreierkombination")


def chart_row(screen, text):
    return next(i + 1 for i, l in enumerate(screen) if text in l)


NUMBER_AXIS = " 1   5    10   15   20   25   30   35   40   45  49"


def chart_view_and_value_label():
    with pe.start(BINARY, ROOT, "stat-chart") as z:
        pe.load(z)
        draws = draws_in_range(z)
        counts = [sum(n in d[2] for d in draws) for n in range(50)]
        open_statistic(z, "o", "Wie oft gezogen")
        z.keys("M-o")
        wait_lists(z, se.how_often(draws))
        z.keys("M-g")
        screen = z.wait_for(NUMBER_AXIS)
        z.wait_until(lambda s: any("Liste" in l and "Abbrechen" in l
                                   for l in s), what="button Liste")
        axis_row = chart_row(screen, NUMBER_AXIS)
        col_of_1 = screen[axis_row - 1].index(NUMBER_AXIS) + 2  # 1-based
        expect_equal(chart_row(screen, "Zahl"), axis_row + 1, "caption row")
        # Pressing on column 1 shows its count until the button is released.
        label = " %d" % counts[1]
        z._mouse(col_of_1, axis_row - 3, 0, "M")
        z.wait_until(lambda s: any(label in l for l in s[axis_row - 12:axis_row]),
                     what="value label %r" % label)
        z._mouse(col_of_1, axis_row - 3, 0, "m")
        z.wait_until(lambda s: not any(label in l
                                       for l in s[axis_row - 12:axis_row]),
                     what="value label gone")
        z.keys("M-l")
        wait_lists(z, se.how_often(draws))
        z.wait_gone(NUMBER_AXIS)


def printout_of_two_pages():
    with pe.start(BINARY, ROOT, "stat-print") as z:
        pe.load(z)
        draws = draws_in_range(z)
        rng = pe.range_text(z)
        open_statistic(z, "a", "Wann wieder gezogen")
        wait_input_focus(z)
        z.type("7")
        z.keys("Enter")
        normal = se.redraw_intervals(draws, 7)
        wait_lists(z, normal)
        z.keys("M-d")
        pe.wait_print_dialog(z)
        z.keys("M-d")
        z.wait_for("(•) Datei:")
        z.keys("M-o")
        z.wait_gone("Druckausgabe")
        job = se.statistic_job("LOTTO.ZP6", rng, "Wann wieder gezogen",
                               " Zahl  7 ohne Zusatzzahl", normal, pe.today())
        data = wait_file(z, "DRUCK.PRN", lambda d: len(d) >= len(job))
        expect_equal(data, job, "DRUCK.PRN")
        expect_equal(data.count(b"\f"), 3, "page feeds of two pages")


def abbrechen_while_pairs_run():
    with pe.start(BINARY, ROOT, "stat-abort") as z:
        pe.load(z)
        draws = draws_in_range(z)
        open_statistic(z, "z", "Zweierkombination")
        wait_input_focus(z)
        z.type("7")
        # Abbrechen arrives with the start and is seen at the run's first
        # pump: the run stops, the window closes without a result.
        z.keys("Enter", "M-a")
        z.wait_gone("Normale Liste")
        pe.wait_help(z, "F1=Hilfe")
        expect_equal(any("Unzulässige" in l for l in z.screen()), False,
                     "no message")
        # The next command finds the window as new and runs normally.
        open_statistic(z, "z", "Zweierkombination")
        wait_input_focus(z)
        expect_equal(z.row(input_row(z)).count("   1  "), 1, "preset field")
        z.type("7")
        z.keys("Enter")
        wait_lists(z, se.pairs(draws, 7))


def number_window_shows_the_marked_row_after_a_statistic():
    """A statistic scores masks of its own and fills the counters the week
    graph of the number-field window reads: afterwards the graph's value
    label shows the weeks and the hit list the draws of the marked row."""
    row = {3, 11, 19, 25, 38, 45}
    counts = [0] * 54
    for d in draws_of_class(DRAWS, row, 9):
        counts[d[0]] += 1
    with pe.start(BINARY, ROOT, "stat-week-graph") as z:
        pe.load(z)
        draws = draws_in_range(z)
        for n in sorted(row):
            mark(z, n)
        z.type("g")
        z.wait_for("Wochengrafik der Treffer")
        open_statistic(z, "z", "Zweierkombination")
        wait_input_focus(z)
        z.type("7")
        z.keys("Enter")
        wait_lists(z, se.pairs(draws, 7))
        z.keys("M-a")
        z.wait_gone("Normale Liste")
        week, y = 30, 5
        z._mouse(PICTURE_COL + week, PICTURE_ROW + y, 0, "M")
        label_row, label_col = PICTURE_ROW + y - 2, PICTURE_COL + week - 8
        z.wait_until(lambda s: s[label_row - 1][label_col - 1:label_col + 7]
                     .rstrip() == " %d" % counts[week],
                     what="label %d of week %d" % (counts[week], week))
        z._mouse(PICTURE_COL + week, PICTURE_ROW + y, 0, "m")
        z.type("r")
        wait_page(z, draws_of_class(DRAWS, row, 9), 0, row, "hit list")


run_cases([
    ("number-field window after a statistic",
     number_window_shows_the_marked_row_after_a_statistic),
    ("Wie oft gezogen: both lists", how_often_lists),
    ("Zweierkombination with 7", pairs_with_seven),
    ("Dreierkombination 5 and 5 refused", triples_of_one_number_refused),
    ("chart view and value label", chart_view_and_value_label),
    ("printout of two pages", printout_of_two_pages),
    ("Abbrechen while Zweierkombination runs", abbrechen_while_pairs_run),
])
