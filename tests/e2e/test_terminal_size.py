"""A terminal below 80 x 25: the program shows one centred line and
nothing else, takes no keys and no mouse until it is large enough again,
then draws the whole screen; signals still end it, and the cursor comes
back. The resize down to a single cell once crashed the program with the
help viewer open (and under the sanitizer on the plain main window)."""

import os
import signal
import time

from driver import args, expect_equal, run_cases
from file_steps import (RESTORED, exit_status, start, status_wrapper,
                        terminal_modes, wait_cursor_shown, zpdos_pid)
from steps import (TITLE_ROW, lotto_path, marked_numbers, number_cell,
                   with_file)


BINARY, ROOT = args()
PROGRAM = status_wrapper(BINARY)
FILES = {"LOTTO.ZP6": lotto_path(ROOT), "ZPDOS.HLP": ROOT + "/help/ZPDOS.HLP"}
LINE = "Das Terminal ist zu klein (mindestens 80 x 25)."


def only_the_line(columns, rows):
    """The screen of a small terminal: the line centred and cut, no more."""
    width = min(columns, len(LINE))
    row = (rows - 1) // 2
    column = (columns - width) // 2

    def holds(screen):
        lines = screen[:rows]
        expected = [""] * rows
        expected[row] = " " * column + LINE[:width]
        return [l[:columns].rstrip() for l in lines] == expected
    return holds


def shrink(z, sizes):
    for columns, rows in sizes:
        z.resize(columns, rows)
        z.wait_until(only_the_line(columns, rows),
                     what="only the line at %d x %d" % (columns, rows))


def type_blind(z, keys, click):
    """Input while the terminal is small. A pass of the event loop that
    handles a resize reads no input, so the resizes after the input, each
    awaited, leave the program passes to read it while still small. The
    press and the release of the click are read apart (a press left for
    the toolkit's next pass once made them a click)."""
    z.keys(*keys)
    z.press(*click)
    shrink(z, [(1, 1)])
    z.release(*click)
    shrink(z, [(60, 20), (80, 24)])


def end_cleanly(z, name):
    """Ends the program from the main window: exit status 0, no stderr."""
    z.keys("M-d")
    z.wait_for("Datei öffnen")
    z.keys("b")
    z.wait_for("Programm wirklich beenden?")
    z.keys("Enter")
    expect_equal(exit_status(z), 0, name + ": exit status")
    with open(z.path("stderr.txt"), errors="replace") as f:
        expect_equal(f.read(), "", name + ": stderr")


SIZES = [(79, 25), (40, 10)]

# (state, how it opens, text it shows in row 2 or the title row, keys and a
# click that would change it were they taken)
STATES = [
    ("main window", [], ("Aktive Datei: LOTTO.ZP6", TITLE_ROW),
     ["0", "1", "F1"], number_cell(2)),
    ("help viewer", ["F1"], ("Hilfe: Inhalt", 2), ["b", "Escape"], (70, 22)),
]


def small_terminals_show_one_line_and_take_nothing():
    for name, opening, (text, row), blind_keys, blind_click in STATES:
        with start(PROGRAM, FILES, name="size") as z:
            with_file(z, "LOTTO.ZP6")
            z.keys(*opening)
            z.wait_for(text, row=row)
            shrink(z, SIZES)
            type_blind(z, blind_keys, blind_click)
            z.resize(80, 25)
            screen = z.wait_for(text, row=row)
            expect_equal(screen[0].startswith(" Datei  Bearbeiten"), True,
                         name + ": menu bar drawn again")
            expect_equal(any(LINE in l for l in screen), False,
                         name + ": the line is gone")
            expect_equal(marked_numbers(screen), [],
                         name + ": nothing was marked blind")
            if opening:
                z.keys("b")
                z.wait_gone(text)
            end_cleanly(z, name)


def a_signal_ends_a_small_terminal_cleanly():
    with start(PROGRAM, FILES, name="size-signal",
               record_output="output.bin") as z:
        with_file(z, "LOTTO.ZP6")
        z.keys("F1")
        z.wait_for("Hilfe: Inhalt", row=2)
        z.resize(1, 1)
        z.wait_until(only_the_line(1, 1), what="the line at 1 x 1")
        os.kill(zpdos_pid(z, BINARY), signal.SIGTERM)
        expect_equal(exit_status(z), 128 + signal.SIGTERM, "exit status")
        z.wait_until(lambda _: z.exited(), what="the pane to end")
        expect_equal(terminal_modes(z), RESTORED, "terminal modes")
        wait_cursor_shown(z)


def a_small_start_waits_for_a_large_terminal():
    for size in [(70, 25), (80, 20)]:
        with start(PROGRAM, name="size-start", size=size) as z:
            z.wait_until(only_the_line(*size), timeout=8,
                         what="only the line at %r" % (size,))
            type_blind(z, ["Enter"], (39, 17))  # OK of the about box to come
            z.resize(80, 25)
            z.wait_for("Information zum Programm", timeout=8)


BURST_S = 2.0


def a_burst_of_resize_signals_leaves_it_answering():
    """A dragged window edge sends resize signals in bursts. The toolkit's
    own handler took a lock that the event loop holds many times a pass
    (a signal that came while it was held hung the program for good) and
    counted each signal as a resize, worked off one per pass with no key
    read meanwhile."""
    with start(PROGRAM, FILES, name="size-burst") as z:
        with_file(z, "LOTTO.ZP6")
        pid = zpdos_pid(z, BINARY)
        deadline = time.monotonic() + BURST_S
        while time.monotonic() < deadline:
            os.kill(pid, signal.SIGWINCH)
        shrink(z, [(60, 20)])
        z.resize(80, 25)
        z.wait_for("Aktive Datei: LOTTO.ZP6", row=TITLE_ROW)
        end_cleanly(z, "after the burst")


run_cases([
    ("small terminals show one line and take nothing",
     small_terminals_show_one_line_and_take_nothing),
    ("a signal ends a small terminal cleanly",
     a_signal_ends_a_small_terminal_cleanly),
    ("a small start waits for a large terminal",
     a_small_start_waits_for_a_large_terminal),
    ("a burst of resize signals leaves it answering",
     a_burst_of_resize_signals_leaves_it_answering),
])
