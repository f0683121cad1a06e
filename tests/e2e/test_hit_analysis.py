"""The lower panels of the number-field window and the KombiNr query.

Screen places (1-based terminal cells): the lower panel frame rows 9-20 from
column 34, its picture rows 10-19 from column 35 (hit list 41 columns wide,
its scroll bar in column 76; the week graph rows 10-18, 42 columns, its
scroll bar in row 19); the button captions in row 22.
"""

import re

from driver import Zpdos, args, expect_equal, run_cases
from screen_colours import BG, FG, colour_rows, text_colours
from steps import (HELP_ROW, PICTURE_COL, PICTURE_ROW, draws_of_class,
                   help_line, lotto_path, mark, marked_numbers, menu_rows,
                   panel_lines, read_draws, shown_counts, wait_page, with_file)

BINARY, ROOT = args()
LOTTO = lotto_path(ROOT)

FRAME_ROW, BUTTON_ROW = 9, 22
ROW = {3, 11, 19, 25, 38, 45}
RULER = "└┬───┬────┬────┬────┬────┬────┬────┬────┬────┬────┬───"
AXIS = " 1        10        20        30        40        50  "
DRAWS = read_draws(LOTTO)


def start(files=None):
    return Zpdos(BINARY, files=files or {}, name="hit-analysis")


# -- what the panels should show --------------------------------------------

def frame_caption(screen):
    return screen[FRAME_ROW - 1][34:].split("─")[0].strip(" ┌")


def marked_row(z, row):
    with_file(z, "LOTTO.ZP6")
    for n in sorted(row):
        mark(z, n)


# -- scenarios ---------------------------------------------------------------

def kombi_nr_in_status_line_and_information_panel():
    with start({"LOTTO.ZP6": LOTTO}) as z:
        marked_row(z, ROW)
        z.wait_for("KombiNr 4.085.567, Summe 141", row=HELP_ROW)
        first, last = DRAWS[0], DRAWS[-1]
        head = [
            " Dateiname       : LOTTO.ZP6",
            " Auswertestart   : %02d/%d" % (first[0], first[1] + 1900),
            " Auswerteende    : %02d/%d" % (last[0], last[1] + 1900),
        ]
        cases = [
            # (numbers, lines of the panel after the head)
            (ROW, [" Anzahl Zahlen   : 6", " Zahlengruppen   : ABCDFG",
                   " Dekaden         : 011234", " Endzahlen       : 319585",
                   " Ungerade/Gerade : UUUUGU", " Tief/Hoch       : TTTHHH",
                   " Kombination-Nr  : 4.085.567"]),
            (ROW - {45}, [" Anzahl Zahlen   : 5", " Zahlengruppen   : ABCDF",
                          " Dekaden         : 01123",
                          " Endzahlen       : 31958",
                          " Ungerade/Gerade : UUUUG",
                          " Tief/Hoch       : TTTHH", ""]),
        ]
        for numbers, tail in cases:
            if numbers != ROW:
                mark(z, 45)
            z.type("i")
            expected = head + tail
            screen = z.wait_until(lambda s: panel_lines(s, 10, 42) ==
                                  expected + [""] * (10 - len(expected)),
                                  what="information %r" % tail[:1])
            expect_equal(frame_caption(screen), "Informationen", "caption")


def hit_list_of_all_and_of_one_class():
    with start({"LOTTO.ZP6": LOTTO}) as z:
        marked_row(z, ROW)
        everything = draws_of_class(DRAWS, ROW, 9)
        screen = wait_page(z, everything, 0, ROW, "all hits")
        expect_equal(frame_caption(screen), "Reihen mit Treffer", "caption")
        check_marked_colours(z, everything[0])
        total = len(everything)
        assert total > 40, total
        # (key, first line shown) with the list's maximum at total - 9.
        for key, first in [("PageDown", 10), ("PageDown", 20),
                           ("PageUp", 10), ("End", total - 9),
                           ("PageUp", total - 19), ("Home", 0)]:
            z.keys(key)
            wait_page(z, everything, first, ROW, key)

        # A click on a count label chooses its class, as the Zeigen menu does.
        threes = draws_of_class(DRAWS, ROW, 3)
        expect_equal(shown_counts(z.screen())[3], str(len(threes)), "count")
        col = z.row(4).index("Drei :") + 1
        z.click(col, 4)
        screen = wait_page(z, threes, 0, ROW, "three hits")
        expect_equal(frame_caption(screen), "Reihen mit drei Treffer", "caption")
        z.keys("End")
        wait_page(z, threes, max(len(threes) - 9, 0), ROW, "end of threes")
        z.keys("M-z")
        screen = z.wait_for("Sechs Treffer")
        expect_equal(menu_rows(screen, "Drei Treffer")[:2].strip(), "√",
                     "check mark of Drei Treffer")
        expect_equal(menu_rows(screen, "Alle Treffer")[:2].strip(), "",
                     "check mark of Alle Treffer")
        # Fewer than ten draws: the bar's maximum is 0 and the keys do
        # nothing.
        z.keys("v")
        fours = draws_of_class(DRAWS, ROW, 4)
        assert len(fours) < 10, len(fours)
        screen = wait_page(z, fours, 0, ROW, "four hits")
        expect_equal(frame_caption(screen), "Reihen mit vier Treffer", "caption")
        for key in ("PageDown", "End"):
            z.keys(key)
            wait_page(z, fours, 0, ROW, key + " on four hits")
        # From the information panel a class choice returns to the list and
        # the graph button reads "Grafik" again.
        z.type("g")
        z.wait_until(lambda s: "Reihen" in s[BUTTON_ROW - 1], what="Reihen")
        z.type("i")
        z.wait_until(lambda s: frame_caption(s) == "Informationen",
                     what="information panel")
        z.keys("C-a")
        wait_page(z, everything, 0, ROW, "all hits again")
        screen = z.wait_until(lambda s: "Grafik" in s[BUTTON_ROW - 1],
                              what="button Grafik")
        expect_equal(frame_caption(screen), "Reihen mit Treffer", "caption")


def check_marked_colours(z, draw):
    """Marked numbers of the first list line in yellow, the rest light grey,
    all on blue."""
    rows = colour_rows(z.screen_ansi())
    for i, n in enumerate(sorted(draw[2])):
        col = PICTURE_COL + 8 + 3 * i
        colour = FG[14] if n in ROW else FG[7]
        expect_equal(text_colours(rows, col, PICTURE_ROW, 2),
                     {(colour, BG[1])}, "colour of %d" % n)


def week_counts(row):
    counts = [0] * 101
    for d in draws_of_class(DRAWS, row, 9):
        counts[d[0]] += 1
    return counts


def graph_rows(screen):
    return panel_lines(screen, 9, 42)


def week_graph_shown_scrolled_and_read():
    counts = week_counts(ROW)
    with start({"LOTTO.ZP6": LOTTO}) as z:
        marked_row(z, ROW)
        wait_page(z, draws_of_class(DRAWS, ROW, 9), 0, ROW, "hit list")
        z.type("g")
        screen = z.wait_until(lambda s: graph_rows(s)[7] == RULER[:42] and
                              "Reihen" in s[BUTTON_ROW - 1],
                              what="week graph and button Reihen")
        expect_equal(frame_caption(screen), "Wochengrafik der Treffer",
                     "caption")
        bottom = graph_rows(screen)[6]
        for week in range(1, 42):
            expect_equal(bottom[week] == "▌", counts[week] > 0,
                         "bottom cell of week %d" % week)
        # (key, offset): Page Down and End stop one short of the bar's 20.
        for key, offset in [("End", 19), ("Home", 0), ("PageDown", 10),
                            ("PageDown", 19), ("PageUp", 9), ("PageDown", 19)]:
            z.keys(key)
            z.wait_until(lambda s: graph_rows(s)[7:9] ==
                         [RULER[offset:offset + 42],
                          AXIS[offset:offset + 42].rstrip()],
                         what="%s to ruler and axis at %d" % (key, offset))
        # Holding the mouse on the column of a week shows its count.
        for week, y in [(30, 5), (45, 1)]:
            x = week - 19
            before = graph_rows(z.screen())
            z._mouse(PICTURE_COL + x, PICTURE_ROW + y, 0, "M")
            left, top = (x - 8 if x >= 9 else x), (y - 2 if y > 2 else y)
            label_row, label_col = PICTURE_ROW + top, PICTURE_COL + left
            z.wait_until(lambda s: s[label_row - 1][label_col - 1:
                                                    label_col + 7].rstrip()
                         == " %d" % counts[week],
                         what="label %d of week %d" % (counts[week], week))
            z._mouse(PICTURE_COL + x, PICTURE_ROW + y, 0, "m")
            z.wait_until(lambda s: graph_rows(s) == before,
                         what="label hidden")
        # The bar's own arrow reaches 20; Page Down from there goes to 19.
        for action, offset in [(lambda: z.click(76, 19), 20),
                               (lambda: z.keys("PageDown"), 19)]:
            action()
            z.wait_until(lambda s: graph_rows(s)[8] ==
                         AXIS[offset:offset + 42].rstrip(),
                         what="offset %d" % offset)
        z.type("r")
        wait_page(z, draws_of_class(DRAWS, ROW, 9), 0, ROW, "hit list back")


def kombi_nr_query():
    with start({"LOTTO.ZP6": LOTTO}) as z:
        with_file(z, "LOTTO.ZP6")
        mark(z, 7)

        def query():
            z.type("k")
            return z.wait_for("Abfrage der KombiNr")

        screen = query()
        assert any("Bitte eingeben" in l for l in screen), z.dump(screen)
        # End leaves the selection and shows the prefilled number plainly.
        z.keys("End")
        row = next(i for i, l in enumerate(screen, 1) if "KombiNr:" in l)
        # The selection shows black on cyan, the focused box white on cyan.
        z.wait_until(lambda s: (FG[0], BG[3]) not in
                     {c[1:] for c in colour_rows(z.screen_ansi())[row - 1]},
                     what="selection left")
        prefill = int(re.search(r"KombiNr:\s+(\d+)", z.row(row)).group(1))
        assert 1 <= prefill <= 13983816, prefill
        z.keys("Escape")
        z.wait_gone("Abfrage der KombiNr")
        expect_equal(marked_numbers(z.screen()), [7], "after Escape")

        cases = [
            # (keys after the dialog opened, marked numbers afterwards)
            (["13983816", "Enter"], list(range(44, 50))),
            (["0", "Enter"], [1, 2, 3, 4, 5, 6]),
            (["4085567", "Up", "Enter"], [1, 2, 3, 4, 5, 6]),
            (["4085567", "PageUp", "Enter"], [1, 2, 3, 4, 5, 6]),
            (["4085567", "PageDown", "Enter"], sorted(ROW)),
            (["99999999", "Down", "Enter"], [1, 2, 3, 4, 5, 6]),
        ]
        for keys, expected in cases:
            query()
            for k in keys:
                if k.isdigit():
                    z.type(k)
                else:
                    z.keys(k)
            z.wait_gone("Abfrage der KombiNr")
            z.wait_until(lambda s: marked_numbers(s) == expected,
                         what="marked %r after %r" % (expected, keys))
        z.wait_for("KombiNr 1, Summe 21", row=HELP_ROW)

        # Only digits, at most eight of them.
        query()
        z.bell()
        z.type("a")
        assert z.bell(), "no beep at a letter"
        z.type("123456789")
        assert z.bell(), "no beep at a ninth digit"
        screen = z.wait_for("12345678")
        assert not any("123456789" in l for l in screen), z.dump(screen)
        z.keys("Escape")
        z.wait_gone("Abfrage der KombiNr")
        expect_equal(marked_numbers(z.screen()), [1, 2, 3, 4, 5, 6], "kept")


def automatic_evaluation_off_and_f9():
    five = ROW - {45}
    with start({"LOTTO.ZP6": LOTTO}) as z:
        marked_row(z, ROW)
        wait_page(z, draws_of_class(DRAWS, ROW, 9), 0, ROW, "evaluated")
        toggle_automatic(z, False)
        mark(z, 45)
        z.wait_until(lambda s: set(shown_counts(s).values()) == {"...."},
                     what="dots")
        screen = z.wait_until(lambda s: panel_lines(s) == [""] * 10,
                              what="empty hit list")
        expect_equal(help_line(z), "F1=Hilfe  Alt=Öffnet Menü - 5 Zahlen mit "
                     "%d Reihen wurden ausgewertet" % len(DRAWS), "help line")
        # The list stays empty while the draws hold the old row's classes.
        z.keys("PageDown")
        z.keys("M-z")
        z.wait_for("Sechs Treffer")
        z.keys("d")
        z.wait_until(lambda s: frame_caption(s) == "Reihen mit drei Treffer"
                     and panel_lines(s) == [""] * 10,
                     what="caption and empty list before F9")
        z.keys("F9")
        wait_page(z, draws_of_class(DRAWS, five, 3), 0, five, "F9")
        # Checked again, it evaluates at once and F9 is off.
        mark(z, 45)
        z.wait_until(lambda s: panel_lines(s) == [""] * 10, what="emptied")
        toggle_automatic(z, True)
        wait_page(z, draws_of_class(DRAWS, ROW, 3), 0, ROW,
                  "evaluated when checked")
        mark(z, 45)
        wait_page(z, draws_of_class(DRAWS, five, 3), 0, five,
                  "automatic again")


def toggle_automatic(z, f9_enabled_before):
    """Toggles "Automatisch auswerten"; F9 is disabled exactly while it is
    checked, so its item shows other colours than an enabled item."""
    z.keys("M-o")
    screen = z.wait_for("Automatisch auswerten")
    rows = colour_rows(z.screen_ansi())

    def colours_of(caption):
        row = next(i for i, l in enumerate(screen) if caption in l)
        col = screen[row].index(caption) + 3
        return rows[row][col][1:]

    expect_equal(colours_of("Markierte Zahlen auswerten") ==
                 colours_of("Auswertung drucken"), f9_enabled_before,
                 "F9 enabled")
    z.keys("a")
    z.wait_gone("Automatisch auswerten")


if __name__ == "__main__":
    run_cases([
        ("kombinr", kombi_nr_in_status_line_and_information_panel),
        ("hit list", hit_list_of_all_and_of_one_class),
        ("week graph", week_graph_shown_scrolled_and_read),
        ("kombinr query", kombi_nr_query),
        ("automatic evaluation", automatic_evaluation_off_and_f9),
    ])
