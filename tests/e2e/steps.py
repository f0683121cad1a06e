"""Steps and screen places shared by the scenarios.

Screen places (1-based terminal cells): menu bar row 1, title line row 2,
number n as a 4x3 box with its top-left corner at column 4 + 4 * ((n-1) % 7),
row 3 + 3 * ((n-1) // 7); progress line row 24, help line row 25 from
column 3.
"""

import struct

TITLE_ROW, PROGRESS_ROW, HELP_ROW = 2, 24, 25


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


# -- start-up ----------------------------------------------------------------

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


# -- status lines ------------------------------------------------------------

def title(z):
    return z.row(TITLE_ROW)


def help_line(z):
    return z.row(HELP_ROW)[2:].rstrip()


# -- the number field --------------------------------------------------------

def number_cell(n):
    """(column, row) of the digits of number n."""
    return 4 + 4 * ((n - 1) % 7) + 1, 3 + 3 * ((n - 1) // 7) + 1


def number_box(screen, n):
    col, row = number_cell(n)
    return screen[row - 1][col - 2:col + 2]


def marked(screen, n):
    return number_box(screen, n) == "║%02d║" % n


def marked_numbers(screen):
    return [n for n in range(1, 50) if marked(screen, n)]
