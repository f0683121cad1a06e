"""System file evaluation ("Datei auswerten..."): an ASC file and a KM3
file of the same rows give the same totals, which are those of every row
against every draw of the range; a name that is neither ASC nor KM3 does
nothing; a bad row and a missing file are refused with their message;
"&Abbrechen" stops a large file and a new evaluation can start at
once; "&Drucken" prints the totals; the file type "KM3-Systeme" lists the
KM3 files. An ASC file without a row is reading past its end.

KM3 files are written by make_km3 of the same build. The window is centred:
the frame "Anzahl Treffer" in rows 9-13, the progress label in row 15.
"""

import os
import random
import re
import shutil
import signal
import subprocess
import tempfile
import time

from driver import args, build_dir, expect_equal, run_cases, Zpdos
import print_expect as pe
from file_steps import (RESTORED, datei_menu, exit_status, status_wrapper,
                        terminal_modes, wait_cursor_shown, zpdos_pid)
from steps import HELP_ROW, lottery_file, lotto_path, wait_file, with_file
import system_expect
from system_expect import window_totals

BINARY, ROOT = args()
MAKE_KM3 = os.path.join(build_dir(BINARY), "tools",
                        "make_km3")

PROGRESS_ROW = 15


def rows_of_system(count, seed):
    rng = random.Random(seed)
    return [sorted(rng.sample(range(1, 50), 6)) for _ in range(count)]


def asc_text(rows):
    return "".join(",".join(str(n) for n in row) + "\r\n"
                   for row in rows).encode()


def make_km3(workdir, *arguments):
    subprocess.run([MAKE_KM3] + list(arguments), cwd=workdir, check=True,
                   capture_output=True)


def expected_totals(rows):
    return system_expect.expected_totals(rows, lotto_path(ROOT))


def evaluate(z, name):
    datei_menu(z, "evaluate", "Datei auswerten")
    z.wait_for("*.ASC")
    z.type(name)
    z.keys("Enter")


def result_of(z, name, timeout=20):
    screen = z.wait_for("Auswerteergebnis der Datei " + name, timeout=timeout)
    return window_totals(screen)


def close_result(z, name):
    z.keys("M-a")
    z.wait_gone("Auswerteergebnis der Datei " + name)


def start(name, files):
    all_files = {"LOTTO.ZP6": lotto_path(ROOT)}
    all_files.update(files)
    return Zpdos(BINARY, files=all_files, name=name)


ROWS = rows_of_system(40, 14)


def asc_and_km3_give_the_same_totals():
    with start("system-same", {"REIHEN.ASC": asc_text(ROWS)}) as z:
        make_km3(z.workdir, "REIHEN.KM3", "REIHEN.ASC")
        with_file(z, "LOTTO.ZP6")
        expected = expected_totals(ROWS)
        evaluate(z, "REIHEN.ASC")
        expect_equal(result_of(z, "REIHEN.ASC"), expected, "ASC totals")
        close_result(z, "REIHEN.ASC")
        evaluate(z, "REIHEN.KM3")
        expect_equal(result_of(z, "REIHEN.KM3"), expected, "KM3 totals")
        close_result(z, "REIHEN.KM3")


def other_extension_does_nothing():
    with start("system-txt", {"SYSTEM.TXT": asc_text(ROWS[:2]),
                              "REIHEN.ASC": asc_text(ROWS[:2])}) as z:
        with_file(z, "LOTTO.ZP6")
        idle_help = z.row(HELP_ROW)
        evaluate(z, "SYSTEM.TXT")
        z.wait_gone("Datei auswerten")
        z.wait_until(lambda s: s[HELP_ROW - 1] == idle_help,
                     what="the idle help line back")
        screen = z.screen()
        expect_equal(any("Dateiauswertung" in l or "Fehlermeldung" in l
                         for l in screen), False, "no window, no message")
        # Other commands work as usual, this one too.
        evaluate(z, "REIHEN.ASC")
        expect_equal(result_of(z, "REIHEN.ASC"), expected_totals(ROWS[:2]),
                     "totals after SYSTEM.TXT")


def bad_files_are_refused():
    files = {"FALSCH.ASC": b"1 2 3 4 5 6\r\n7 8 9 10 11 50\r\n",
             "LEER.ASC": b"", "BLANK.ASC": b" \r\n\r\n"}
    with start("system-bad", files) as z:
        with_file(z, "LOTTO.ZP6")
        for name, message in (
                ("FALSCH.ASC", "Die Datei FALSCH.ASC ist keine gültige "
                               "Systemdatei (Reihe 2)."),
                ("FEHLT.KM3", "Datei nicht gefunden"),
                ("LEER.ASC", "Eingabe hinter Dateiende"),
                ("BLANK.ASC", "Eingabe hinter Dateiende")):
            evaluate(z, name)
            z.wait_for(message)
            z.wait_for("Fehlermeldung")
            z.keys("Enter")
            z.wait_gone(message)
            # The window closes once the message is gone, a redraw later.
            z.wait_until(lambda s: not any("Dateiauswertung" in l or
                                           "Auswerteergebnis" in l
                                           for l in s),
                         what="window closed after " + name)


def km3_ending_at_once_gives_zero_totals():
    with start("system-empty", {"LEER.KM3": bytes(8) + b"\x01" * 8}) as z:
        with_file(z, "LOTTO.ZP6")
        evaluate(z, "LEER.KM3")
        expect_equal(result_of(z, "LEER.KM3"), dict.fromkeys(range(9), 0),
                     "totals of a file whose first row ends the list")
        close_result(z, "LEER.KM3")


def many_draws_one_odd():
    """2000 draws, the first holding its Zusatzzahl among its six numbers:
    such a record is scored row by row, so the full system takes many
    seconds and the abort comes in good time."""
    rng = random.Random(3)
    draws = [(1 + k % 52, 1960 + k // 52, sorted(rng.sample(range(1, 50), 6)),
              50) for k in range(2000)]
    draws[0] = (1, 1960, [1, 2, 3, 4, 5, 6], 3)
    return lottery_file(49, draws)


def with_full_system(run, name, **kwargs):
    """run(z) with the full system and the long store in the working dir.
    The file is written before the program starts, which would otherwise
    close its about box meanwhile."""
    workdir = tempfile.mkdtemp(prefix="zp-e2e-system-")
    try:
        make_km3(workdir, "--all", "VOLL.KM3")
        files = {"LANG.ZP6": many_draws_one_odd(),
                 "KLEIN.ASC": asc_text(ROWS[:1])}
        with Zpdos(kwargs.pop("program", BINARY), files=files,
                   workdir=workdir, name=name, **kwargs) as z:
            run(z)
    finally:
        shutil.rmtree(workdir, ignore_errors=True)


def start_the_full_system(z):
    with_file(z, "LANG.ZP6")
    evaluate(z, "VOLL.KM3")
    z.wait_for("Dateiauswertung VOLL.KM3")
    screen = z.wait_until(
        lambda s: ". Reihe von 13983816" in s[PROGRESS_ROW - 1],
        timeout=20, what="the KM3 progress text")
    m = re.search(r" (\d+)\. Reihe von 13983816 \d+ \d+ \d+ \d+",
                  screen[PROGRESS_ROW - 1])
    assert m and int(m.group(1)) < 13983816, screen[PROGRESS_ROW - 1]


def abort_during_a_large_file():
    with_full_system(abort_the_full_system, "system-abort")


def wait_process_gone(pid, timeout):
    """Seconds until the process pid has ended; fails past timeout."""
    started = time.monotonic()
    while os.path.exists("/proc/%d/stat" % pid):
        with open("/proc/%d/stat" % pid) as f:
            if f.read().split(") ")[-1].startswith("Z"):
                break  # ended, not yet reaped
        if time.monotonic() - started > timeout:
            raise AssertionError("still running %.1f s after SIGTERM"
                                 % timeout)
        time.sleep(0.001)
    return time.monotonic() - started


def sigterm_during_a_large_file():
    """SIGTERM is noticed at the run's next pump, not when the run ends."""
    def run(z):
        start_the_full_system(z)
        pid = zpdos_pid(z, BINARY)
        os.kill(pid, signal.SIGTERM)
        seconds = wait_process_gone(pid, 2.0)
        print("SIGTERM to exit: %.3f s" % seconds)
        expect_equal(exit_status(z), 128 + signal.SIGTERM, "exit status")
        z.wait_until(lambda _: z.exited(), what="the pane to end")
        expect_equal(terminal_modes(z), RESTORED, "terminal modes")
        wait_cursor_shown(z)
    with_full_system(run, "system-signal", program=status_wrapper(BINARY),
                     record_output="output.bin")


def abort_the_full_system(z):
    start_the_full_system(z)
    z.keys("M-a")
    z.wait_gone("Dateiauswertung VOLL.KM3", timeout=10)
    expect_equal(any("Auswerteergebnis" in l for l in z.screen()), False,
                 "no result after the abort")
    # A new evaluation starts at once.
    evaluate(z, "KLEIN.ASC")
    totals = result_of(z, "KLEIN.ASC")
    expect_equal(sum(totals.values()), 2000, "one row against 2000 draws")


def print_the_result():
    with start("system-print", {"REIHEN.ASC": asc_text(ROWS)}) as z:
        pe.load(z)
        rng = pe.range_text(z)
        evaluate(z, "REIHEN.ASC")
        totals = result_of(z, "REIHEN.ASC")
        pe.print_window_to_file(z, ["(•) LPT1"])
        title = "Auswerteergebnis der Datei REIHEN.ASC"
        lines = [pe.TOP,
                 pe.frame_line("ZAHLENPILOT Auswertung       ",
                               "Druckdatum: " + pe.today()),
                 pe.frame_line("Datei: " + "LOTTO.ZP6".ljust(12),
                               "Bereich: " + rng),
                 pe.frame_line(title), pe.SEPARATOR,
                 pe.centred("Anzahl Treffer"), pe.centred(" ")]
        for codes in ((0, 3, 5), (1, 8, 7), (2, 4, 6)):
            lines.append(pe.centred(" ║ ".join(
                pe.LABELS[c] + pe.grouped9(totals[c]) for c in codes)))
        lines += [pe.SEPARATOR, pe.centred(pe.IDENTIFICATION), pe.BOTTOM]
        job = ("".join(pe.MARGIN + l + "\r\n" for l in lines) +
               "\f\f").encode()
        data = wait_file(z, "DRUCK.PRN", lambda d: len(d) >= len(job))
        expect_equal(data, job, "DRUCK.PRN")
        # The window stays open after printing.
        z.wait_for(title)


def file_type_km3_lists_km3_files():
    with start("system-types", {"REIHEN.ASC": asc_text(ROWS[:3])}) as z:
        make_km3(z.workdir, "REIHEN.KM3", "REIHEN.ASC")
        with_file(z, "LOTTO.ZP6")
        datei_menu(z, "evaluate", "Datei auswerten")
        screen = z.wait_for("REIHEN.ASC")
        expect_equal(any("REIHEN.KM3" in l for l in screen), False,
                     "KM3 file listed under *.ASC")
        col = next(l.index("KM3-Systeme") for l in screen if "KM3-Systeme" in l)
        row = next(i for i, l in enumerate(screen) if "KM3-Systeme" in l)
        z.click(col + 1, row + 1)
        screen = z.wait_for("REIHEN.KM3")
        expect_equal(any("*.KM3" in l for l in screen), True, "name box")
        expect_equal(any("REIHEN.ASC" in l for l in screen), False,
                     "ASC file listed under *.KM3")
        z.keys("Escape")
        z.wait_gone("Datei auswerten")


run_cases([
    ("ASC and KM3 of the same rows give the same totals",
     asc_and_km3_give_the_same_totals),
    ("SYSTEM.TXT does nothing", other_extension_does_nothing),
    ("bad and missing files are refused", bad_files_are_refused),
    ("a KM3 file that ends at once", km3_ending_at_once_gives_zero_totals),
    ("abort during a large file", abort_during_a_large_file),
    ("SIGTERM during a large file", sigterm_during_a_large_file),
    ("print the result", print_the_result),
    ("file type KM3 lists the KM3 files", file_type_km3_lists_km3_files),
])
