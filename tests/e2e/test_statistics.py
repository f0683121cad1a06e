"""The frequency statistics on the shipped LOTTO.ZP6: the lists of "Wie oft
gezogen" and of "Zweierkombination" with 7 against counts computed here from
the file, "Unzulässige Eingabe" for "Dreierkombination" 5 and 5, the chart
view with its value label and its place, a printout of two pages into a
print file, and "&Abbrechen" pressed while "Zweierkombination" runs. The
number field: Tab leads round the window through the lists, its text is
selected whenever it gets the focus, a longer text is cut to two digits.

The statistics window: "&OK" Alt+O, "&Drucken" Alt+D, "&Grafik"/"&Liste"
Alt+G/Alt+L, "&Abbrechen" Alt+A; the menu "&Statistiken" is Alt+S.
"""

import re

from driver import args, expect_equal, run_cases
import print_expect as pe
import statistic_expect as se
from screen_colours import colour_rows
from steps import (HELP_ROW, PICTURE_COL, PICTURE_ROW, draws_of_class,
                   lotto_path, mark, read_draws, wait_file, wait_page,
                   with_empty_store)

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


def field_text(z):
    """The text of the first number field, inside the input frame."""
    frame = pe.row_of(z, "┌ Auswertung")
    left = z.row(frame).index("┌ Auswertung")
    return z.row(frame + 1)[left + 3:left + 7].strip()


def wait_field(z, text):
    z.wait_until(lambda s: field_text(z) == text,
                 what="number field %r" % text)


def open_pairs(z):
    open_statistic(z, "z", "Zweierkombination")
    wait_input_focus(z)


def run_pairs(z, draws, number):
    z.type(str(number))
    z.keys("Enter")
    wait_lists(z, se.pairs(draws, number))


def click_into_field(z):
    frame = pe.row_of(z, "┌ Auswertung")
    z.click(z.row(frame).index("┌ Auswertung") + 5, frame + 1)


FOCUSED_BUTTON_BG = 44  # the toolkit's blue behind the focused button


def focused_button(z):
    """The caption of the button with the focus, "" when none has it."""
    row = pe.row_of(z, "Abbrechen")
    cells = colour_rows(z.screen_ansi())[row - 1]
    return "".join(ch for ch, _, bg in cells
                   if bg == FOCUSED_BUTTON_BG).strip()


def window_left(screen):
    """0-based column of the window's left border, from its bottom line."""
    return next(l.index("└" + "─" * 63 + "┘") for l in screen
                if "└" + "─" * 63 + "┘" in l)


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
        # A click on an option empties the lists; a double click runs. The
        # file has no Zusatzzahl, so "mit" counts as "ohne".
        row = pe.row_of(z, "( ) Mit")
        col = z.row(row).index("( ) Mit") + 6
        z.click(col, row)
        z.wait_until(lambda s: not any(" mal die " in l for l in list_rows(s)),
                     what="lists emptied")
        z.wait_for("(•) Mit")
        z.double_click(col, row)
        wait_lists(z, se.how_often(draws))


def pairs_with_seven():
    with pe.start(BINARY, ROOT, "stat-pairs") as z:
        pe.load(z)
        draws = draws_in_range(z)
        open_pairs(z)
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
        pe.print_window_to_file(z)
        job = se.statistic_job("LOTTO.ZP6", rng, "Wann wieder gezogen",
                               " Zahl  7 ohne Zusatzzahl", normal, pe.today())
        data = wait_file(z, "DRUCK.PRN", lambda d: len(d) >= len(job))
        expect_equal(data, job, "DRUCK.PRN")
        expect_equal(data.count(b"\f"), 3, "page feeds of two pages")


def abbrechen_while_pairs_run():
    with pe.start(BINARY, ROOT, "stat-abort") as z:
        pe.load(z)
        draws = draws_in_range(z)
        open_pairs(z)
        z.type("7")
        # Abbrechen arrives with the start and is seen at the run's first
        # pump: the run stops, the window closes without a result.
        z.keys("Enter", "M-a")
        z.wait_gone("Normale Liste")
        pe.wait_help(z, "F1=Hilfe")
        expect_equal(any("Unzulässige" in l for l in z.screen()), False,
                     "no message")
        # The next command finds the window as new and runs normally.
        open_pairs(z)
        expect_equal(z.row(input_row(z)).count("   1  "), 1, "preset field")
        run_pairs(z, draws, 7)


def to_list_end(z, normal, sorted_lines, what):
    """Tab, then End until the list that got the focus shows its end: the
    toolkit hands keys that arrive with the Tab to the control before."""
    z.keys("Tab")
    z.wait_until(lambda s: shows_lists(s, normal, sorted_lines)
                 or z.keys("End"), what=what)


def tab_leads_round_the_window():
    """From the number field Tab reaches the chosen Zusatzzahl option, the
    normal list, the sorted list, the four buttons and the field again,
    whose text is selected then; Shift+Tab from the field is "&Abbrechen".
    Without the Zusatzzahl frame Tab goes from the field to the lists."""
    with pe.start(BINARY, ROOT, "stat-tab") as z:
        pe.load(z)
        draws = draws_in_range(z)
        open_statistic(z, "a", "Wann wieder gezogen")
        wait_input_focus(z)
        z.keys("Enter")
        normal = se.redraw_intervals(draws, 1)
        sorted_lines = se.sorted_descending(normal)
        wait_lists(z, normal)
        # A digit typed with the Tab lands on the option, not in the field
        # (which would empty the lists).
        z.keys("Tab", "5")
        row = pe.row_of(z, "(•) Ohne")
        pe.wait_cursor(z, z.row(row).index("(•) Ohne") + 2, row)
        to_list_end(z, normal[-LIST_ROWS:], sorted_lines,
                    "the normal list at its end")
        to_list_end(z, normal[-LIST_ROWS:], sorted_lines[-LIST_ROWS:],
                    "the sorted list at its end")
        for button in ("OK", "Drucken", "Grafik", "Abbrechen"):
            z.keys("Tab")
            z.wait_until(lambda _s, b=button: focused_button(z) == b,
                         what="focus on " + button)
        z.keys("Tab")
        wait_input_focus(z)
        expect_equal(field_text(z), "1", "field after Tab round the window")
        z.type("7")
        wait_field(z, "7")
        z.keys("Enter")
        wait_lists(z, se.redraw_intervals(draws, 7))
        z.keys("BTab")
        z.wait_until(lambda _s: focused_button(z) == "Abbrechen",
                     what="focus on Abbrechen")
        z.keys("Space")
        z.wait_gone("Normale Liste")
        open_pairs(z)
        z.keys("Enter")
        pairs = se.pairs(draws, 1)
        wait_lists(z, pairs)
        to_list_end(z, pairs[-LIST_ROWS:], se.sorted_descending(pairs),
                    "Tab from the field to the normal list")


def field_typed_over_after_a_click():
    """A click into the field after a run selects its text, so what is
    typed replaces it; a third digit cuts the text to its first digit and
    the third: "123" runs with 13."""
    with pe.start(BINARY, ROOT, "stat-click") as z:
        pe.load(z)
        draws = draws_in_range(z)
        open_pairs(z)
        run_pairs(z, draws, 7)
        wait_field(z, "7")
        # The focus goes to the normal list first, then back by a click.
        top = pe.row_of(z, "Normale Liste") + 2
        z.click(z.row(top).index(" mal die ") + 1, top)
        z.wait_until(lambda _s: pe.cursor_row(z) != input_row(z),
                     what="focus out of the field")
        click_into_field(z)
        wait_input_focus(z)
        z.type("123")
        wait_field(z, "13")
        z.keys("Enter")
        wait_lists(z, se.pairs(draws, 13))


# (menu key, caption, chart columns, left edge in the window)
CHART_PLACES = [("o", "Wie oft gezogen", 49, 6),
                ("h", "Wochenverteilung", 53, 4),
                ("a", "Wann wieder gezogen", 60, 0)]


def chart_stands_centred_on_the_window():
    with pe.start(BINARY, ROOT, "stat-chart-place") as z:
        pe.load(z)
        for key, caption, columns, left in CHART_PLACES:
            open_statistic(z, key, caption)
            z.keys("Enter")
            z.wait_for(" mal ")
            z.keys("M-g")
            screen = z.wait_until(
                lambda s: any("└┬" in l for l in s[3:22]), what="the chart")
            ruler = next(l for l in screen[3:22] if "└┬" in l)
            expect_equal(ruler.index("└┬") - window_left(screen) - 1, left,
                         "left edge of a chart of %d columns" % columns)
            z.keys("M-a")
            z.wait_gone("Normale Liste")


def run_in_chart_view_keeps_the_chart_clean():
    """The lists are hidden while the chart is shown: a changed input and a
    new run draw nothing of them over the chart, and they show the new
    result when they come back."""
    with pe.start(BINARY, ROOT, "stat-chart-clean") as z:
        pe.load(z)
        draws = draws_in_range(z)
        open_pairs(z)
        run_pairs(z, draws, 7)
        z.keys("M-g")
        z.wait_for(NUMBER_AXIS)
        click_into_field(z)
        wait_input_focus(z)
        z.keys("End", "BSpace", "BSpace")
        z.type("9")
        z.wait_gone(NUMBER_AXIS)
        z.keys("Enter")
        screen = z.wait_for(NUMBER_AXIS)
        axis_row = chart_row(screen, NUMBER_AXIS)
        first = screen[axis_row - 1].index(NUMBER_AXIS)
        left = window_left(screen)
        for row in range(axis_row - 12, axis_row + 1):
            line = screen[row].ljust(80)
            outside = line[left + 1:first] + line[first + 51:left + 64]
            expect_equal(outside.strip(), "",
                         "beside the chart in row %d" % (row + 1))
        z.keys("M-l")
        wait_lists(z, se.pairs(draws, 9))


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
        open_pairs(z)
        run_pairs(z, draws, 7)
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


# (menu key, caption, help line, input frame, second field, Zusatzzahl frame,
# preset of the first field)
COMMANDS = [
    ("o", "Wie oft gezogen", "Zeigt die Ziehungshäufigkeit der Zahlen",
     None, False, True, None),
    ("w", "Wann zuletzt gezogen",
     "Ermittelt wann die Zahlen zuletzt auftraten", None, False, True, None),
    ("i", "Wie oft * Wann zuletzt",
     "Ermittelt das Produkt aus 'Wann zuletzt' * 'Wie oft'", None, False,
     True, None),
    ("a", "Wann wieder gezogen", "Zeigt wann eine Zahl wieder auftrat",
     "Auswertung Zahl", False, True, " 1"),
    ("e", "Wie oft danach gezogen",
     "Zeigt wie oft Zahlen in der Folgewoche auftraten", "Auswertung Zahl",
     False, True, " 1"),
    ("h", "Wochenverteilung",
     "Zeigt die Häufigkeitsübersicht einer Zahl wochenweise",
     "Auswertung Zahl", False, True, " 1"),
    ("j", "Jahresverteilung",
     "Zeigt die Häufigkeitsübersicht einer Zahl jahresweise",
     "Auswertung Zahl", False, True, " 1"),
    ("r", "Gruppenverteilung", "Berechnet die Gruppenverteilung", None, False,
     False, None),
    ("z", "Zweierkombination", "Eine konstante Zahl mit den Anderen",
     "Auswertung mit Zahl", False, False, " 1"),
    ("d", "Dreierkombination", "Zwei konstanze Zahlen mit allen Andern",
     "Auswertung Zahlen", True, False, " 1"),
    ("g", "Zahlengruppen", "Zeigt Auftreten benachbarter Zahlen",
     "Auswertung Gruppe (2-6)", False, False, " 2"),
    ("p", "Wie oft an Position",
     "Ermittelt wie oft eine Zahl an der Position auftrat",
     "Auswertung Position (1-6)", False, False, " 1"),
]

LEGEND = ("  Eingabetaste drücken            T = Tief         H = Hoch",
          "        (Enter)                   U = Ungerade     G = Gerade")


def every_statistics_command():
    with pe.start(BINARY, ROOT, "stat-commands") as z:
        pe.load(z)
        for key, caption, help_text, frame, second, zusatz, preset in COMMANDS:
            open_statistic(z, key, caption)
            screen = pe.wait_help(z, help_text)
            window = screen[2:23]
            shown = lambda text: any(text in l for l in window)
            expect_equal(shown("Auswertung Zusatzzahl"), zusatz,
                         caption + ": Zusatzzahl frame")
            expect_equal(shown(LEGEND[0]) and shown(LEGEND[1]),
                         caption == "Gruppenverteilung", caption + ": legend")
            if frame is None:
                expect_equal(shown("Auswertung "), zusatz,
                             caption + ": no input frame")
            else:
                row = next(l for l in window if frame + " " in l)
                fields = window[window.index(row) + 1]
                expect_equal(re.findall(r"│ +(\d)(?: +(\d))? ", fields)[0],
                             (preset.strip(), "2" if second else ""),
                             caption + ": fields")
            z.keys("M-a")
            z.wait_gone("Normale Liste")
            pe.wait_help(z, "F1=Hilfe")


def refused_without_draws():
    with pe.start(BINARY, ROOT, "stat-empty") as z:
        with_empty_store(z)
        z.keys("M-s")
        z.wait_for("Wie oft gezogen...")
        z.keys("o")
        z.wait_for("Ohne Datensatz nicht möglich!")
        z.keys("Enter")
        z.wait_gone("Ohne Datensatz nicht möglich!")
        expect_equal(any("Normale Liste" in l for l in z.screen()), False,
                     "no statistics window")


YEAR_AXIS = "   1970  75   80   85   90   95  2000  05   10   15   20   25 "


def years_up_to_the_end_of_the_range():
    with pe.start(BINARY, ROOT, "stat-years") as z:
        pe.load(z)
        draws = draws_in_range(z)
        last_year = draws[-1][1] + 1900
        open_statistic(z, "j", "Jahresverteilung")
        wait_input_focus(z)
        z.type("7")
        z.keys("Enter")
        expected = se.year_distribution(draws, 7, last_year)
        wait_lists(z, expected)
        # The last lines of the normal list are the last years. End is sent
        # again until the list has the focus; at the end it changes nothing.
        z.keys("M-n")
        z.wait_until(lambda s: any(expected[-1] in l for l in list_rows(s))
                     or z.keys("End"), what="line of %d" % last_year)
        # The chart shows the 60 years up to the last one.
        z.keys("M-g")
        screen = z.wait_for(YEAR_AXIS)
        axis_row = chart_row(screen, YEAR_AXIS)
        first_col = screen[axis_row - 1].index(YEAR_AXIS) + 2
        count_1967 = sum(7 in d[2] and d[1] == 67 for d in draws)
        z._mouse(first_col, axis_row - 3, 0, "M")
        z.wait_until(lambda s: any(" %d " % count_1967 in l
                                   for l in s[axis_row - 12:axis_row]),
                     what="value label of 1967")
        z._mouse(first_col, axis_row - 3, 0, "m")


def changed_input_empties_the_lists():
    with pe.start(BINARY, ROOT, "stat-changed") as z:
        pe.load(z)
        draws = draws_in_range(z)
        open_statistic(z, "h", "Wochenverteilung")
        wait_input_focus(z)
        z.type("7")
        z.keys("Enter")
        weeks = ["%s mal in der %s. Woche" % (se.count4(sum(
            7 in d[2] and d[0] == w for d in draws)), se.number2(w))
            for w in range(1, 54)]
        wait_lists(z, weeks)
        z.keys("BSpace")
        z.wait_until(lambda s: not any("Woche" in l for l in list_rows(s)),
                     what="lists emptied")
        z.type("8")
        # "&Grafik" is disabled until the next run: the lists stay in view.
        z.keys("M-g")
        z.keys("M-o")
        wait_lists(z, ["%s mal in der %s. Woche" % (se.count4(sum(
            8 in d[2] and d[0] == w for d in draws)), se.number2(w))
            for w in range(1, 54)])


run_cases([
    ("every statistics command", every_statistics_command),
    ("refused without draws", refused_without_draws),
    ("years up to the end of the range", years_up_to_the_end_of_the_range),
    ("a changed input empties the lists", changed_input_empties_the_lists),
    ("number-field window after a statistic",
     number_window_shows_the_marked_row_after_a_statistic),
    ("Wie oft gezogen: both lists", how_often_lists),
    ("Zweierkombination with 7", pairs_with_seven),
    ("Dreierkombination 5 and 5 refused", triples_of_one_number_refused),
    ("chart view and value label", chart_view_and_value_label),
    ("printout of two pages", printout_of_two_pages),
    ("Abbrechen while Zweierkombination runs", abbrechen_while_pairs_run),
    ("Tab leads round the window", tab_leads_round_the_window),
    ("the field is typed over after a click", field_typed_over_after_a_click),
    ("the chart stands centred on the window",
     chart_stands_centred_on_the_window),
    ("a run in chart view keeps the chart clean",
     run_in_chart_view_keeps_the_chart_clean),
])
