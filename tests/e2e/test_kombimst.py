"""KOMBIMEISTER (kombimst) in its windows: a system built from numbers
picked in the number field (key numbers too), proved, saved as KM3 and ASC, then handed
over through zpstart to zpdos, whose "Datei auswerten..." gives for the
KM3 file the totals of the same rows scored here against every draw;
bad input refused with its German message and nothing built; the large
Vollsystem asked about; "&Abbrechen" keeping the best proven system;
"System prüfen" proving a saved file; without zpstart the program just
ends. Every window of it is opened by the every-window scenario."""

import itertools
import os
import re

from driver import args, expect_equal, run_cases
from file_steps import datei_menu, exit_status
import kombimst_steps as ks
from steps import lotto_path, with_file
import system_expect
from system_expect import window_totals

BINARY, ROOT = args()
TEN = [3, 8, 11, 19, 24, 25, 31, 40, 44, 49]


def start(name, **kwargs):
    return ks.start(BINARY, ROOT, name, **kwargs)


def build(z, **fields):
    ks.open_dialog(z)
    ks.fill_dialog(z, **fields)
    ks.confirm_dialog(z)


def built_system_is_evaluated_in_zpdos():
    files = {"LOTTO.ZP6": lotto_path(ROOT)}
    with start("kombimst-zpdos", files=files, wrapped=True) as z:
        ks.ready(z)
        ks.click_numbers(z, TEN[:4], 4)
        ks.type_numbers(z, TEN)
        build(z, hits=3, drawn=4)
        screen = z.wait_for("Garantie geprüft: alle 210 Vierergruppen",
                            timeout=30)
        z.wait_for("Garantie: 3 Richtige, wenn 4 der 10 Zahlen gezogen")
        rows_shown = ks.shown_rows(screen)
        z.wait_for("Einsatz: ")
        ks.save(z, "M-k", "Speichern als KM3", "ZEHN")
        z.wait_for("Gespeichert: ZEHN.KM3 (%d Reihen)" % rows_shown)
        ks.save(z, "M-s", "Speichern als ASC", "ZEHN.ASC")
        z.wait_for("Gespeichert: ZEHN.ASC (%d Reihen)" % rows_shown)
        rows = ks.asc_rows(z.path("ZEHN.ASC"))
        expect_equal(len(rows), rows_shown, "rows saved")
        expect_equal(all(set(r) <= set(TEN) and len(r) == 6 for r in rows),
                     True, "rows of six of the ten numbers")
        expect_equal(ks.uncovered_groups(rows, TEN, 3, 4), 0,
                     "3 if 4, brute force")
        expect_equal(os.path.getsize(z.path("ZEHN.KM3")), 8 * rows_shown,
                     "KM3 records")
        z.keys("M-b")
        z.wait_gone("Garantie geprüft")
        z.keys("M-d")
        z.wait_for("Zurück zu ZAHLENPILOT")
        z.keys("z")
        # zpstart starts zpdos in the same terminal.
        with_file(z, "LOTTO.ZP6")
        datei_menu(z, "evaluate", "Datei auswerten")
        z.wait_for("*.ASC")
        z.type("ZEHN.KM3")
        z.keys("Enter")
        shown = z.wait_until(
            lambda s: any("Auswerteergebnis der Datei ZEHN.KM3" in line
                          for line in s) and window_totals(s) is not None,
            timeout=20, what="the totals of ZEHN.KM3")
        expect_equal(window_totals(z.screen()),
                     system_expect.expected_totals(rows, lotto_path(ROOT)),
                     "totals of the KM3 file against the rows scored here")
        del shown
        z.keys("M-a")
        z.wait_gone("Auswerteergebnis")
        datei_menu(z, "exit", "Programm wirklich beenden?")
        z.keys("Enter")
        expect_equal(exit_status(z), 0, "exit status of the chain")


def bad_input_builds_nothing():
    with start("kombimst-refusals") as z:
        ks.ready(z)
        ks.type_numbers(z, TEN[:6])
        z.keys("M-s")
        z.wait_for("Ein System braucht mindestens 7 Zahlen.")
        z.keys("Enter")
        z.wait_gone("mindestens 7 Zahlen")
        expect_equal(any(ks.DIALOG_MARK in l for l in z.screen()), False,
                     "no dialog with six numbers")
        # A number list that is not one: refused, the pick stays.
        ks.focus_numbers(z)
        z.type("1 2 x")
        z.keys("Tab")
        z.wait_for("Nur Zahlen von 1 bis 49, jede einmal!")
        z.wait_for(" ".join(str(n) for n in TEN[:6]))
        ks.type_numbers(z, TEN)
        ks.open_dialog(z)
        cases = [
            (dict(hits=5, drawn=4), "verlangt 2 ≤ t ≤ m ≤ 6."),
            (dict(hits=3, drawn=4, keys=[3, 8, 11, 19, 24, 25]),
             "Höchstens 5 Bankzahlen sind möglich."),
            (dict(hits=2, drawn=2, keys=[3, 8, 11]),
             "Mehr Bankzahlen (3) als gezogene Zahlen (2) sind nicht möglich."),
            (dict(hits=3, drawn=4, keys=[12]),
             "Die Bankzahl 12 ist keine der gewählten Zahlen."),
            (dict(hits=3, drawn=4, keys=[3, 50]),
             "Bankzahlen: nur Zahlen von 1 bis 49, jede einmal."),
        ]
        for fields, text in cases:
            ks.fill_dialog(z, **fields)
            ks.confirm_dialog(z)
            ks.refusal(z, text)
        expect_equal(any("System bilden" in l and "Drucken" in l
                         for l in z.screen()), False, "nothing built")
        z.keys("M-a")
        z.wait_gone(ks.DIALOG_MARK)
        expect_equal(sorted(f for f in os.listdir(z.workdir)
                            if f.endswith((".KM3", ".ASC"))), [],
                     "no file written")


def key_numbers_picked_in_the_field():
    with start("kombimst-keys") as z:
        ks.ready(z)
        ks.type_numbers(z, TEN)
        z.keys("M-b")
        z.wait_for("[×] Bankzahlen anklicken")
        ks.click_numbers(z, [3, 8], 10)
        z.wait_for("Bankzahlen: 3 8")
        # A key that was not picked is picked with it; a second click
        # makes it a plain number again.
        ks.click_numbers(z, [12], 11)
        z.wait_for("Bankzahlen: 3 8 12")
        ks.click_numbers(z, [12], 11)
        z.wait_for("Bankzahlen: 3 8")
        z.keys("M-b")
        z.wait_for("[ ] Bankzahlen anklicken")
        ks.click_numbers(z, [12], 10)  # a plain click takes it away
        ks.open_dialog(z)
        z.wait_until(lambda s: any(re.search(r"Bankzahlen: +3 8 ", l)
                                   for l in s), what="the keys in the dialog")
        ks.fill_dialog(z, hits=3, drawn=4)
        ks.confirm_dialog(z)
        z.wait_for("Garantie geprüft: alle 28 Vierergruppen", timeout=30)
        z.wait_for("Bankzahlen 3 und 8")
        ks.save(z, "M-s", "Speichern als ASC", "BANK.ASC")
        z.wait_for("Gespeichert: BANK.ASC")
        rows = ks.asc_rows(z.path("BANK.ASC"))
        expect_equal(all({3, 8} <= set(r) for r in rows), True,
                     "every row holds the keys")
        expect_equal(ks.uncovered_groups(rows, TEN, 3, 4, keys=(3, 8)), 0,
                     "3 if 4 with the keys, brute force")
        z.keys("M-b")
        z.wait_gone("Garantie geprüft")


def large_vollsystem_asks_first():
    with start("kombimst-large") as z:
        ks.ready(z)
        ks.type_numbers(z, range(1, 37))
        build(z, voll=True, keys=[])
        z.wait_for("Das System hat 1.947.792 Reihen. Trotzdem bilden?")
        z.keys("Escape")  # Nein
        z.wait_gone("Trotzdem bilden?")
        z.wait_for(ks.DIALOG_MARK)
        # With a key number it is small enough to be built at once.
        ks.fill_dialog(z, voll=True, keys=[36])
        ks.confirm_dialog(z)
        z.wait_for("Vollsystem mit 36 Zahlen, Bankzahl 36", timeout=20)
        z.wait_for("Reihen: 324.632")
        z.wait_for("Garantie geprüft")
        # The list holds the first 10.000 rows and says how many follow.
        z.keys("End")
        last = list(itertools.islice(itertools.combinations(range(1, 36), 5),
                                     9999, 10000))[0] + (36,)
        z.wait_for("10.000: " + " ".join("%2d" % n for n in last))
        z.wait_for("... und 314.632 weitere Reihen")
        z.keys("M-b")
        z.wait_gone("Garantie geprüft")


def abort_keeps_the_best_proven_system():
    with start("kombimst-abort") as z:
        ks.ready(z)
        ks.type_numbers(z, range(1, 31))
        build(z, hits=5, drawn=5, keys=[])
        z.wait_for("▓", timeout=10)
        z.keys("M-a")
        screen = z.wait_until(
            lambda s: any("Abgebrochen" in l for l in s), timeout=10,
            what="the abort")
        text = "\n".join(screen)
        if "Abgebrochen, kein System gebildet" in text:
            z.keys("Enter")
            z.wait_gone("Abgebrochen")
        else:
            z.wait_for("Abgebrochen: das kleinste bis dahin gefundene System.")
            z.wait_for("Garantie geprüft: alle 142.506 Fünfergruppen")
            z.keys("M-b")
            z.wait_gone("Garantie geprüft")
        z.wait_for(ks.TITLE, row=2)


def check_proves_a_saved_file():
    with start("kombimst-check") as z:
        ks.ready(z)
        ks.type_numbers(z, TEN)
        build(z, hits=3, drawn=4, keys=[])
        z.wait_for("Garantie geprüft: alle 210 Vierergruppen", timeout=30)
        ks.save(z, "M-s", "Speichern als ASC", "ZEHN.ASC")
        z.wait_for("Gespeichert: ZEHN.ASC")
        z.keys("M-b")
        z.wait_gone("Garantie geprüft")
        rows = ks.asc_rows(z.path("ZEHN.ASC"))
        missing_four = ks.uncovered_groups(rows, TEN, 4, 4)
        for hits, drawn, expected in [
                (3, 4, "Garantie geprüft: alle 210 Vierergruppen"),
                (4, 4, "Garantie verletzt: %d von 210 Vierergruppen ohne 4 "
                       "Richtige" % missing_four)]:
            ks.open_dialog(z, "M-p")
            ks.fill_dialog(z, hits=hits, drawn=drawn)
            ks.confirm_dialog(z)
            z.wait_for("Dateiname:")
            z.type("ZEHN.ASC")
            z.keys("Enter")
            z.wait_for("System prüfen: ZEHN.ASC")
            z.wait_for(expected, timeout=20)
            z.wait_for("Reihen: %d" % len(rows))
            z.keys("M-b")
            z.wait_gone("System prüfen: ZEHN.ASC")


def back_without_zpstart_just_ends():
    with start("kombimst-back", wrapped=True) as z:
        ks.ready(z)
        os.remove(z.path("zpstart"))
        z.keys("M-d")
        z.wait_for("Zurück zu ZAHLENPILOT")
        z.keys("z")
        expect_equal(exit_status(z), 0, "exit status")
        expect_equal(any("Datei nicht gefunden" in l for l in z.screen()),
                     False, "no error report")


run_cases([
    ("built system evaluated in zpdos", built_system_is_evaluated_in_zpdos),
    ("bad input builds nothing", bad_input_builds_nothing),
    ("key numbers picked in the field", key_numbers_picked_in_the_field),
    ("large Vollsystem asks first", large_vollsystem_asks_first),
    ("abort keeps the best proven system", abort_keeps_the_best_proven_system),
    ("System prüfen proves a saved file", check_proves_a_saved_file),
    ("back without zpstart just ends", back_without_zpstart_just_ends),
])
