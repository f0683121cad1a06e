"""ZPIMPORT, ZPANALYSE, KOMBIMST's command line and the help-file builder behave like Debian tools: --help and --version on
standard output with status 0, errors on standard error as
"PROGRAM: FILE: text" in German, status 1 for a failed job and 2 for a
wrong call, and a full standard output fails the run."""

import os
import shutil
import subprocess
import tempfile

from driver import args, expect_equal, run_cases
from steps import lotto_path
from tool_steps import project_version, run_tool, tool_path

BINARY, ROOT = args()
TOOLS = ("zpimport", "zpanalyse", "make_help_file", "kombimst")
NEW_DRAW = "2026-07-25;3;9;17;22;38;45\n"


class Folder:
    """LOTTO.ZP6, a CSV of one new draw, a lottery file of no draws and a
    broken one."""

    def __init__(self):
        self.dir = tempfile.mkdtemp(prefix="zp-tools-")
        shutil.copy(lotto_path(ROOT), self.path("LOTTO.ZP6"))
        for name, data in (("a.csv", NEW_DRAW.encode()),
                           ("LEER.ZP6", b"\x31\x00"),
                           ("KAPUTT.ZP6", b"\x31\x00" + b"\xff" * 10)):
            with open(self.path(name), "wb") as f:
                f.write(data)

    def path(self, name):
        return os.path.join(self.dir, name)

    def run(self, tool, *arguments, **kw):
        return run_tool(BINARY, tool, *arguments, cwd=self.dir, **kw)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        shutil.rmtree(self.dir, ignore_errors=True)


def help_and_version_go_to_standard_output():
    version = project_version(ROOT)
    with Folder() as folder:
        for tool in TOOLS:
            for call in (("--help",), ("chance", "--bogus", "--help")):
                status, out, err = folder.run(tool, *call)
                expect_equal((status, err), (0, ""), "%s %r" % (tool, call))
                expect_equal(out.startswith("Aufruf: %s " % tool), True, out)
                for part in ("--help", "--version", "Beendigungsstatus:",
                             "  0  ", "  1  ", "  2  "):
                    expect_equal(part in out, True, "%s in %s" % (part, out))
            expect_equal(folder.run(tool, "--version"),
                         (0, "%s (ZAHLENPILOT) %s\n" % (tool, version), ""),
                         tool + " --version")


HINT = "\u201e%s --help\u201c liefert weitere Informationen.\n"
WRONG_CALLS = [
    ("zpimport", ("--bogus", "a.csv", "LOTTO.ZP6"),
     "Unbekannte Option --bogus"),
    ("zpimport", ("a.csv",),
     "zwei Dateien erwartet: CSV-Datei und Lottodatei"),
    ("zpimport", ("a.csv", "LOTTO.ZP6", "b.csv"),
     "zwei Dateien erwartet: CSV-Datei und Lottodatei"),
    ("zpimport", ("a.csv", "LOTTO.ZP6", "--series"),
     "Die Option --series braucht einen Wert"),
    ("zpimport", ("--series", "sunday", "a.csv", "LOTTO.ZP6"),
     "Unbekannte Reihe sunday (weekend, wednesday)"),
    ("zpimport", ("--dry-run=ja", "a.csv", "LOTTO.ZP6"),
     "Die Option --dry-run nimmt keinen Wert"),
    ("zpimport", ("LOTTO.ZP6", "./LOTTO.ZP6"),
     "./LOTTO.ZP6: CSV-Datei und Lottodatei sind dieselbe Datei"),
    ("make_help_file", ("a.txt",), "Quelle und Hilfedatei erwartet"),
    ("make_help_file", ("--alle", "a.txt", "b.HLP"), "Unbekannte Option --alle"),
    ("kombimst", ("--zahlen", "1,2,3,4,5,6,7", "--voll", "--km3"),
     "Die Option --km3 braucht einen Wert"),
    ("kombimst", ("--zahlen", "1,2,3,4,5,6", "--voll", "--km3", "X.KM3"),
     "Ein System braucht mindestens 7 Zahlen."),
    ("kombimst", ("--zahlen", "1,2,3,4,5,6,7", "--garantie", "4:3", "--asc",
                  "X.ASC"),
     "Die Garantie \"t Richtige, wenn m Zahlen gezogen werden\" verlangt "
     "2 ≤ t ≤ m ≤ 6."),
    ("zpanalyse", (), "Befehl und Lottodatei erwartet"),
    ("zpanalyse", ("chance",), "Befehl und Lottodatei erwartet"),
    ("zpanalyse", ("raten", "LOTTO.ZP6"),
     "Unbekannter Befehl raten (chance, backtest)"),
    ("zpanalyse", ("chance", "LOTTO.ZP6", "--zahl"),
     "Die Option --zahl braucht einen Wert"),
    ("zpanalyse", ("chance", "LOTTO.ZP6", "--bogus", "1"),
     "Unbekannte Option --bogus"),
    ("zpanalyse", ("chance", "LOTTO.ZP6", "--methode", "haeufig"),
     "Die Option --methode gilt nicht für chance"),
    ("zpanalyse", ("backtest", "LOTTO.ZP6"), "Die Option --methode fehlt"),
    ("zpanalyse", ("chance", "LOTTO.ZP6", "--zahl", "50"),
     "Ungültige Angabe --zahl: 50"),
    ("zpanalyse", ("chance", "LOTTO.ZP6", "--tabelle", "zahlen"),
     "Die Option --tabelle gilt nur mit --csv"),
    ("zpanalyse", ("chance", "LOTTO.ZP6", "--csv", "-", "--tabelle", "x"),
     "Unbekannte Tabelle x (tests, zahlen)"),
    ("zpanalyse", ("chance", "LOTTO.ZP6", "--csv", "LOTTO.ZP6"),
     "LOTTO.ZP6-tests.csv: Eingabe und Ausgabe sind dieselbe Datei"),
]


def wrong_calls_end_with_status_2():
    with Folder() as folder:
        os.symlink("LOTTO.ZP6", folder.path("LOTTO.ZP6-tests.csv"))
        for tool, call, text in WRONG_CALLS:
            status, out, err = folder.run(tool, *call)
            expect_equal((status, out, err),
                         (2, "", "%s: %s\n" % (tool, text) + HINT % tool),
                         "%s %r" % (tool, call))
        expect_equal(os.path.exists(folder.path("LOTTO.ZP6-zahlen.csv")),
                     False, "nothing written by a wrong call")
        expect_equal([f for f in os.listdir(folder.dir)
                      if f.startswith("X.")], [], "no system written")


FAILED_JOBS = [
    ("zpimport", ("fehlt.csv", "LOTTO.ZP6"),
     "fehlt.csv: Datei nicht gefunden"),
    ("zpimport", ("a.csv", "NEU.ZP6"),
     "NEU.ZP6: Die Lottodatei gibt es nicht; mit --neu wird sie angelegt."),
    ("zpimport", ("a.csv", "fehlt/NEU.ZP6"),
     "fehlt/NEU.ZP6: Die Lottodatei gibt es nicht; mit --neu wird sie "
     "angelegt."),
    ("zpimport", ("a.csv", "KAPUTT.ZP6"),
     "KAPUTT.ZP6: Die Datei KAPUTT.ZP6 ist keine gültige Lottodatei "
     "(Ziehung 1)."),
    ("zpimport", ("a.csv", "."), ".: Dateiname falsch"),
    ("make_help_file", ("fehlt.txt", "X.HLP"),
     "fehlt.txt: Datei nicht gefunden"),
    ("make_help_file", ("a.csv", "fehlt/X.HLP"),
     "fehlt/X.HLP: Pfad nicht gefunden"),
    ("zpanalyse", ("chance", "FEHLT.ZP6"), "FEHLT.ZP6: Datei nicht gefunden"),
    ("kombimst", ("--zahlen", "1,2,3,4,5,6,7", "--voll", "--km3",
                  "fehlt/X.KM3"), "fehlt/X.KM3: Pfad nicht gefunden"),
    ("zpanalyse", ("chance", "LEER.ZP6"),
     "LEER.ZP6: Die Lottodatei enthält keine Ziehungen."),
    ("zpanalyse", ("chance", "LOTTO.ZP6", "--von", "01/1950", "--bis",
                   "52/1950"),
     "LOTTO.ZP6: Im Bereich 01/1950 bis 52/1950 liegen keine Ziehungen."),
    ("zpanalyse", ("backtest", "LOTTO.ZP6", "--methode", "haeufig", "--ab",
                   "2040"),
     "LOTTO.ZP6: Die Lottodatei enthält keine Ziehung ab 2040."),
]


def failed_jobs_end_with_status_1():
    with Folder() as folder:
        for tool, call, text in FAILED_JOBS:
            status, _, err = folder.run(tool, *call)
            expect_equal((status, err), (1, "%s: %s\n" % (tool, text)),
                         "%s %r" % (tool, call))
        expect_equal(os.path.exists(folder.path("NEU.ZP6")), False,
                     "no lottery file made without --neu")


def the_error_line_follows_what_was_printed():
    with Folder() as folder:
        with open(folder.path("b.csv"), "w") as f:
            f.write("kaputt\n")
        result = subprocess.run(
            [tool_path(BINARY, "zpimport"), "b.csv", "LOTTO.ZP6"],
            cwd=folder.dir, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
            text=True, timeout=60)
        lines = result.stdout.strip().split("\n")
        expect_equal((result.returncode, lines[0].startswith("Lottodatei:"),
                      lines[-1].startswith("zpimport: b.csv: Konflikte")),
                     (1, True, True), result.stdout)


def a_full_standard_output_fails_the_run():
    with Folder() as folder:
        with open("/dev/full", "w") as full:
            for tool, call in (("zpimport", ("--dry-run", "a.csv",
                                             "LOTTO.ZP6")),
                               ("zpanalyse", ("chance", "LOTTO.ZP6")),
                               ("zpanalyse", ("--help",)),
                               ("kombimst", ("--help",))):
                status, _, err = folder.run(tool, *call, stdout=full)
                expect_equal((status, err),
                             (1, "%s: Standardausgabe: Diskette/Festplatte "
                              "voll\n" % tool), "%s %r" % (tool, call))


run_cases([
    ("help and version", help_and_version_go_to_standard_output),
    ("wrong calls", wrong_calls_end_with_status_2),
    ("failed jobs", failed_jobs_end_with_status_1),
    ("error line last", the_error_line_follows_what_was_printed),
    ("full standard output", a_full_standard_output_fails_the_run),
])
