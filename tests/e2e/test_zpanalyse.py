"""ZPANALYSE on the shipped history: the tests against chance and the
backtest print their verdicts, tests on too few draws are left out without
one, every CSV table reads with Python's csv module and pandas; bad calls
end with status 2, failed jobs with 1; the lottery file is never written."""

import csv
import filecmp
import glob
import os
import shutil
import subprocess
import tempfile

from driver import args, build_dir, expect_equal, run_cases
from steps import lotto_path, read_draws
from tool_steps import pandas_summary

BINARY, ROOT = args()
VERDICTS = ("im Rahmen des Zufalls", "weicht vom Zufall ab")


def zpanalyse(*arguments, cwd):
    build = build_dir(BINARY)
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
                               "--bis", "52/1999", "--csv", "-", cwd=folder)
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


def bad_calls_and_failed_jobs_are_refused(folder):
    cases = [
        (("chance",), 2, "zpanalyse: Befehl und Lottodatei erwartet"),
        (("backtest", "LOTTO.ZP6", "--methode", "raten"), 2,
         "zpanalyse: Unbekannte Methode: raten"),
        (("chance", "LOTTO.ZP6", "--von", "60/2000"), 2,
         "zpanalyse: Ungültige Angabe --von: 60/2000"),
        (("chance", "LOTTO.ZP6", "--von", "10/2001", "--bis", "01/2000"), 2,
         "zpanalyse: Ungültiger Bereich"),
        (("chance", "FEHLT.ZP6"), 1,
         "zpanalyse: FEHLT.ZP6: Datei nicht gefunden"),
        (("backtest", "LOTTO.ZP6", "--methode", "prognose", "--art", "x"), 2,
         "zpanalyse: Unbekannte Prognoseart: x"),
        (("backtest", "LOTTO.ZP6", "--methode", "haeufig", "--ab", "2040"), 1,
         "zpanalyse: LOTTO.ZP6: Die Lottodatei enthält keine Ziehung ab "
         "2040."),
    ]
    for arguments, wanted, message in cases:
        status, out, err = zpanalyse(*arguments, cwd=folder)
        expect_equal((status, err.startswith(message), out), (wanted, True, ""),
                     "%r: %s" % (arguments, err))


TOO_FEW = "zu wenige Ziehungen für diesen Test"
TESTS = ["Häufigkeit der Zahlen", "Partner der Zahl %d", "Gruppenverteilung"] + [
    "Position %d" % p for p in range(1, 7)] + [
    "Abstände (Wann wieder gezogen)"]


def read_table(path):
    """The rows of a CSV table, each as many fields as the heading."""
    with open(path, newline="", encoding="utf-8") as f:
        rows = list(csv.reader(f, delimiter=";"))
    for row in rows:
        expect_equal(len(row), len(rows[0]), "fields of %r in %s" % (row, path))
    return rows


def check_with_pandas(path, rows, numeric):
    frame = pandas_summary(path)
    expect_equal((frame["columns"], frame["rows"]), (rows[0], len(rows) - 1),
                 path)
    for column in numeric:
        expect_equal(column in frame["numeric"], True,
                     "%s numeric in %s" % (column, path))
    return frame


def tiny_ranges_leave_out_the_tests(folder):
    draws = read_draws(os.path.join(folder, "LOTTO.ZP6"))
    for count in (1, 2, 5):
        drawn = set().union(*(d[2] for d in draws[:count]))
        absent = min(set(range(1, 50)) - drawn)
        last = draws[count - 1]
        call = ("chance", "LOTTO.ZP6", "--von", "40/1955", "--bis",
                "%02d/%d" % (last[0], 1900 + last[1]), "--zahl", str(absent))
        status, out, err = zpanalyse(*call, cwd=folder)
        expect_equal((status, err), (0, ""), repr(call))
        lines = out.split("\n")
        names = [t % absent if "%" in t else t for t in TESTS]
        for name in names + ["Einzelne Zahlen (Holm)"]:
            line = next(l for l in lines if l.startswith(name))
            expect_equal(line.split()[-1] == "Test" and TOO_FEW in line, True,
                         line)
        for verdict in VERDICTS:
            expect_equal(verdict in out, False, "no verdict: " + out)
        expect_equal(lines[0].split(", ")[1],
                     "1 Ziehung von 40/1955 bis 40/1955" if count == 1 else
                     "%d Ziehungen von 40/1955 bis %s" % (count, call[5]),
                     "heading")

        status, out, _ = zpanalyse(*call, "--csv", "-", "--tabelle", "tests",
                                   cwd=folder)
        path = os.path.join(folder, "tiny.csv")
        with open(path, "w", encoding="utf-8") as f:
            f.write(out)
        rows = read_table(path)
        expect_equal(rows[1:], [[name, "", "", "", ""] for name in names],
                     "tests not performed")
        frame = check_with_pandas(path, rows, [])
        expect_equal(frame["empty"]["p"], len(names), "empty p-values")


def a_short_backtest_has_no_verdict(folder):
    with open(os.path.join(folder, "LOTTO.ZP6"), "rb") as f:
        eight = f.read(2 + 10 * 8)
    with open(os.path.join(folder, "KURZ.ZP6"), "wb") as f:
        f.write(eight)
    call = ("backtest", "KURZ.ZP6", "--methode", "haeufig", "--ab", "1955")
    status, out, err = zpanalyse(*call, cwd=folder)
    expect_equal((status, err), (0, ""), out)
    expect_equal(out.split("\n")[-2], "Chi-Quadrat: " + TOO_FEW, out)
    for verdict in VERDICTS:
        expect_equal(verdict in out, False, "no verdict: " + out)
    prefix = os.path.join(folder, "kurz")
    status, _, _ = zpanalyse(*call, "--csv", prefix, cwd=folder)
    rows = read_table(prefix + "-test.csv")
    expect_equal(rows, [["test", "statistik", "fg", "p", "urteil"],
                        ["Trefferverteilung", "", "", "", ""]], "test table")
    frame = check_with_pandas(prefix + "-test.csv", rows, [])
    expect_equal(frame["empty"]["statistik"], 1, "empty statistic")
    check_with_pandas(prefix + "-treffer.csv", read_table(prefix +
                                                          "-treffer.csv"),
                      ["beobachtet", "erwartet"])


CHANCE_TABLES = {"tests": ["statistik", "fg", "p"],
                 "zahlen": ["zahl", "anzahl", "erwartet", "abweichung", "p",
                            "p_holm"]}
BACKTEST_TABLES = {"treffer": ["beobachtet", "erwartet"],
                   "test": ["statistik", "fg", "p"]}


def every_table_reads_with_csv_and_pandas(folder):
    for call, tables in (
            (("chance", "LOTTO.ZP6", "--zahl", "7"), CHANCE_TABLES),
            (("backtest", "LOTTO.ZP6", "--methode", "haeufig", "--ab", "2020"),
             BACKTEST_TABLES)):
        _, report, _ = zpanalyse(*call, cwd=folder)
        prefix = os.path.join(folder, call[0])
        status, out, err = zpanalyse(*call, "--csv", prefix, cwd=folder)
        expect_equal((status, err, out), (0, "", report),
                     "the report stays on standard output")
        expect_equal(sorted(glob.glob(prefix + "-*.csv")),
                     sorted("%s-%s.csv" % (prefix, t) for t in tables),
                     "one file per table")
        for table, numeric in tables.items():
            path = "%s-%s.csv" % (prefix, table)
            check_with_pandas(path, read_table(path), numeric)
        first = "%s-%s.csv" % (prefix, list(tables)[0])
        status, out, _ = zpanalyse(*call, "--csv", "-", cwd=folder)
        expect_equal((status, out), (0, open(first, encoding="utf-8").read()),
                     "--csv - gives the first table")
        for path in glob.glob(prefix + "-*.csv"):
            os.remove(path)
        second = list(tables)[1]
        status, _, _ = zpanalyse(*call, "--csv", prefix, "--tabelle", second,
                                 cwd=folder)
        expect_equal((status, glob.glob(prefix + "-*.csv")),
                     (0, ["%s-%s.csv" % (prefix, second)]), "--tabelle")


def an_unwritable_table_fails_the_run(folder):
    os.mkdir(os.path.join(folder, "x-tests.csv"))
    status, _, err = zpanalyse("chance", "LOTTO.ZP6", "--csv", "x",
                               cwd=folder)
    expect_equal((status, err), (1, "zpanalyse: x-tests.csv: Dateiname "
                                 "falsch\n"), "a folder in the way")


run_cases([
    ("chance", lambda: in_folder(chance_prints_a_verdict_per_test)),
    ("backtest", lambda: in_folder(backtest_compares_hits_with_chance)),
    ("bad calls", lambda: in_folder(bad_calls_and_failed_jobs_are_refused)),
    ("tiny ranges", lambda: in_folder(tiny_ranges_leave_out_the_tests)),
    ("short backtest", lambda: in_folder(a_short_backtest_has_no_verdict)),
    ("CSV tables", lambda: in_folder(every_table_reads_with_csv_and_pandas)),
    ("unwritable table", lambda: in_folder(an_unwritable_table_fails_the_run)),
])
