"""Steps and screen places shared by the scenarios.

Screen places (1-based terminal cells): menu bar row 1, title line row 2,
number n as a 4x3 box with its top-left corner at column 4 + 4 * ((n-1) % 7),
row 3 + 3 * ((n-1) // 7); the hit-count frame rows 3-7 from column 34; the
lower panel's picture rows 10-19 from column 35; progress line row 24, help
line row 25 from column 3.
"""

import os
import re
import struct

TITLE_ROW, PROGRESS_ROW, HELP_ROW = 2, 24, 25
PICTURE_ROW, PICTURE_COL = 10, 35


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


def lotto_path(root):
    """The sample file of the repository."""
    return os.path.join(root, "data", "LOTTO.ZP6")


def read_draws(path):
    """Draws of a lottery file as (week, year code, numbers, Zusatzzahl)."""
    with open(path, "rb") as f:
        data = f.read()
    draws = []
    for offset in range(2, len(data) - 9, 10):
        w0, w1, w2, w3, w4 = struct.unpack_from("<5H", data, offset)
        words = (w1, w2, w3, w4 & 0xFF)
        numbers = set()
        for n in range(1, 50):
            k = (n - 1) % 14
            bit = k if k < 7 else k + 1
            if words[(n - 1) // 14] >> bit & 1:
                numbers.add(n)
        draws.append((w0 & 0xFF, w0 >> 8, numbers, w4 >> 8))
    return draws


# -- hit classes -------------------------------------------------------------

def hit_class(draw, row):
    """Class code of a draw against a row: hits, 7 for 5+Zz, 8 for 3+Zz."""
    _, _, numbers, zusatz = draw
    hits = len(numbers & row)
    if zusatz in row and hits in (3, 5):
        return 8 if hits == 3 else 7
    return hits


def draws_of_class(draws, row, code):
    """The draws of a class in file order; code 9 is every class 1..8."""
    if code == 9:
        return [d for d in draws if hit_class(d, row) >= 1]
    return [d for d in draws if hit_class(d, row) == code]


def expected_counts(draws, row):
    """{class code: count as the hit-count frame shows it}."""
    counts = dict.fromkeys(range(9), 0)
    for draw in draws:
        counts[hit_class(draw, row)] += 1
    return {code: "%d" % c for code, c in counts.items()}


# -- the hit list of the number-field window --------------------------------

def hit_line(draw, row):
    week, year_code, numbers, zusatz = draw
    code = hit_class(draw, row)
    suffix = {7: " 5+T.", 8: " 3+T."}.get(code, " %d T." % code)
    return ("%3d/%02d:" % (week, year_code % 100)
            + "".join(" %2d" % n for n in sorted(numbers)) + " / "
            + (".." if zusatz == 50 else "%2d" % zusatz) + "  : " + suffix)


def panel_lines(screen, count=10, width=41):
    return [screen[PICTURE_ROW - 1 + i][PICTURE_COL - 1:PICTURE_COL - 1 + width]
            .rstrip() for i in range(count)]


def expected_page(draws, first, row):
    lines = [hit_line(d, row) for d in draws[first:first + 10]]
    return lines + [""] * (10 - len(lines))


def wait_page(z, draws, first, row, what):
    expected = expected_page(draws, first, row)
    return z.wait_until(lambda s: panel_lines(s) == expected,
                        what="%s: %r" % (what, expected[:2]))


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


# -- files -------------------------------------------------------------------

def wait_file(z, name, predicate, timeout=5.0, what=None):
    """Waits until the content of a file in the working dir meets predicate;
    returns that content."""
    met, last = [], [None]

    def ready(_):
        try:
            with open(z.path(name), "rb") as f:
                last[0] = f.read()
        except OSError:
            last[0] = None
            return False
        if predicate(last[0]):
            met.append(last[0])
        return bool(met)

    try:
        z.wait_until(ready, timeout, what or "content of " + name)
    except AssertionError as e:
        raise AssertionError("%s\n%s: %r\nfiles: %r" % (
            e, name, last[0], sorted(os.listdir(z.workdir)))) from None
    return met[0]


# -- status lines ------------------------------------------------------------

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


def mark(z, n):
    """Types n and waits until its box shows the new state."""
    before = marked(z.screen(), n)
    z.type("%02d" % n)
    z.wait_until(lambda s: marked(s, n) != before, what="toggle of %d" % n)


# -- the hit counts ----------------------------------------------------------

# Class code of each caption in the hit-count frame.
COUNT_CODES = {"Null": 0, "Ein": 1, "Zwei": 2, "Drei": 3, "3+ Zu": 8,
               "Vier": 4, "Fünf": 5, "5+ Zu": 7, "Sechs": 6}


def shown_counts(screen):
    """{class code: shown text} from the hit-count frame."""
    text = " ".join(l[33:77] for l in screen[3:6])
    found = re.findall(r"(Null|Ein|Zwei|Drei|3\+ Zu|Vier|Fünf|5\+ Zu|Sechs)"
                       r"\s*:\s+(\S+)", text)
    return {COUNT_CODES[label]: value for label, value in found}


# -- menus -------------------------------------------------------------------

def menu_rows(screen, caption):
    """The text inside the menu column's borders on the caption's row."""
    for line in screen:
        at = line.find(caption)
        left = line.rfind("│", 0, at) if at > 0 else -1
        if left < 0 or line[left + 1:at].strip(" √"):
            continue
        right = line.find("│", at)
        return line[left + 1:right]
    return None
