"""Steps shared by the scenarios of the Datei commands and the hand-over.

Screen places (1-based terminal cells): title line row 2, number n as a 4x3
box with its top-left corner at column 4 + 4 * ((n-1) % 7), row
3 + 3 * ((n-1) // 7); help line row 25 from column 3.
"""

import atexit
import os
import shlex
import shutil
import struct
import tempfile

from driver import Zpdos

TITLE_ROW, HELP_ROW = 2, 25
DATEI_KEYS = {"new": "n", "open": "f", "save": "s", "save_as": "u",
              "delete": "l", "kombimeister": "k", "exit": "b"}


# -- lottery files -----------------------------------------------------------

def _mask(numbers):
    words = [0, 0, 0, 0]
    for n in numbers:
        pos = (n - 1) % 14
        words[(n - 1) // 14] |= 1 << (pos if pos < 7 else pos + 1)
    return words


def record(week, year, numbers, zusatzzahl=50):
    m = _mask(numbers)
    return struct.pack("<5H", (year - 1900) * 256 + week, m[0], m[1], m[2],
                       zusatzzahl * 256 + m[3])


def lottery_file(n, draws):
    """Bytes of a lottery file; draws are (week, year, numbers[, zz])."""
    return struct.pack("<h", n) + b"".join(record(*d) for d in draws)


def weekly_draws(count, year=2001):
    """count draws in consecutive weeks from week 1 of year."""
    return [(1 + k % 52, year + k // 52,
             [1 + (k + i * 7) % 49 for i in range(6)]) for k in range(count)]


def stub_program(marker):
    """A shell script that notes its argument count and directory."""
    return ('#!/bin/sh\necho "args=$# dir=$(pwd)" > %s\n' % marker).encode()


# -- driving the program -----------------------------------------------------

def start(binary, files=None, name="files", **kwargs):
    return Zpdos(binary, files=files or {}, name=name, **kwargs)


def past_about_box(z):
    z.wait_for("Information zum Programm", timeout=8)
    z.keys("Enter")
    z.wait_for("Datei öffnen", timeout=5)
    return z


def choose_file(z, name):
    """Types a name into the file dialog's name box and confirms it."""
    z.type(name)
    z.keys("Enter")


def with_empty_store(z):
    past_about_box(z)
    z.keys("Escape")
    z.wait_gone("Datei öffnen")
    return z


def with_file(z, name):
    past_about_box(z)
    choose_file(z, name)
    z.wait_for("Aktive Datei: " + name, row=TITLE_ROW)
    return z


def datei_menu(z, command, expect):
    """Runs a command of the Datei menu by its access key; waits for text."""
    z.keys("M-d")
    z.wait_for("Datei ö")
    z.keys(DATEI_KEYS[command])
    return z.wait_for(expect)


def title(z):
    return z.row(TITLE_ROW)


def help_line(z):
    return z.row(HELP_ROW)[2:].rstrip()


def number_cell(n):
    """(column, row) of the digits of number n."""
    return 4 + 4 * ((n - 1) % 7) + 1, 3 + 3 * ((n - 1) // 7) + 1


def number_box(screen, n):
    col, row = number_cell(n)
    return screen[row - 1][col - 2:col + 2]


def marked(screen, n):
    return number_box(screen, n) == "║%02d║" % n


def status_wrapper(binary):
    """A script that runs binary and notes its exit status in exit-status.txt.

    tmux may mark a pane dead before it has the status and then never
    reports it, so scenarios that check the status start the program this
    way.
    """
    path = os.path.join(_wrapper_dir(), os.path.basename(binary) + ".sh")
    with open(path, "w") as f:
        f.write("#!/bin/sh\n%s\necho $? > exit-status.txt\n"
                % shlex.quote(binary))
    os.chmod(path, 0o755)
    return path


def _wrapper_dir():
    global _WRAPPERS
    if _WRAPPERS is None:
        _WRAPPERS = tempfile.mkdtemp(prefix="zp-e2e-wrap-")
        atexit.register(shutil.rmtree, _WRAPPERS, True)
    return _WRAPPERS


_WRAPPERS = None


def exit_status(z):
    """The exit status noted by status_wrapper, once the program ended."""
    name = z.path("exit-status.txt")
    z.wait_until(lambda _: os.path.exists(name) and os.path.getsize(name),
                 what="the exit status")
    with open(name) as f:
        return int(f.read())


def read(z, name):
    with open(z.path(name), "rb") as f:
        return f.read()
