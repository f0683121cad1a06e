"""ZPIMPORT: the audit of the shipped history against LOTTO.ZP6, appending
new draws, conflicts that write nothing, and zpdos reading the result."""

import filecmp
import os
import shutil
import subprocess
import tempfile

from driver import args, build_dir, expect_equal, run_cases
from file_steps import start
from steps import TITLE_ROW, lotto_path, read_draws, with_file
from tool_steps import run_tool

BINARY, ROOT = args()
HISTORY = os.path.join(ROOT, "data", "lotto-6aus49-1955-2026.csv")
SHIPPED_DRAWS = 3693
HEADING = "date;weekday;iso_year;iso_week;n1;n2;n3;n4;n5;n6;superzahl\n"
# The weekend draws of the history, then two new ones; the Superzahl of the
# first is no Zusatzzahl.
WEEKEND_LINES = [l for l in open(HISTORY).read().strip().split("\n")[1:]
                 if l.split(";")[1] != "Wed"]
NEW_DRAWS = ("2026-07-25;Sat;2026;30;3;9;17;22;38;45;1\n"
             "2026-08-01;Sat;2026;31;1;2;3;4;5;49;\n")


def zpimport():
    build = build_dir(BINARY)
    return os.path.join(build, "import", "zpimport")


def run(*arguments, cwd):
    result = subprocess.run([zpimport(), *arguments], cwd=cwd,
                            capture_output=True, text=True, timeout=60)
    return result.returncode, result.stdout + result.stderr


class Folder:
    """A working folder with a copy of LOTTO.ZP6 and a CSV file."""

    def __init__(self, csv_text=None):
        self.dir = tempfile.mkdtemp(prefix="zp-import-")
        shutil.copy(lotto_path(ROOT), self.path("LOTTO.ZP6"))
        if csv_text is not None:
            with open(self.path("neu.csv"), "w") as f:
                f.write(csv_text)

    def path(self, name):
        return os.path.join(self.dir, name)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        shutil.rmtree(self.dir, ignore_errors=True)


def the_shipped_history_agrees_with_the_shipped_file():
    with Folder() as folder:
        status, out = run("--dry-run", HISTORY, "LOTTO.ZP6", cwd=folder.dir)
        expect_equal(status, 0, out)
        lines = out.split("\n")
        expect_equal(sum("Zwei Ziehungen in Woche" in l for l in lines), 19,
                     "weeks with two draws")
        expect_equal("Bestätigt: %d Ziehungen der Lottodatei stimmen mit der "
                     "CSV-Datei überein." % SHIPPED_DRAWS in lines, True, out)
        expect_equal("Neu: 0 Ziehungen" in lines, True, out)
        expect_equal(any(l.startswith("Konflikte") for l in lines), False, out)
        expect_equal(filecmp.cmp(folder.path("LOTTO.ZP6"), lotto_path(ROOT),
                                 shallow=False), True, "file untouched")


def a_new_file_from_the_history_is_the_shipped_file():
    with Folder() as folder:
        status, out = run("--neu", HISTORY, "NEU.ZP6", cwd=folder.dir)
        expect_equal(status, 0, out)
        expect_equal(filecmp.cmp(folder.path("NEU.ZP6"), lotto_path(ROOT),
                                 shallow=False), True, "NEU.ZP6 as shipped")


def new_draws_are_appended_and_zpdos_reads_them():
    csv = HEADING + "\n".join(WEEKEND_LINES[-3:]) + "\n" + NEW_DRAWS
    with Folder(csv) as folder:
        status, out = run("--dry-run", "neu.csv", "LOTTO.ZP6", cwd=folder.dir)
        expect_equal((status, "Probelauf: 2 Ziehungen würden angehängt; "
                      "nichts geschrieben." in out), (0, True), out)
        expect_equal(os.path.getsize(folder.path("LOTTO.ZP6")),
                     2 + 10 * SHIPPED_DRAWS, "dry run writes nothing")

        status, out = run("neu.csv", "LOTTO.ZP6", cwd=folder.dir)
        expect_equal(status, 0, out)
        expect_equal("  30/2026  25.07.2026   3  9 17 22 38 45  Zz .." in
                     out.split("\n"), True, out)
        draws = read_draws(folder.path("LOTTO.ZP6"))
        expect_equal(len(draws), SHIPPED_DRAWS + 2, "draws after the import")
        expect_equal(draws[-2:], [(30, 126, {3, 9, 17, 22, 38, 45}, 50),
                                  (31, 126, {1, 2, 3, 4, 5, 49}, 50)],
                     "appended draws")
        status, out = run("neu.csv", "LOTTO.ZP6", cwd=folder.dir)
        expect_equal((status, "Die Lottodatei ist aktuell; nichts angehängt."
                      in out), (0, True), "a second import: " + out)

        with start(BINARY, {"LOTTO.ZP6": folder.path("LOTTO.ZP6")}) as z:
            with_file(z, "LOTTO.ZP6")
            z.wait_for("-31/2026)", row=TITLE_ROW)


def conflicts_write_nothing_unless_bad_lines_are_skipped():
    wrong = WEEKEND_LINES[-1].split(";")
    wrong[4] = "48" if wrong[4] != "48" else "47"
    csv = (HEADING + ";".join(wrong) + "\n" + "2026-07-25;Sat;x\n" +
           NEW_DRAWS)
    with Folder(csv) as folder:
        status, out = run("neu.csv", "LOTTO.ZP6", cwd=folder.dir)
        expect_equal(status, 1, out)
        expect_equal("  Zeile 3: nicht lesbar" in out.split("\n"), True, out)
        expect_equal("der Lottodatei hat" in out, True, out)
        expect_equal(filecmp.cmp(folder.path("LOTTO.ZP6"), lotto_path(ROOT),
                                 shallow=False), True, "file untouched")

        status, out = run("--skip-bad", "neu.csv", "LOTTO.ZP6",
                          cwd=folder.dir)
        expect_equal(status, 0, out)
        expect_equal(len(read_draws(folder.path("LOTTO.ZP6"))),
                     SHIPPED_DRAWS + 2, "draws after skipping bad lines")


def bad_calls_and_files_get_german_messages():
    with Folder() as folder:
        status, out = run("LOTTO.ZP6", cwd=folder.dir)
        expect_equal((status, out.startswith("zpimport: zwei Dateien")),
                     (2, True), out)
        status, out = run("--series", "sunday", "a.csv", "LOTTO.ZP6",
                          cwd=folder.dir)
        expect_equal(status, 2, out)
        status, out = run("fehlt.csv", "LOTTO.ZP6", cwd=folder.dir)
        expect_equal((status, out.strip()),
                     (1, "zpimport: fehlt.csv: Datei nicht gefunden"), out)
        os.mkfifo(folder.path("fifo.csv"))
        status, out = run("fifo.csv", "LOTTO.ZP6", cwd=folder.dir)
        expect_equal((status, out.strip()),
                     (1, "zpimport: fifo.csv: Pfad/Datei-Zugriffsfehler"), out)


PLAIN_NEW_DRAWS = "2026-07-25;3;9;17;22;38;45\n2026-08-01;1;2;3;4;5;49\n"


def import_into(folder, *arguments):
    """(status, stdout, stderr) of zpimport in the folder."""
    return run_tool(BINARY, "zpimport", *arguments, cwd=folder.dir)


def unchanged(folder):
    return filecmp.cmp(folder.path("LOTTO.ZP6"), lotto_path(ROOT),
                       shallow=False)


def a_missing_lottery_file_is_made_only_with_neu():
    with Folder(PLAIN_NEW_DRAWS) as folder:
        status, out, err = import_into(folder, "neu.csv", "NEU.ZP6")
        expect_equal((status, out, err),
                     (1, "", "zpimport: NEU.ZP6: Die Lottodatei gibt es "
                      "nicht; mit --neu wird sie angelegt.\n"), "no --neu")
        expect_equal(os.path.exists(folder.path("NEU.ZP6")), False,
                     "nothing made")
        status, out, err = import_into(folder, "--neu", "neu.csv", "NEU.ZP6")
        expect_equal((status, err), (0, ""), out)
        expect_equal("Lottodatei: NEU.ZP6 (neu, 6 aus 49)" in out, True, out)
        expect_equal([d[:2] for d in read_draws(folder.path("NEU.ZP6"))],
                     [(30, 126), (31, 126)], "the new file")
        # Once there, it is an ordinary lottery file.
        status, out, _ = import_into(folder, "neu.csv", "NEU.ZP6")
        expect_equal((status, "Die Lottodatei ist aktuell; nichts angehängt."
                      in out), (0, True), out)


SHIPPED_LAYOUT = (HEADING +
                  "2026-07-18;Sat;2026;29;5;17;33;35;39;47;6\n"
                  "2026-07-22;Wed;2026;30;5;6;7;8;9;10;3\n"
                  "2026-07-25;Sat;2026;30;3;9;17;22;38;45;1\n"
                  "2026-07-29;Wed;2026;31;5;6;7;8;9;11;\n"
                  "2026-08-01;Sat;2026;31;1;2;3;4;5;49;\n")


def the_audit_names_what_it_passes_over():
    with Folder(SHIPPED_LAYOUT) as folder:
        status, out, err = import_into(folder, "neu.csv", "LOTTO.ZP6")
        expect_equal((status, err), (0, ""), out)
        lines = out.split("\n")
        expect_equal(lines[1:4], [
            "CSV-Datei: neu.csv (5 Ziehungen gelesen, Reihe Wochenende)",
            "Spalte superzahl nicht übernommen",
            "2 Mittwochsziehungen übergangen"], out)
        expect_equal(sum("superzahl" in l for l in lines), 1, out)
        status, out, _ = import_into(folder, "--dry-run", "--series",
                                     "wednesday", "neu.csv", "LOTTO.ZP6")
        expect_equal("3 Wochenendziehungen übergangen" in out.split("\n"),
                     True, out)
    bad = "2026-07-25;3;9;17;22;38;45\n2026-08-01;1;2;3;4;5\n"
    with Folder(bad) as folder:
        status, out, _ = import_into(folder, "--skip-bad", "neu.csv",
                                     "LOTTO.ZP6")
        expect_equal((status, "1 fehlerhafte Zeile übergangen" in
                      out.split("\n")), (0, True), out)


def only_an_empty_zusatzzahl_means_none():
    csv = ("date;n1;n2;n3;n4;n5;n6;zusatzzahl\n"
           "2026-07-25;1;2;3;4;5;6;\n"
           "2026-08-01;1;2;3;4;5;6;7\n" +
           "".join("2026-08-%02d;1;2;3;4;5;6;%s\n" % (8 + 7 * k, z)
                   for k, z in enumerate(("0", "50", "51", "-1"))))
    with Folder(csv) as folder:
        status, out, err = import_into(folder, "neu.csv", "LOTTO.ZP6")
        expect_equal(status, 1, out + err)
        lines = out.split("\n")
        for line, z in ((4, 0), (5, 50), (6, 51), (7, -1)):
            expect_equal("  Zeile %d: Zusatzzahl %d außerhalb 1..49" % (line, z)
                         in lines, True, out)
        expect_equal(unchanged(folder), True, "file untouched")
        status, out, _ = import_into(folder, "--skip-bad", "neu.csv",
                                     "LOTTO.ZP6")
        expect_equal(status, 0, out)
        expect_equal([d[3] for d in read_draws(folder.path("LOTTO.ZP6"))[-2:]],
                     [50, 7], "stored Zusatzzahlen (50 = none)")


def long_lines_and_many_bad_lines():
    long_line = "2026-07-25;" + "1;" * 3000 + "\n"
    with Folder(long_line + PLAIN_NEW_DRAWS) as folder:
        status, out, _ = import_into(folder, "neu.csv", "LOTTO.ZP6")
        expect_equal((status, "  Zeile 1: länger als 4096 Zeichen" in
                      out.split("\n")), (1, True), out)
        status, out, _ = import_into(folder, "--skip-bad", "neu.csv",
                                     "LOTTO.ZP6")
        expect_equal(status, 0, out)
        expect_equal(len(read_draws(folder.path("LOTTO.ZP6"))),
                     SHIPPED_DRAWS + 2, "the good lines imported")
    many_bad = "kaputt\n" * 1001 + PLAIN_NEW_DRAWS + "kaputt\n" * 100000
    with Folder(many_bad) as folder:
        for options in ((), ("--skip-bad",)):
            status, out, err = import_into(folder, *options, "neu.csv",
                                           "LOTTO.ZP6")
            expect_equal((status, err),
                         (1, "zpimport: neu.csv: mehr als 1000 fehlerhafte "
                          "Zeilen; nichts geschrieben.\n"), repr(options))
            expect_equal(out.count("nicht lesbar"), 1000, "conflicts shown")
            expect_equal("CSV-Datei: neu.csv (0 Ziehungen gelesen" in out,
                         True, "the reading stopped at line 1001")
            expect_equal(unchanged(folder), True, "file untouched")
    with Folder() as folder:
        with open(folder.path("null.csv"), "wb") as f:
            f.truncate(20 * 1024 * 1024)
        status, out, _ = import_into(folder, "--skip-bad", "null.csv",
                                     "LOTTO.ZP6")
        expect_equal((status, "  Zeile 1: länger als 4096 Zeichen" in
                      out.split("\n")), (0, True), out)
        expect_equal(unchanged(folder), True, "nothing to write")


run_cases([
    ("shipped history agrees", the_shipped_history_agrees_with_the_shipped_file),
    ("new file is the shipped one",
     a_new_file_from_the_history_is_the_shipped_file),
    ("new draws appended", new_draws_are_appended_and_zpdos_reads_them),
    ("conflicts write nothing",
     conflicts_write_nothing_unless_bad_lines_are_skipped),
    ("bad calls and files", bad_calls_and_files_get_german_messages),
    ("--neu", a_missing_lottery_file_is_made_only_with_neu),
    ("audit of what is passed over", the_audit_names_what_it_passes_over),
    ("Zusatzzahl", only_an_empty_zusatzzahl_means_none),
    ("long and many bad lines", long_lines_and_many_bad_lines),
])
