"""The clipboard: F4 appends the block of the marked row, Ctrl+Z opens the
window "Zwischenspeicher" to edit, clear ("&Löschen", Alt+L), leave
("&Abbrechen", Alt+A) and print it ("&Drucken", Alt+D).

Screen places: the window's title is in row 3; its text box shows text line
i in terminal row 6 + i from column 10 on, 62 columns wide.
"""

import os

from driver import args, expect_equal, run_cases
import print_expect as pe
from steps import wait_file

BINARY, ROOT = args()

TITLE_ROW = 3
TEXT_ROW, TEXT_COL, TEXT_WIDTH, TEXT_ROWS = 6, 10, 62, 14
SEPARATOR = "-" * 58


def text_box(s):
    rows = s[TEXT_ROW - 1:TEXT_ROW - 1 + TEXT_ROWS]
    return [r[TEXT_COL - 1:TEXT_COL - 1 + TEXT_WIDTH].rstrip() for r in rows]


def open_clipboard(z, expected_lines):
    """Ctrl+Z; waits until the text box shows the lines (then blank rows)."""
    z.keys("C-z")
    z.wait_for("Zwischenspeicher", row=TITLE_ROW)
    want = expected_lines + [""] * (TEXT_ROWS - len(expected_lines))
    z.wait_until(lambda s: text_box(s) == want,
                 what="clipboard text %r" % expected_lines)
    pe.wait_help(z, "Zwischenspeicher bearbeiten")


def close_with(z, key):
    z.keys(key)
    z.wait_gone("Zwischenspeicher bearbeiten")
    z.wait_until(lambda s: s[TITLE_ROW - 1].find("Zwischenspeicher") < 0,
                 what="window closed")


def loaded_with_block(z, numbers=pe.SIX):
    """Loads, marks, F4; returns the appended block's lines."""
    pe.load(z)
    expect_equal(pe.clipboard_size(z), 0, "fresh clipboard")
    pe.mark(z, numbers)
    block = pe.clipboard_block("LOTTO.ZP6", pe.range_text(z), numbers,
                               pe.hit_counts(z))
    z.keys("F4")
    pe.wait_help(z, "Ergebnis wurde in den Zwischenspeicher übernommen")
    return block


def chars(lines):
    return sum(len(l) + 1 for l in lines)


def f4_appends_the_block_shown_by_ctrl_z():
    with pe.start(BINARY, ROOT, "clip-f4") as z:
        block = loaded_with_block(z)
        expect_equal(pe.clipboard_size(z), chars(block), "size after F4")
        z.keys("F4")
        z.wait_until(lambda s: pe.clipboard_size(z) == 2 * chars(block),
                     what="size after the second F4")
        open_clipboard(z, [SEPARATOR] + block + block)
        close_with(z, "Escape")
        pe.wait_help(z, " 6 Zahlen")


def edit_abbrechen_reopen_keeps_the_edit():
    with pe.start(BINARY, ROOT, "clip-edit") as z:
        block = loaded_with_block(z)
        open_clipboard(z, [SEPARATOR] + block)
        z.type("Notiz: Größe")
        z.keys("Enter")
        z.wait_until(lambda s: text_box(s)[:2] == ["Notiz: Größe", SEPARATOR],
                     what="typed line")
        # A click puts the cursor before the head line's "Datei".
        z.click(TEXT_COL, TEXT_ROW + 2)
        pe.wait_cursor(z, TEXT_COL, TEXT_ROW + 2)
        z.type("X")
        edited = ["Notiz: Größe", SEPARATOR, "X" + block[0]] + block[1:]
        z.wait_until(lambda s: text_box(s)[:len(edited)] == edited,
                     what="edited text")
        close_with(z, "M-a")
        z.wait_until(lambda s: pe.clipboard_size(z) == chars(block) + 14,
                     what="size grown by the edit")
        open_clipboard(z, edited)
        close_with(z, "Escape")


def loeschen_empties_the_clipboard():
    with pe.start(BINARY, ROOT, "clip-clear") as z:
        block = loaded_with_block(z)
        open_clipboard(z, [SEPARATOR] + block)
        close_with(z, "M-l")
        z.wait_until(lambda s: pe.clipboard_size(z) == 0, what="size 0")
        open_clipboard(z, [SEPARATOR])
        close_with(z, "Escape")


def drucken_prints_raw_lines():
    with pe.start(BINARY, ROOT, "clip-print") as z:
        block = loaded_with_block(z)
        open_clipboard(z, [SEPARATOR] + block)
        # The last line is typed without a line end.
        z.keys(*["Down"] * (len(block) + 1))
        z.type("Ende")
        lines = [SEPARATOR] + block + ["Ende"]
        z.wait_until(lambda s: text_box(s)[:len(lines)] == lines,
                     what="last line typed")
        z.keys("M-d")
        pe.wait_print_dialog(z)
        z.keys("M-d")
        z.wait_for("(•) Datei:")
        z.type("MERKER.PRN")
        z.wait_until(lambda s: any("MERKER.PRN" in l for l in s),
                     what="file name")
        z.keys("M-o")
        z.wait_gone("Druckausgabe")
        expected = ("".join(pe.MARGIN + l + "\r\n" for l in lines) +
                    "\f\f").encode("utf-8")
        data = wait_file(z, "MERKER.PRN", lambda d: len(d) >= len(expected))
        expect_equal(data, expected, "MERKER.PRN")
        # The window stays open after printing.
        z.wait_for("Zwischenspeicher", row=TITLE_ROW)
        close_with(z, "Escape")


# Rows: keys on the fresh clipboard (separator line and an empty line;
# "=text" types text), then the text box lines. Each row ends with
# "&Löschen", which restores the fresh clipboard.
EDITING_KEYS = [
    (["Down", "=abc", "Left", "Left", "BSpace"], [SEPARATOR, "bc"]),
    (["End", "BSpace"], ["-" * 57]),
    (["Down", "=xy", "Home", "BSpace"], [SEPARATOR + "xy"]),
    (["End", "DC"], [SEPARATOR]),
    (["PageDown", "=z", "PageUp", "=q"], ["-q" + "-" * 57, "z"]),
    (["=ä", "Right", "Enter"], ["ä-", "-" * 57]),
]


def editing_keys():
    with pe.start(BINARY, ROOT, "clip-keys") as z:
        pe.load(z)
        for keys, lines in EDITING_KEYS:
            open_clipboard(z, [SEPARATOR])
            for k in keys:
                if k.startswith("="):
                    z.type(k[1:])
                else:
                    z.keys(k)
            z.wait_until(lambda s: text_box(s)[:len(lines) + 1] == lines + [""],
                         what="text after %r" % keys)
            close_with(z, "M-l")


def print_error_leaves_the_window_open():
    if os.path.exists("/dev/lp2"):
        print("skipped: this machine has /dev/lp2")
        return
    with pe.start(BINARY, ROOT, "clip-lpt3") as z:
        pe.load(z)
        open_clipboard(z, [SEPARATOR])
        z.keys("M-d")
        pe.wait_print_dialog(z)
        z.keys("M-3")
        z.wait_for("(•) LPT3")
        z.keys("M-o")
        z.wait_for("Gerät nicht verfügbar")
        z.keys("Enter")
        z.wait_gone("Fehlermeldung")
        z.wait_for("Zwischenspeicher", row=TITLE_ROW)
        close_with(z, "Escape")


run_cases([
    ("editing_keys", editing_keys),
    ("print_error_leaves_the_window_open", print_error_leaves_the_window_open),
    ("f4_appends_the_block_shown_by_ctrl_z",
     f4_appends_the_block_shown_by_ctrl_z),
    ("edit_abbrechen_reopen_keeps_the_edit",
     edit_abbrechen_reopen_keeps_the_edit),
    ("loeschen_empties_the_clipboard", loeschen_empties_the_clipboard),
    ("drucken_prints_raw_lines", drucken_prints_raw_lines),
])
