"""The searches of the Ermittlungen menu on LOTTO.ZP6: Viererwiederholungen
("3 x" from 55) and Fünferwiederholungen, a stopped search, Kombinationszahlen
and Summenzahlen, Ziehungsabstand and Zerlegungsprüfung with six marked
numbers and their refusal with five.

Every list is computed here from the draws (search_expect.py); the screen
shows its first lines, the printout (to DRUCK.PRN) all of them. Windows are
found by their texts: the list lines stand inside the list box's border
"│ " ... , the buttons in one row ("OK"/"Stop", "Drucken", "Abbrechen").
"""

import random
import re

from driver import Zpdos, args, expect_equal, run_cases
import print_expect as pe
import search_expect as se
from steps import (HELP_ROW, expected_counts, lottery_file, lotto_path,
                   mark, marked_numbers, read_draws, shown_counts, wait_file,
                   with_file)

BINARY, ROOT = args()
LOTTO = lotto_path(ROOT)
DRAWS = read_draws(LOTTO)
SIX = (3, 11, 19, 25, 38, 45)
LONG = 60  # searches under the sanitizer take several seconds


def start(name, files=None):
    return Zpdos(BINARY, files=files or {"LOTTO.ZP6": LOTTO}, name=name)


def ermittlungen(z, key, shown):
    """Chooses an item of the Ermittlungen menu by its access key."""
    z.keys("M-e")
    z.wait_for("Viererwiederholungen...")
    z.keys(key)
    return z.wait_for(shown)


# The list lines of each window, as they must look.
TWO = r"[ \d]\d"
COUNT = r"[ \d.][\d.]"
ROW = r"(?:[ \d]{3}){6} /(?: \.\.|[ \d]{3}) -[ \d]{3}/\d\d"
FOUR_LINE = TWO + r"(?: " + TWO + r"){3}  = " + COUNT + " mal 4 Treffer"
FIVE_LINE = TWO + r"(?: " + TWO + r"){4}  = " + COUNT + " mal 5 Treffer"
KOMBI_LINE = r"KombiNr [ \d.]{11} : " + ROW
SUM_LINE = r"Summe[ \d]{5} : " + ROW
GAP_LINE = TWO + r"\. Wo \d{4}:  " + TWO + r"(?: " + TWO + r"){5}"


def list_lines(screen, pattern):
    """The list lines on the screen, top to bottom."""
    found = []
    for line in screen:
        m = re.search(pattern, line)
        if m:
            found.append(m.group(0))
    return found


def buttons_row(screen):
    return next((l for l in screen if "Drucken" in l and "Abbrechen" in l), "")


def idle(screen):
    row = buttons_row(screen)
    return " OK " in row and "Stop" not in row


def print_to_file(z):
    """Alt+D on the window's "&Drucken", then "&Datei:" DRUCK.PRN, "&OK";
    returns the printed lines."""
    pe.print_window_to_file(z)
    data = wait_file(z, "DRUCK.PRN", lambda d: d.endswith(b"\f\f"))
    return data.decode("utf-8").split("\r\n")


def body(printed, needle):
    return [l for l in printed if needle in l]


def expect_printed(printed, needle, expected, what):
    expect_equal(body(printed, needle),
                 [pe.MARGIN + pe.centred(l) for l in expected], what)


def heads(printed, title, subtitle):
    return printed.count(pe.MARGIN + pe.frame_line(title, subtitle))


# -- repetitions ---------------------------------------------------------------

FOURS_3X = se.repetition_lines(DRAWS, 4, lambda c: c == 3, 55)
FIVES = se.repetition_lines(DRAWS, 5, lambda c: c >= 2, 55)


def run_search(z):
    z.keys("Enter")
    z.wait_until(lambda s: "Stop" in buttons_row(s) or
                 re.search(r"Prüfe 29/26 - \d+", "\n".join(s)),
                 what="the search started")
    return z.wait_until(lambda s: idle(s) and
                        re.search(r"Prüfe 29/26 - \d+", "\n".join(s)),
                        timeout=LONG, what="the search to end")


def fours_three_times_from_55():
    with start("fours") as z:
        with_file(z, "LOTTO.ZP6")
        screen = ermittlungen(z, "v", "(•) 3 x")
        expect_equal(any("Startjahr   55" in l for l in screen), True,
                     "start year 55")
        screen = run_search(z)
        expect_equal(list_lines(screen, FOUR_LINE), FOURS_3X[:5],
                     "first lines of the list")
        expect_equal(len(FOURS_3X), 467, "lines computed")
        printed = print_to_file(z)
        expect_printed(printed, "mal 4 Treffer", FOURS_3X, "printed list")
        # 467 lines: a new page after every 55, each with the same head.
        expect_equal(heads(printed, "Viererwiederholungen", "3er Wiederholung"),
                     9, "heads")
        expect_equal("\n".join(printed).count("\f"), 8 + 2, "page feeds")


def fives_from_55():
    with start("fives") as z:
        with_file(z, "LOTTO.ZP6")
        ermittlungen(z, "f", "Startjahr")
        screen = run_search(z)
        expect_equal(list_lines(screen, FIVE_LINE), FIVES[:8],
                     "first lines of the list")
        printed = print_to_file(z)
        expect_printed(printed, "mal 5 Treffer", FIVES, "printed list")
        expect_equal(heads(printed, "Fünferwiederholungen", "Wiederholungen"),
                     len(FIVES) // 55 + 1, "heads")


def find(screen, text):
    """The 1-based (column, row) of the first cell of text on the screen."""
    for row, line in enumerate(screen, 1):
        col = line.find(text)
        if col >= 0:
            return col + 1, row
    raise AssertionError("%r not on the screen" % text)


def fours_from_2005_started_by_a_double_click():
    expected = se.repetition_lines(DRAWS, 4, lambda c: c >= 4, 105)
    with start("fours-2005") as z:
        with_file(z, "LOTTO.ZP6")
        ermittlungen(z, "v", "(•) 3 x")
        z.type("05")  # replaces the selected "55"
        screen = z.wait_for("Startjahr   05")
        col, row = find(screen, "( ) 4 x")
        z.double_click(col + 1, row)
        screen = z.wait_until(
            lambda s: idle(s) and "(•) 4 x" in "\n".join(s) and
            re.search(r"Prüfe 29/26 - \d+", "\n".join(s)),
            timeout=LONG, what="the search to end")
        expect_equal(list_lines(screen, FOUR_LINE), expected[:5],
                     "first lines of the list")


def slow_search_draws(count, planted_sets, seed):
    """count different draws, three a week from 1955 on, a large store
    with few lines: nearly all draws take their numbers from 1..20, so each
    of their four-number sets lies in dozens of draws (none in exactly
    three) and every one of their subsets is tested; spread among them, each
    planted set of four numbers from 21..49 lies in exactly three draws."""
    rng = random.Random(seed)
    planted = []
    while len(planted) < planted_sets:
        candidate = set(rng.sample(range(21, 50), 4))
        if all(len(candidate & p) <= 2 for p in planted):
            planted.append(candidate)
    copies = [(p, pair) for p in planted
              for pair in ((1, 2), (3, 4), (5, 6))]
    step = count // len(copies)
    rows, seen = [], set()
    while len(rows) < count:
        k = len(rows)
        if k % step == step // 2 and k // step < len(copies):
            numbers, pair = copies[k // step]
            row = tuple(sorted(numbers | {pair[0] + 2 * (k // step % 7),
                                          pair[1] + 2 * (k // step % 7)}))
        else:
            row = tuple(sorted(rng.sample(range(1, 21), 6)))
        if row in seen:
            continue
        seen.add(row)
        rows.append(row)
    return [(1 + (k // 3) % 52, 1955 + k // 156, list(r))
            for k, r in enumerate(rows)]


def stops_and_the_last_subset():
    """A search is over long before a second key could follow, so the stop
    comes from a second Enter sent with the first: it is seen at the first
    candidate, before any subset is tested. A search to the end leaves the
    last subset it tested marked and evaluated; "Abbrechen" sent with the
    start closes the window at the first candidate and leaves that row."""
    generated = slow_search_draws(9000, 100, 3)
    data = lottery_file(49, generated)
    with start("fours-stop", {"VIELE.ZP6": data}) as z:
        with_file(z, "VIELE.ZP6")
        draws = read_draws(z.path("VIELE.ZP6"))
        expected = se.repetition_lines(draws, 4, lambda c: c == 3, 55)
        assert 5 < len(expected) < 550, len(expected)
        first = draws[0]
        first_progress = "Prüfe %2d/%02d - 0" % (first[0], first[1] % 100)
        ermittlungen(z, "v", "(•) 3 x")
        z.keys("Enter", "Enter")  # the start button, then again: "&Stop"
        screen = z.wait_until(lambda s: idle(s) and
                              first_progress in "\n".join(s),
                              timeout=LONG, what=first_progress)
        expect_equal(list_lines(screen, FOUR_LINE), [], "nothing tested")

        screen = run_search_to(z, draws[-1])
        expect_equal(list_lines(screen, FOUR_LINE), expected[:5],
                     "first lines")
        z.keys("M-a")
        z.wait_gone("Startjahr")
        screen = z.wait_for(" 4 Zahlen mit", row=HELP_ROW)
        row = set(marked_numbers(screen))
        expect_equal(len(row), 4, "marked numbers %r" % sorted(row))
        expect_equal(shown_counts(screen), expected_counts(draws, row),
                     "counts of the marked row")

        ermittlungen(z, "v", "(•) 3 x")
        z.keys("Enter", "M-a")
        z.wait_gone("Startjahr")
        screen = z.wait_for(" 4 Zahlen mit", row=HELP_ROW)
        expect_equal(set(marked_numbers(screen)), row, "the row kept")
        expect_equal(shown_counts(screen), expected_counts(draws, row),
                     "counts after Abbrechen")


def run_search_to(z, last):
    """Starts a search and waits until it has tested the draw `last`."""
    progress = "Prüfe %2d/%02d - " % (last[0], last[1] % 100)
    z.keys("Enter")
    return z.wait_until(lambda s: idle(s) and progress in "\n".join(s),
                        timeout=LONG, what=progress)


# -- Kombinationszahlen and Summenzahlen ------------------------------------------

def wait_count(z, text):
    pattern = re.escape(text) + r"(?!\d)"
    return z.wait_until(lambda s: re.search(pattern, "\n".join(s)),
                        timeout=LONG, what=repr(text))


def kombinationszahlen_with_any_end_digit():
    expected = se.kombi_search(DRAWS, 1, 100000, "?")
    with start("kombinr") as z:
        with_file(z, "LOTTO.ZP6")
        screen = ermittlungen(z, "k", "KombiNr (von-bis) :")
        expect_equal(bool(re.search(r"KombiNr \(von-bis\) :\s+1\s+-\s+100000",
                                    "\n".join(screen))), True, "bounds")
        z.keys("Enter")
        screen = wait_count(z, "Anzahl =  %d" % len(expected))
        screen = z.wait_until(
            lambda s: list_lines(s, KOMBI_LINE)[:7] == expected[:7],
            what="first lines %r" % expected[:2])
        printed = print_to_file(z)
        expect_printed(printed, "KombiNr ", expected, "printed list")
        expect_equal(heads(printed, "Kombinationszahlen",
                           "Endziffer:           ?"), 1, "head")


def kombinationszahlen_input_rules():
    with start("kombinr-input") as z:
        with_file(z, "LOTTO.ZP6")
        ermittlungen(z, "k", "KombiNr (von-bis) :")
        z.bell()
        for key in ("x", "?"):
            z.type(key)
            expect_equal(z.bell(), True, "beep at %r in the lower bound" % key)
        # Nine digits: from the eighth on, the last one typed replaces the
        # eighth.
        z.type("123456789")
        z.wait_until(lambda s: re.search(r"\(von-bis\) :\s+12345679\s+-",
                                         "\n".join(s)), what="cut to 8")
        z.keys("Down")
        z.wait_cursor_row(find(z.screen(), "-  100000")[1])
        z.keys("Down")
        z.wait_cursor_row(find(z.screen(), "Endziffer")[1])
        z.type("?7")
        screen = z.wait_until(lambda s: re.search(r"\(\?=0-9\) :\s+\?7\b",
                                                  "\n".join(s)),
                              what="the pattern ?7")
        expect_equal(z.bell(), False, "no beep in the pattern")
        # 12345679..100000 is empty.
        z.keys("Enter")
        screen = z.wait_until(idle, what="the search done")
        expect_equal(list_lines(screen, KOMBI_LINE), [], "no line")
        printed = print_to_file(z)
        expect_equal(heads(printed, "Kombinationszahlen",
                           "Endziffer:          ?7"), 1, "head")


def summenzahlen_range_and_limit():
    with start("summen") as z:
        with_file(z, "LOTTO.ZP6")
        screen = ermittlungen(z, "u", "Summe   (von-bis):")
        expect_equal(bool(re.search(r"Summe   \(von-bis\):\s+1\s+-\s+300",
                                    "\n".join(screen))), True, "bounds")
        # The whole range: the 275th draw found ends the search.
        z.keys("Enter")
        z.wait_for("Maximale Anzahl der Listeneinträge erreicht !",
                   timeout=LONG)
        z.keys("Enter")
        wait_count(z, "Anzahl =  275")
        first_275 = se.sum_search(DRAWS, 1, 300, "?")
        z.wait_until(lambda s: list_lines(s, SUM_LINE)[:7] == first_275[:7],
                     what="first lines %r" % first_275[:2])
        # 100..110, by typing into the bounds: Alt+S enters the first, Down
        # the second, each with its text selected.
        z.keys("M-s")
        z.type("100")
        bounds = find(z.screen(), "Summe   (von-bis)")[1]
        z.wait_until(lambda s: re.search(r"\(von-bis\):\s+100\s+-", s[bounds - 1]),
                     what="the lower bound typed")
        z.keys("Down")
        z.wait_until(lambda s: z.cursor()[0] > find(s, "-  300")[0],
                     what="the cursor in the upper bound")
        z.type("110")
        z.wait_until(lambda s: re.search(r"Summe   \(von-bis\):\s+100\s+-\s+110",
                                         "\n".join(s)), what="new bounds")
        expected = se.sum_search(DRAWS, 100, 110, "?")
        z.keys("Enter")
        wait_count(z, "Anzahl =  %d" % len(expected))
        z.wait_until(lambda s: list_lines(s, SUM_LINE)[:7] == expected[:7],
                     what="first lines %r" % expected[:2])
        printed = print_to_file(z)
        expect_printed(printed, "Summe ", expected, "printed list")


# -- the checks of six marked numbers ----------------------------------------------

def refused_with_five(z, key, message):
    ermittlungen(z, key, message)
    z.keys("Enter")
    z.wait_gone(message)
    screen = z.screen()
    expect_equal(any("Abstandsübereinstimmungen" in l or "Zerlegung in" in l
                     for l in screen), False, "no window opened")


def ziehungsabstand_with_six_and_refusal_with_five():
    expected = se.gap_lines(DRAWS, set(SIX), 2)
    with start("abstand") as z:
        with_file(z, "LOTTO.ZP6")
        for n in SIX[:5]:
            mark(z, n)
        refused_with_five(z, "a", "Ziehungsabstandsprüfung ist nur mit 6 "
                          "markierten Zahlen möglich!")
        mark(z, SIX[5])
        ermittlungen(z, "a", "Abstandsübereinstimmungen")
        z.keys("M-o")
        wait_count(z, "Anzahl  = %d" % len(expected))
        z.wait_for(se.gap_text(SIX))
        z.wait_until(lambda s: list_lines(s, GAP_LINE)[:7] == expected[:7],
                     what="first lines %r" % expected[:2])
        printed = print_to_file(z)
        expect_printed(printed, ". Wo ", expected, "printed list")
        expect_equal(heads(printed, "Ziehungsabstand", "2 gleiche Abstände"),
                     1, "head")
        numbers = pe.MARGIN + pe.frame_line("Zahlen  :" +
                                            "".join("%3d" % n for n in SIX))
        expect_equal(printed.count(numbers), len(expected) // 55 + 1,
                     "marked numbers in every head")

        # A click on an option empties the list; a double click runs the
        # check with that number of equal gaps.
        col, row = find(z.screen(), "( ) 3")
        z.click(col + 1, row)
        z.wait_until(lambda s: list_lines(s, GAP_LINE) == [] and
                     "Anzahl  =" not in "\n".join(s), what="an empty list")
        three = se.gap_lines(DRAWS, set(SIX), 3)
        z.double_click(col + 1, row)
        wait_count(z, "Anzahl  = %d" % len(three))
        z.wait_until(lambda s: list_lines(s, GAP_LINE)[:7] == three[:7],
                     what="first lines %r" % three[:2])


def zerlegungspruefung_with_six_and_refusal_with_five():
    normal, ordered = se.decomposition(DRAWS, SIX, 3)
    with start("zerlegung") as z:
        with_file(z, "LOTTO.ZP6")
        for n in SIX[:5]:
            mark(z, n)
        refused_with_five(z, "e", "Zerlegungsprüfung ist nur mit 6 markierten "
                          "Zahlen möglich!")
        mark(z, SIX[5])
        ermittlungen(z, "e", "Zerlegung in")
        z.keys("M-o")

        def both_lists(s):
            pairs = [re.findall(r"[ .\d][.\d]x(?: [ \d]\d)+", l) for l in s]
            pairs = [p for p in pairs if len(p) == 2]
            return [p[0] for p in pairs], [p[1] for p in pairs]
        z.wait_until(lambda s: both_lists(s) == (normal[:10], ordered[:10]),
                     what="both lists %r / %r" % (normal[:2], ordered[:2]))
        printed = print_to_file(z)
        rows = [pe.MARGIN + two_columns(a, b) for a, b in zip(normal, ordered)]
        expect_equal([l for l in printed if re.search(r"\dx ", l)], rows,
                     "printed lists")
        expect_equal(heads(printed, "Zerlegungsprüfung", "3er Zerlegung"), 1,
                     "head")


def two_columns(left, right):
    def half(text):
        return " " * round((31 - len(text)) / 2) + text
    line = ("║" + half(left)).ljust(33) + half(right)
    return line.ljust(65) + "║"


run_cases([
    ("Viererwiederholungen 3 x from 55", fours_three_times_from_55),
    ("Fünferwiederholungen", fives_from_55),
    ("Viererwiederholungen 4 x from 05 by a double click",
     fours_from_2005_started_by_a_double_click),
    ("a stop at the first candidate; the last subset evaluated",
     stops_and_the_last_subset),
    ("Kombinationszahlen 1..100000 with ?", kombinationszahlen_with_any_end_digit),
    ("Kombinationszahlen: input rules", kombinationszahlen_input_rules),
    ("Summenzahlen: limit and a range", summenzahlen_range_and_limit),
    ("Ziehungsabstand", ziehungsabstand_with_six_and_refusal_with_five),
    ("Zerlegungsprüfung", zerlegungspruefung_with_six_and_refusal_with_five),
])
