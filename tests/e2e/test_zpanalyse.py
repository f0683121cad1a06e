"""ZPANALYSE on the shipped history: the tests against chance and the
backtest print their verdicts; bad calls are refused with exit status 2;
the lottery file is never written."""

import filecmp
import os
import shutil
import subprocess
import tempfile

from driver import args, expect_equal, run_cases
from steps import lotto_path

BINARY, ROOT = args()
VERDICTS = ("im Rahmen des Zufalls", "weicht vom Zufall ab")


def zpanalyse(*arguments, cwd):
    build = os.path.dirname(os.path.dirname(BINARY))
    result = subprocess.run(
        [os.path.join(build, "analysis", "zpanalyse"), *arguments], cwd=cwd,
        capture_output=True, text=True, timeout=120)
    return result.returncode, result.stdout, result.stderr


def in_folder(check):
    folder = tempfile.mkdtemp(prefix="zp-analyse-")
    try:
        shutil.copy(lotto_path(ROOT), os.path.join(folder, "LOTTO.ZP6"))
        check(folder)
        expect_equal(filecmp.cmp(os.path.join(folder, "LOTTO.ZP6"),
                                 lotto_path(ROOT), shallow=False), True,
                     "LOTTO.ZP6 untouched")
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def verdict_of(lines, start):
    line = next(l for l in lines if l.startswith(start))
    return next(v for v in VERDICTS if line.endswith(v))


def chance_prints_a_verdict_per_test(folder):
    status, out, err = zpanalyse("chance", "LOTTO.ZP6", "--zahl", "7",
                                 cwd=folder)
    expect_equal(status, 0, err)
    lines = out.split("\n")
    expect_equal(lines[0], "Zufallstest: LOTTO.ZP6, 3693 Ziehungen von "
                 "40/1955 bis 29/2026, 6 aus 49", "heading")
    for test in ("Häufigkeit der Zahlen", "Partner der Zahl 7",
                 "Gruppenverteilung", "Position 1", "Position 6",
                 "Abstände (Wann wieder gezogen)", "Einzelne Zahlen (Holm)"):
        verdict_of(lines, test)
    expect_equal(verdict_of(lines, "Häufigkeit der Zahlen"),
                 "im Rahmen des Zufalls", "frequency of the history")
    status, out, _ = zpanalyse("chance", "LOTTO.ZP6", "--von", "01/1990",
                               "--bis", "52/1999", "--csv", cwd=folder)
    expect_equal((status, out.split("\n")[0]),
                 (0, "test;statistik;fg;p;urteil"), "CSV heading")


def backtest_compares_hits_with_chance(folder):
    for method, heading in ((("prognose",), "prognose (ausbleiber)"),
                            (("haeufig",), "haeufig, 6 Zahlen"),
                            (("horoskop", "--sternzeichen", "Löwe"),
                             "horoskop (Löwe)")):
        backtest_of(folder, method, heading)


def backtest_of(folder, method, heading):
    status, out, err = zpanalyse("backtest", "LOTTO.ZP6", "--methode",
                                 *method, "--ab", "2000", cwd=folder)
    expect_equal(status, 0, err)
    lines = out.split("\n")
    expect_equal(lines[0].startswith("Rückblick: Methode " + heading), True,
                 lines[0])
    verdict_of(lines, "Chi-Quadrat")
    rows = [l.split() for l in lines if l.strip()[:1].isdigit()]
    expect_equal([r[0] for r in rows], ["0", "1", "2", "3", "4", "5", "6",
                                        "3+"], "hit rows")
    draws = sum(int(r[1]) for r in rows[:7])
    expect_equal(lines[0].endswith("%d Ziehungen ab 2000" % draws), True,
                 lines[0])


def bad_calls_are_refused(folder):
    cases = [
        (("chance",), "Aufruf: zpanalyse"),
        (("backtest", "LOTTO.ZP6", "--methode", "raten"),
         "Unbekannte Methode: raten"),
        (("chance", "LOTTO.ZP6", "--von", "60/2000"),
         "Ungültige Angabe --von: 60/2000"),
        (("chance", "LOTTO.ZP6", "--von", "10/2001", "--bis", "01/2000"),
         "Ungültiger Bereich"),
        (("chance", "FEHLT.ZP6"), "Fehlermeldung: Datei nicht gefunden"),
        (("backtest", "LOTTO.ZP6", "--methode", "prognose", "--art", "x"),
         "Unbekannte Prognoseart: x"),
        (("backtest", "LOTTO.ZP6", "--methode", "haeufig", "--ab", "2040"),
         "Die Lottodatei enthält keine Ziehung ab 2040."),
    ]
    for arguments, message in cases:
        status, out, err = zpanalyse(*arguments, cwd=folder)
        expect_equal((status, err.startswith(message), out), (2, True, ""),
                     "%r: %s" % (arguments, err))


run_cases([
    ("chance", lambda: in_folder(chance_prints_a_verdict_per_test)),
    ("backtest", lambda: in_folder(backtest_compares_hits_with_chance)),
    ("bad calls", lambda: in_folder(bad_calls_are_refused)),
])
