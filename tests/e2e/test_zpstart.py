"""ZPSTART hands the process over to ZPDOS in the current directory, or
reports why it cannot."""

import os

from driver import Zpdos, args, build_dir, expect_equal, run_cases
from file_steps import datei_menu, exit_status, status_wrapper
from steps import with_empty_store

BINARY, ROOT = args()
PROMPT = "Beliebige Taste zum Fortfahren drücken"


def zpstart_binary():
    """zpstart of the same build as the zpdos under test."""
    for candidate in (os.path.join(os.path.dirname(BINARY), "zpstart"),
                      os.path.join(build_dir(BINARY), "launcher", "zpstart")):
        if os.access(candidate, os.X_OK):
            return os.path.abspath(candidate)
    raise AssertionError("no zpstart beside " + BINARY)


def launch(files):
    return Zpdos(status_wrapper(zpstart_binary()), files=files,
                 program_name="zpstart", name="zpstart")


def starts_zpdos_in_its_place():
    # A file named ZPDOS.EXE that may not be run does not hide zpdos.
    for files in ({"zpdos": BINARY}, {"ZPDOS.EXE": BINARY},
                  {"ZPDOS.EXE": b"kein Programm", "zpdos": BINARY}):
        name = " + ".join(sorted(files))
        with launch(files) as z:
            with_empty_store(z)
            datei_menu(z, "exit", "Programm wirklich beenden?")
            z.keys("Enter")
            # ZPDOS ended: the launcher does not come back.
            expect_equal(exit_status(z), 0, "exit status with " + name)
            expect_equal(any(PROMPT in l for l in z.screen()), False,
                         "error report with " + name)


def reports_a_failed_start():
    cases = [
        ({}, "Datei nicht gefunden"),
        # Only a file the user may run counts as the program.
        ({"zpdos": b"kein Programm"}, "Datei nicht gefunden"),
        # One that may be run but cannot start: its interpreter is a folder.
        ({"zpdos": b"#!/\n"}, "Zugriff verweigert"),
    ]
    for files, text in cases:
        with launch(files) as z:
            screen = z.wait_for(PROMPT)
            expect_equal(screen[0], text, "first line of the report")
            expect_equal(z.exited(), False, "waits for a key")
            z.keys("x")
            expect_equal(exit_status(z), 1, "exit status after " + text)


run_cases([
    ("starts ZPDOS", starts_zpdos_in_its_place),
    ("reports a failed start", reports_a_failed_start),
])
