"""Shared steps of the print and clipboard scenarios: a loaded LOTTO.ZP6
with marked numbers, what the screen says about it, and the texts a
printout or the clipboard must then hold, built from the layout rules."""

import os
import re
import time

from driver import Zpdos
from steps import (HELP_ROW, PROGRESS_ROW, TITLE_ROW, lotto_path, number_cell,
                   shown_counts, with_file)

IDENTIFICATION = "ZAHLENPILOT Version 6.0 - Statistik für Lotto 6 aus 49"
MARGIN = " " * 10
SIX = (3, 11, 19, 25, 38, 45)

# Labels of the hit counts in a printout, by class code.
LABELS = {0: "Null :", 1: "Ein  :", 2: "Zwei :", 3: "Drei :", 4: "Vier :",
          5: "Fünf :", 6: "Sechs:", 7: "5+ Zu:", 8: "3+ Zu:"}
PRESENTATION = (0, 1, 2, 3, 8, 4, 5, 7, 6)


def start(binary, root, name, files=None):
    all_files = {"LOTTO.ZP6": lotto_path(root)}
    all_files.update(files or {})
    return Zpdos(binary, files=all_files, name=name)


def load(z):
    """Presses past the about box and opens LOTTO.ZP6 at start-up."""
    return with_file(z, "LOTTO.ZP6")


def mark(z, numbers):
    for n in numbers:
        z.click(*number_cell(n))
    z.wait_for(" %d Zahlen" % len(numbers), row=HELP_ROW)


def hit_counts(z):
    """The nine counts of the hit panel, by class code."""
    shown = shown_counts(z.screen())
    assert sorted(shown) == sorted(LABELS) and \
        all(v.isdigit() for v in shown.values()), "hit counts %r" % shown
    return {code: int(value) for code, value in shown.items()}


def range_text(z):
    """The evaluation range of the title line as " 1/55 - 27/26"."""
    m = re.search(r"\((\d\d)/\d\d(\d\d)-(\d\d)/\d\d(\d\d)\)",
                  z.row(TITLE_ROW))
    assert m, z.row(TITLE_ROW)
    sw, sy, ew, ey = m.groups()
    return "%2d/%s - %2d/%s" % (int(sw), sy, int(ew), ey)


def clipboard_size(z):
    m = re.search(r"Zwischenspeicher = (\d+) Byte", z.row(PROGRESS_ROW))
    assert m, z.row(PROGRESS_ROW)
    return int(m.group(1))


def wait_cursor(z, col, row):
    """Waits until the terminal cursor is at a 1-based cell."""
    z.wait_until(lambda s: z.cursor() == (col, row),
                 what="cursor at column %d, row %d" % (col, row))


def cursor_row(z):
    """1-based row of the terminal cursor; 0 while it is hidden."""
    shown = z._format("#{cursor_flag}") == "1"
    return z.cursor()[1] if shown else 0


def row_of(z, text):
    return next(i + 1 for i, l in enumerate(z.screen()) if text in l)


def wait_print_dialog(z, *expected):
    """Waits for "Druckausgabe" drawn to its buttons, every expected list of
    texts together in one row. Keys sent while the dialog is still being set
    up may be lost."""
    z.wait_for("Druckausgabe")
    expected = expected + (["OK", "Abbrechen"],)
    return z.wait_until(
        lambda s: all(any(all(t in l for t in e) for l in s) for e in expected),
        what="print dialog showing %r" % (expected,))


def wait_help(z, text):
    return z.wait_for(text, row=HELP_ROW)


# -- the print layout ------------------------------------------------------

def frame_line(left, right=""):
    return "║   " + left + " " * (58 - len(left) - len(right)) + right + "   ║"


def centred(text):
    lead = round((64 - len(text)) / 2)  # Python rounds halves to even too
    return "║" + (" " * lead + text).ljust(64) + "║"


TOP = "╔" + "═" * 64 + "╗"
SEPARATOR = "╟" + "─" * 64 + "╢"
BOTTOM = "╚" + "═" * 64 + "╝"


def grouped9(n):
    return "{:,}".format(n).replace(",", ".").rjust(9)


def today():
    return time.strftime("%d.%m.%y")


def evaluation_job(file_name, rng, numbers, counts, date):
    """One "Auswertung drucken" job as bytes: head, body, foot, two feeds."""
    lines = [TOP,
             frame_line("ZAHLENPILOT Auswertung       ", "Druckdatum: " + date),
             frame_line("Datei: " + file_name.ljust(12), "Bereich: " + rng),
             frame_line("Auswertung drucken"),
             SEPARATOR]
    nums = ["%3d" % n for n in numbers]
    for i in range(0, len(nums), 17):
        lead = "Zahlen " if i == 0 else " " * 7
        lines.append(frame_line(lead + "".join(nums[i:i + 17])))
    lines += [centred(" "), centred("Anzahl Treffer"), centred(" ")]
    grid = ((0, 3, 5), (1, 8, 7), (2, 4, 6))
    for codes in grid:
        lines.append(centred(" ║ ".join(LABELS[c] + grouped9(counts[c])
                                        for c in codes)))
    lines += [SEPARATOR, centred(IDENTIFICATION), BOTTOM]
    text = "".join(MARGIN + l + "\r\n" for l in lines) + "\f\f"
    return text.encode("utf-8")


# -- the clipboard -----------------------------------------------------------

def count5(n):
    s = str(n)
    return s.rjust(5) if len(s) <= 5 else "....."


def clipboard_block(file_name, rng, numbers, counts):
    """The lines F4 appends for the marked row."""
    return ["Datei   :  " + file_name.ljust(12) + " (Bereich " + rng + ")",
            "Zahlen  :" + "".join("%3d" % n for n in numbers),
            "             0T   1T   2T   3T  3+T   4T   5T  5+T   6T",
            "Ergebnis: " + "".join(count5(counts[c]) for c in PRESENTATION),
            "-" * 58]


def prn_files(z):
    return sorted(n for n in os.listdir(z.workdir) if n.upper().endswith(".PRN"))


def print_window_to_file(z, *expected):
    """A result window's "&Drucken" (Alt+D), then "&Datei:" DRUCK.PRN and
    "&OK"; waits for the print dialog (with the expected texts) to go."""
    z.keys("M-d")
    wait_print_dialog(z, *expected)
    z.keys("M-d")
    z.wait_for("(•) Datei:")
    z.keys("M-o")
    z.wait_gone("Druckausgabe")
