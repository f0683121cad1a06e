"""Every window of the program opened once, then the program ends through
"ZAHLENPILOT &beenden..." (hand-over to ZPWERK) or through the start of
KOMBIMEISTER: whatever was opened, the program ends cleanly (exit status 0)
and the follow-up program runs. On the sanitizer build this also catches
faults that show only when the windows are destroyed.

A new window joins by one row of WINDOWS: how it opens, a text only that
window shows, and the keys that close it.
"""

import os

from driver import args, expect_equal, run_cases
from file_steps import (exit_status, read, start, status_wrapper, stub_program,
                        weekly_draws)
from steps import lottery_file, mark, marked, with_file

BINARY, ROOT = args()
PROGRAM = status_wrapper(BINARY)


def menu(alt, column_text, key):
    """Opens a menu by its Alt key, waits for its column, chooses an item."""
    def run(z):
        z.keys(alt)
        z.wait_for(column_text)
        z.keys(key)
    return run


def keys(*names):
    return lambda z: z.keys(*names)


def typed(text):
    return lambda z: z.type(text)


def six_marked_then(open_it):
    """Marks 1..6 unless six numbers are marked, then opens the window."""
    def run(z):
        for n in range(1, 7):
            if not marked(z.screen(), n):
                mark(z, n)
        open_it(z)
    return run


DATEI = ("M-d", "Datei ö")
SONSTIGES = ("M-o", "Farben...")
HILFE = ("M-h", "In")
ERMITTLUNGEN = ("M-e", "Viererwiederholungen...")

# (window, how it opens, a text only it shows, the keys that close it)
WINDOWS = [
    ("fGrundDaten", menu(*DATEI, "n"), "Start (WW/JJJJ)", ("M-a",)),
    ("fFile", menu(*DATEI, "f"), "Verzeichnisse:", ("Escape",)),
    ("fDrucken", keys("F2"), "Druckausgabe", ("M-a",)),
    ("fMerker", keys("C-z"), "Zwischenspeicher bearbeiten", ("M-a",)),
    ("fKombiEin", typed("k"), "Abfrage der KombiNr", ("Escape",)),
    ("fFarben", menu(*SONSTIGES, "f"), "Farbeinstellung", ("M-a",)),
    ("fInfo", menu(*HILFE, "f"), "Information zum Programm", ("Enter",)),
    ("fStVierer", menu(*ERMITTLUNGEN, "v"), "(•) 3 x", ("M-a",)),
    ("fStFuenfer", menu(*ERMITTLUNGEN, "f"), "Startjahr", ("M-a",)),
    ("fErKombiNr", menu(*ERMITTLUNGEN, "k"), "KombiNr (von-bis)", ("M-a",)),
    ("fErKombiNr as Summenzahlen", menu(*ERMITTLUNGEN, "u"),
     "Summe   (von-bis)", ("M-a",)),
    ("fErAbstand", six_marked_then(menu(*ERMITTLUNGEN, "a")),
     "Abstandsübereinstimmungen", ("M-a",)),
    ("fErZerleg", six_marked_then(menu(*ERMITTLUNGEN, "e")), "Zerlegung in",
     ("M-a",)),
]


def open_every_window(z):
    for window, open_it, shown, close_keys in WINDOWS:
        open_it(z)
        z.wait_for(shown)
        z.keys(*close_keys)
        z.wait_gone(shown)
        expect_equal(z.exited(), False, "running after " + window)


def marker_of(z):
    return "args=0 dir=%s\n" % os.path.realpath(z.workdir)


def end_through(follow_up, menu_key, question):
    files = {follow_up: stub_program("marker.txt"),
             "LOTTO.ZP6": lottery_file(49, weekly_draws(3))}
    with start(PROGRAM, files) as z:
        with_file(z, "LOTTO.ZP6")
        open_every_window(z)
        menu(*DATEI, menu_key)(z)
        z.wait_for(question)
        z.keys("Enter")
        expect_equal(exit_status(z), 0, "exit status")
        expect_equal(read(z, "marker.txt").decode(), marker_of(z),
                     follow_up + " started")


run_cases([
    ("every window, then exit to ZPWERK",
     lambda: end_through("ZPWERK.EXE", "b", "Programm wirklich beenden?")),
    ("every window, then KOMBIMEISTER",
     lambda: end_through("KOMBIMST.EXE", "k",
                         "Bereit zum Starten von KOMBIMEISTER?")),
])
