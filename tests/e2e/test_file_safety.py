"""Nothing another program wrote is lost, and an interrupted save is undone.

zpdos has L.ZP6 loaded while zpimport appends draws to it: a save asks
"L.ZP6 wurde seit dem Laden geändert. Trotzdem überschreiben?" (default
Nein), and Nein saves nothing and stops the command that wanted to save.
A save of a hard-linked file that was killed in mid-rewrite is undone by
the next program that loads the file, which says so. zpimport refuses a
file that another program holds.
"""

import datetime
import fcntl
import os
import subprocess

from driver import args, build_dir, expect_equal, run_cases
from file_steps import (datei_menu, exit_status, read, start, status_wrapper,
                        weekly_draws)
from steps import (HELP_ROW, TITLE_ROW, choose_file, lottery_file, mark,
                   past_about_box, read_draws, wait_file, with_file)

BINARY, ROOT = args()
PROGRAM = status_wrapper(BINARY)
BUILD = build_dir(BINARY)
ZPIMPORT = os.path.join(BUILD, "import", "zpimport")
INTERRUPTED_SAVE = os.path.join(BUILD, "tests", "e2e", "zp_interrupted_save")

CHANGED = "L.ZP6 wurde seit dem Laden geändert. Trotzdem überschreiben?"
SAVE_QUESTION = "Lottodatei wurde geändert. Jetzt speichern?"
EXIT_QUESTION = "Programm wirklich beenden?"
RESTORED = ("Eine unterbrochene Speicherung von L.ZP6 wurde rückgängig "
            "gemacht.")
HELD = "Die Datei L.ZP6 wird gerade von einem anderen Programm bearbeitet."
SIX = (3, 9, 17, 22, 38, 41)
OLD = lottery_file(49, weekly_draws(5))  # weeks 1..5 of 2001
HEADING = "date;weekday;iso_year;iso_week;n1;n2;n3;n4;n5;n6;superzahl\n"


def csv_of_weeks(weeks, year=2001):
    """Saturday draws of those ISO weeks."""
    lines = []
    for week in weeks:
        day = datetime.date.fromisocalendar(year, week, 6)
        numbers = [1 + (week * 5 + i * 8) % 49 for i in range(6)]
        lines.append("%s;Sat;%d;%d;%s;\n" % (day.isoformat(), year, week,
                                             ";".join(map(str, numbers))))
    return HEADING + "".join(lines)


def zpimport(z, csv_text):
    with open(z.path("neu.csv"), "w") as f:
        f.write(csv_text)
    result = subprocess.run([ZPIMPORT, "neu.csv", "L.ZP6"], cwd=z.workdir,
                            capture_output=True, text=True, timeout=60)
    return result.returncode, result.stdout + result.stderr


def import_ten(z):
    status, out = zpimport(z, csv_of_weeks(range(6, 16)))
    expect_equal(status, 0, out)
    expect_equal(len(read_draws(z.path("L.ZP6"))), 15, "draws after import")
    return read(z, "L.ZP6")


def answer(z, text, key):
    z.wait_for(text)
    z.keys(key)
    z.wait_gone(text)


def add_a_draw(z):
    """Marks six numbers and adds them as the next week's draw."""
    for n in SIX:
        mark(z, n)
    z.wait_for(" 6 Zahlen (KombiNr", row=HELP_ROW)
    z.keys("C-h")
    z.wait_for("Reihe hinzufügen")
    z.keys("M-o")
    z.wait_gone("Reihe hinzufügen")
    z.wait_for("(01/2001-06/2001)", row=TITLE_ROW)


def save_asks_before_overwriting_an_import():
    with start(BINARY, {"L.ZP6": OLD}, "lost-update") as z:
        with_file(z, "L.ZP6")
        imported = import_ten(z)
        # Nein is the default: Enter saves nothing.
        datei_menu(z, "save", CHANGED)
        answer(z, CHANGED, "Enter")
        expect_equal(read(z, "L.ZP6"), imported, "file after Nein")
        # Ja overwrites on purpose.
        datei_menu(z, "save", CHANGED)
        answer(z, CHANGED, "M-j")
        wait_file(z, "L.ZP6", lambda content: content == OLD,
                  what="zpdos's draws written after Ja")


def nein_stops_exit_open_and_new():
    with start(PROGRAM, {"L.ZP6": OLD}, "lost-update-stop") as z:
        with_file(z, "L.ZP6")
        add_a_draw(z)
        imported = import_ten(z)
        # Each command offers to save, the save asks, Nein stops the
        # command: no exit question, no file dialog, no new-file dialog.
        # The next command's save question shows the store still changed.
        for command in ("exit", "open", "new"):
            datei_menu(z, command, SAVE_QUESTION)
            answer(z, SAVE_QUESTION, "M-j")
            answer(z, CHANGED, "M-n")
            expect_equal(read(z, "L.ZP6"), imported, "file after " + command)
            expect_equal(z.exited(), False, "ended by " + command)
        datei_menu(z, "exit", SAVE_QUESTION)
        answer(z, SAVE_QUESTION, "M-n")
        answer(z, EXIT_QUESTION, "M-j")
        expect_equal(exit_status(z), 0, "exit status")
        expect_equal(read(z, "L.ZP6"), imported, "file at the end")


def interrupted(z):
    """L.ZP6 with a second link, its save killed in mid-rewrite."""
    os.link(z.path("L.ZP6"), z.path("ZWEIT.ZP6"))
    with open(z.path("NEU.ZP6"), "wb") as f:
        f.write(lottery_file(49, weekly_draws(400, 1960)))
    subprocess.run([INTERRUPTED_SAVE, "L.ZP6", "NEU.ZP6"], cwd=z.workdir,
                   check=True, timeout=60)
    expect_equal(os.path.exists(z.path(".L.ZP6.zpjournal")), True, "journal")
    expect_equal(read(z, "L.ZP6") != OLD, True, "half written")


def zpdos_undoes_an_interrupted_save():
    with start(BINARY, {"L.ZP6": OLD}, "rollback") as z:
        interrupted(z)
        past_about_box(z)
        choose_file(z, "L.ZP6")
        answer(z, RESTORED, "Enter")
        z.wait_for("Aktive Datei: %-12s (01/2001-05/2001)" % "L.ZP6",
                   row=TITLE_ROW)
        expect_equal(read(z, "L.ZP6"), OLD, "the old file")
        expect_equal(read(z, "ZWEIT.ZP6"), OLD, "its second link")
        expect_equal(os.path.exists(z.path(".L.ZP6.zpjournal")), False,
                     "journal removed")


def zpimport_undoes_an_interrupted_save_first():
    with start(BINARY, {"L.ZP6": OLD}, "rollback-import") as z:
        interrupted(z)
        status, out = zpimport(z, csv_of_weeks(range(6, 16)))
        expect_equal(status, 0, out)
        expect_equal(RESTORED in out, True, out)
        draws = read_draws(z.path("L.ZP6"))
        expect_equal(len(draws), 15, "old draws and the ten new")
        expect_equal(read(z, "L.ZP6")[:len(OLD)], OLD, "the old draws first")
        expect_equal(read(z, "ZWEIT.ZP6"), read(z, "L.ZP6"), "second link")


def zpimport_refuses_a_file_another_program_holds():
    with start(BINARY, {"L.ZP6": OLD}, "held") as z:
        with open(z.path(".L.ZP6.zplock"), "w") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX)
            status, out = zpimport(z, csv_of_weeks(range(6, 16)))
        expect_equal(status, 1, out)
        expect_equal(HELD in out, True, out)
        expect_equal(read(z, "L.ZP6"), OLD, "file untouched")


def zpdos_waits_for_a_writer_and_then_reports_it():
    with start(BINARY, {"L.ZP6": OLD}, "held-zpdos") as z:
        with_file(z, "L.ZP6")
        with open(z.path(".L.ZP6.zplock"), "w") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX)
            datei_menu(z, "save", "Fehlermeldung")
            z.wait_for(HELD)
            z.keys("Enter")
            z.wait_gone("Fehlermeldung")
        expect_equal(read(z, "L.ZP6"), OLD, "file untouched")
        # Once the other program let go, the save goes through.
        datei_menu(z, "save")
        z.wait_until(lambda s: os.path.getmtime(z.path("L.ZP6")) >
                     os.path.getmtime(z.path(".L.ZP6.zplock")),
                     what="the save")


run_cases([
    ("save asks before overwriting an import",
     save_asks_before_overwriting_an_import),
    ("Nein stops exit, open and new", nein_stops_exit_open_and_new),
    ("zpdos undoes an interrupted save", zpdos_undoes_an_interrupted_save),
    ("zpimport undoes an interrupted save first",
     zpimport_undoes_an_interrupted_save_first),
    ("zpimport refuses a held file",
     zpimport_refuses_a_file_another_program_holds),
    ("zpdos reports a held file", zpdos_waits_for_a_writer_and_then_reports_it),
])
