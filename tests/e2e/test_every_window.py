"""Every window of the program opened once, then the program ends through
"ZAHLENPILOT &beenden..." (hand-over to ZPWERK) or through the start of
KOMBIMEISTER: whatever was opened, the program ends cleanly (exit status 0)
and the follow-up program runs. KOMBIMEISTER itself, started from
ZAHLENPILOT, opens each of its windows once and hands back through zpstart
to ZAHLENPILOT, which ends the chain with status 0. On the sanitizer build
this also catches faults that show only when the windows are destroyed.

A new window of ZAHLENPILOT joins by one row of WINDOWS: how it opens, a
text only that window shows, and the keys that close it; a new window of
KOMBIMEISTER joins open_every_kombimeister_window.
"""

import os

from driver import args, expect_equal, run_cases
import kombimst_steps as ks
from file_steps import (exit_status, read, start, status_wrapper, stub_program,
                        weekly_draws)
from steps import (lottery_file, mark, marked_numbers, with_empty_store,
                   with_file)

BINARY, ROOT = args()
PROGRAM = status_wrapper(BINARY)


def menu(alt, column_text, key):
    """Opens a menu by its Alt key, waits for its column, chooses an item."""
    def run(z):
        z.keys(alt)
        z.wait_for(column_text)
        z.keys(key)
    return run


def system_file(name):
    """"Datei auswerten..." of a system file in the working dir."""
    def run(z):
        menu(*DATEI, "a")(z)
        z.wait_for("Datei auswerten")
        z.type(name)
        z.keys("Enter")
    return run


def keys(*names):
    return lambda z: z.keys(*names)


def typed(text):
    return lambda z: z.type(text)


def six_marked_then(*names):
    """Marks six numbers (a draw can only be added from six), then keys."""
    def run(z):
        for n in (3, 9, 17, 22, 38, 41):
            mark(z, n)
        z.keys(*names)
    return run


def with_six_marked(open_it):
    """Makes 3 9 17 22 38 41 the marked row unless six numbers are marked,
    then opens the window."""
    def run(z):
        shown = marked_numbers(z.screen())
        if len(shown) != 6:
            for n in shown:
                mark(z, n)
            for n in (3, 9, 17, 22, 38, 41):
                mark(z, n)
        open_it(z)
    return run


DATEI = ("M-d", "Datei ö")
STATISTIKEN = ("M-s", "Wie oft gezogen...")
SONSTIGES = ("M-o", "Farben...")
ERMITTLUNGEN = ("M-e", "Horoskop...")
HILFE = ("M-h", "Hilfe Index")
BEARBEITEN = ("M-b", "Ziehungen anzeigen")

# (window, how it opens, a text only it shows, the keys that close it)
WINDOWS = [
    ("fGrundDaten", menu(*DATEI, "n"), "Start (WW/JJJJ)", ("M-a",)),
    ("fFile", menu(*DATEI, "f"), "Verzeichnisse:", ("Escape",)),
    ("fDrucken", keys("F2"), "Druckausgabe", ("M-a",)),
    ("fMerker", keys("C-z"), "Zwischenspeicher bearbeiten", ("M-a",)),
    ("fKombiEin", typed("k"), "Abfrage der KombiNr", ("Escape",)),
    ("fFarben", menu(*SONSTIGES, "f"), "Farbeinstellung", ("M-a",)),
    ("fErGlueck Pechzahlen", menu(*ERMITTLUNGEN, "p"), "Berücksichtige",
     ("M-a",)),
    ("fErGlueck Glückszahlen", menu(*ERMITTLUNGEN, "g"), "Berücksichtige",
     ("M-a",)),
    ("fErGewinn", menu(*ERMITTLUNGEN, "i"), "Suchbedingung", ("M-a",)),
    ("fErZufall", menu(*ERMITTLUNGEN, "z"), "Bitte vorgeben", ("M-a",)),
    ("fErPrognose", menu(*ERMITTLUNGEN, "r"), "Prognoseart", ("M-a",)),
    ("fErHoroskop", menu(*ERMITTLUNGEN, "h"), "Sternzeichen", ("M-a",)),
    ("fCompDat", system_file("REIHEN.ASC"),
     "Auswerteergebnis der Datei REIHEN.ASC", ("M-a",)),
    ("fStListe", menu(*STATISTIKEN, "o"), "Normale Liste", ("M-a",)),
    ("fInfo", menu(*HILFE, "f"), "Information zum Programm", ("Enter",)),
    ("fStReihen", menu(*BEARBEITEN, "a"), "Kombi-Nr", ("M-a",)),
    ("fEdZahlen", menu(*BEARBEITEN, "e"), "Reihe editieren", ("M-a",)),
    ("fInZahlen", six_marked_then("C-h"), "Reihe hinzufügen", ("M-a",)),
    ("fStBereich", keys("C-b"), "Auswertebereich festlegen", ("M-a",)),
    ("fHilfe", keys("F1"), "Hilfe: Inhalt", ("Escape",)),
    ("fHilfeListe", menu(*HILFE, "x"), "Themen", ("Escape",)),
    ("fStVierer", menu(*ERMITTLUNGEN, "v"), "(•) 3 x", ("M-a",)),
    ("fStFuenfer", menu(*ERMITTLUNGEN, "f"), "Startjahr", ("M-a",)),
    ("fErKombiNr", menu(*ERMITTLUNGEN, "k"), "KombiNr (von-bis)", ("M-a",)),
    ("fErKombiNr as Summenzahlen", menu(*ERMITTLUNGEN, "u"),
     "Summe   (von-bis)", ("M-a",)),
    ("fErAbstand", with_six_marked(menu(*ERMITTLUNGEN, "a")),
     "Abstandsübereinstimmungen", ("M-a",)),
    ("fErZerleg", with_six_marked(menu(*ERMITTLUNGEN, "e")), "Zerlegung in",
     ("M-a",)),
]


# Outer size (rows, columns) of the windows whose layout gives it, title bar
# and frame included: stated for the statistics and repetition windows,
# otherwise the extent of the controls' places plus the title bar, the
# bottom border and the side borders. The toolkit's frame row under the
# title bar counts inside the size.
SIZES = {"fStListe": (22, 65), "fStVierer": (21, 44), "fStFuenfer": (21, 44),
         "fStReihen": (18, 74), "fStBereich": (13, 43), "fMerker": (20, 64),
         "fFile": (18, 60)}


def dialog_frame(screen):
    """(rows, columns) of the dialog drawn whole on the screen, or None.

    Its title bar starts with the " - " button above the left end of the
    top border; the left border runs down to the bottom border. A frame
    counts only when both borders stand in every row between."""
    for top, line in enumerate(screen[:-2]):
        for x in (i for i in range(len(line)) if line.startswith(" - ", i)):
            below = screen[top + 1]
            if not below.startswith("┌", x):
                continue
            right = below.find("┐", x)
            if right < 0 or below[x + 1:right] != "─" * (right - x - 1):
                continue
            width = right - x + 1
            for bottom in range(top + 2, len(screen)):
                row = screen[bottom].ljust(x + width)
                if row[x] == "└":
                    closed = row[x:x + width] == (
                        "└" + "─" * (width - 2) + "┘")
                    return (bottom - top + 1, width) if closed else None
                if row[x] != "│" or row[x + width - 1] != "│":
                    return None
    return None


def frame_size(z, window):
    screen = z.wait_until(lambda s: dialog_frame(s) is not None,
                          what="the frame of %s closed all round" % window)
    return dialog_frame(screen)


def open_every_window(z):
    sizes = {}
    for window, open_it, shown, close_keys in WINDOWS:
        open_it(z)
        z.wait_for(shown)
        sizes[window] = frame_size(z, window)
        z.keys(*close_keys)
        z.wait_gone(shown)
        expect_equal(z.exited(), False, "running after " + window)
    expect_equal({w: sizes[w] for w in SIZES}, SIZES, "outer sizes")


def marker_of(z):
    return "args=0 dir=%s\n" % os.path.realpath(z.workdir)


def ends_and_starts(z, follow_up, menu_key, question):
    menu(*DATEI, menu_key)(z)
    z.wait_for(question)
    z.keys("Enter")
    expect_equal(exit_status(z), 0, "exit status")
    expect_equal(read(z, "marker.txt").decode(), marker_of(z),
                 follow_up + " started")


def end_through(follow_up, menu_key, question):
    files = {follow_up: stub_program("marker.txt"),
             "LOTTO.ZP6": lottery_file(49, weekly_draws(3)),
             "ZPDOS.HLP": os.path.join(ROOT, "help", "ZPDOS.HLP"),
             "REIHEN.ASC": b"1,2,3,4,5,6\r\n7,8,9,10,11,12\r\n"}
    with start(PROGRAM, files) as z:
        with_file(z, "LOTTO.ZP6")
        open_every_window(z)
        ends_and_starts(z, follow_up, menu_key, question)


def new_file_then_exit():
    """Without a file: a new file confirmed, then the program ends."""
    with start(PROGRAM, {"ZPWERK.EXE": stub_program("marker.txt")}) as z:
        with_empty_store(z)
        menu(*DATEI, "n")(z)
        z.wait_for("Start (WW/JJJJ)")
        z.keys("M-o")
        z.wait_gone("Start (WW/JJJJ)")
        ends_and_starts(z, "ZPWERK.EXE", "b", "Programm wirklich beenden?")


def help_of(z, topic):
    z.keys("F1")
    z.wait_for("Hilfe: " + topic)
    z.keys("Escape")
    z.wait_gone("Hilfe: " + topic)


def check_file(z, name):
    """"System prüfen" of a file, for the numbers picked."""
    ks.open_dialog(z, "M-p")
    z.wait_for("System prüfen")
    ks.confirm_dialog(z)
    z.wait_for("Dateiname:")
    z.type(name)
    z.keys("Enter")


def open_every_kombimeister_window(z):
    ks.ready(z)
    help_of(z, "KOMBIMEISTER")
    ks.type_numbers(z, [3, 8, 11, 19, 24, 25, 31, 40, 44, 49])
    ks.open_dialog(z)
    help_of(z, "System bilden")
    ks.fill_dialog(z, hits=3, drawn=3, keys=[])
    ks.confirm_dialog(z)
    z.wait_for("Garantie geprüft: alle 120 Dreiergruppen", timeout=30)
    for key, shown, gone in [("M-d", "Druckausgabe", "Druckausgabe"),
                             ("M-k", "Speichern als KM3", "Dateiname:")]:
        z.keys(key)
        z.wait_for(shown)
        z.keys("Escape")
        z.wait_gone(gone)
    z.keys("M-b")
    z.wait_gone("Garantie geprüft")
    check_file(z, "FEHLT.ASC")
    z.wait_for("Datei nicht gefunden")
    z.keys("Enter")
    z.wait_gone("Datei nicht gefunden")
    check_file(z, "REIHEN.ASC")
    z.wait_for("System prüfen: REIHEN.ASC")
    z.wait_for("Reihen: 2", timeout=20)
    z.keys("M-b")
    z.wait_gone("System prüfen: REIHEN.ASC")


def kombimeister_windows_then_back():
    kombimst, zpstart = ks.programs(BINARY)
    files = {"kombimst": kombimst, "zpstart": zpstart,
             "LOTTO.ZP6": lottery_file(49, weekly_draws(3)),
             "ZPDOS.HLP": os.path.join(ROOT, "help", "ZPDOS.HLP"),
             "REIHEN.ASC": b"3,8,11,19,24,25\r\n31,40,44,49,3,8\r\n"}
    with start(PROGRAM, files) as z:
        with_file(z, "LOTTO.ZP6")
        menu(*DATEI, "k")(z)
        z.wait_for("Bereit zum Starten von KOMBIMEISTER?")
        z.keys("Enter")
        open_every_kombimeister_window(z)
        z.keys("M-d")
        z.wait_for("Zurück zu ZAHLENPILOT")
        z.keys("z")
        # zpstart starts ZAHLENPILOT again in the same terminal.
        with_file(z, "LOTTO.ZP6")
        menu(*DATEI, "b")(z)
        z.wait_for("Programm wirklich beenden?")
        z.keys("Enter")
        expect_equal(exit_status(z), 0, "exit status of the chain")


run_cases([
    ("every window, then exit to ZPWERK",
     lambda: end_through("ZPWERK.EXE", "b", "Programm wirklich beenden?")),
    ("new file without a file before, then exit", new_file_then_exit),
    ("every window, then KOMBIMEISTER",
     lambda: end_through("KOMBIMST.EXE", "k",
                         "Bereit zum Starten von KOMBIMEISTER?")),
    ("every window of KOMBIMEISTER, then back", kombimeister_windows_then_back),
])
