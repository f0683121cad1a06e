"""Steps of the scenarios of KOMBIMEISTER (kombimst): starting it beside
zpdos and zpstart, picking numbers, the system dialog, the result window
and reading what it saved."""

import itertools
import os

from driver import Zpdos, build_dir
from file_steps import status_wrapper
from steps import number_cell

# The system dialog's boxes by their access keys.
TITLE = "KOMBIMEISTER"
DIALOG_MARK = "Preis je Reihe"


def programs(binary):
    """(kombimst, zpstart) of the same build as the zpdos under test."""
    build = build_dir(binary)
    return (os.path.join(build, "ui", "kombimst", "kombimst"),
            os.path.join(build, "launcher", "zpstart"))


def start(binary, root, name, files=None, wrapped=False):
    """kombimst in a working folder with the help file, and zpstart and
    zpdos beside it for the hand-over. wrapped notes the exit status
    (file_steps.exit_status)."""
    kombimst, zpstart = programs(binary)
    all_files = {"ZPDOS.HLP": os.path.join(root, "help", "ZPDOS.HLP"),
                 "zpstart": zpstart, "zpdos": binary}
    all_files.update(files or {})
    program = status_wrapper(kombimst) if wrapped else kombimst
    z = Zpdos(program, files=all_files, program_name="kombimst", name=name)
    return z


def ready(z):
    z.wait_for(TITLE, row=2)
    z.wait_for("Gewählt: 0 Zahlen")
    return z


def counted(count):
    return "Gewählt: %d %s" % (count, "Zahl" if count == 1 else "Zahlen")


def click_numbers(z, numbers, total):
    """Clicks the numbers in the field; total is the count afterwards."""
    for n in numbers:
        z.click(*number_cell(n))
    z.wait_for(counted(total))


def type_numbers(z, numbers):
    """Types the numbers into the box "Zahlen" and leaves it."""
    focus_numbers(z)
    z.type(" ".join(str(n) for n in numbers))
    z.keys("Tab")
    z.wait_for(counted(len(numbers)))


def focus_numbers(z):
    """The focus in the box "Zahlen", below its label."""
    z.keys("M-z")
    z.wait_until(lambda s: z.cursor()[1] == 5 and z.cursor()[0] >= 34,
                 what="the focus in the box Zahlen")


def open_dialog(z, key="M-s"):
    """The system dialog, by "&System bilden..." or another key."""
    z.keys(key)
    return z.wait_for(DIALOG_MARK)


def focus_box(z, key, label):
    """Moves the focus by key into the box right of label and waits until
    the cursor stands there: keys typed before would still reach the
    control that had the focus."""
    z.keys(key)

    def in_box(screen):
        for row, line in enumerate(screen, 1):
            at = line.find(label)
            if at >= 0:
                col, cursor_row = z.cursor()
                return cursor_row == row and col > at + len(label)
        return False

    z.wait_until(in_box, what="the focus in the box " + label)


def fill_dialog(z, voll=False, hits=None, drawn=None, keys=None):
    """Sets the system dialog's fields; None leaves a field as it is, an
    empty key list clears the keys."""
    z.keys("M-v" if voll else "M-k")
    z.wait_for("(•) Vollsystem" if voll else "(•) Verkürztes System")
    if hits is not None:
        focus_box(z, "M-r", "Richtige (t):")
        z.type(str(hits))
    if drawn is not None:
        focus_box(z, "M-g", "gezogen (m):")
        z.type(str(drawn))
    if keys is not None:
        focus_box(z, "M-b", "Bankzahlen:")
        if keys:
            z.type(" ".join(str(k) for k in keys))
        else:
            z.keys("BSpace")


def confirm_dialog(z):
    z.keys("M-o")


def refusal(z, text):
    """Waits for the message box, closes it and sees the dialog stay."""
    z.wait_for(text)
    z.keys("Enter")
    z.wait_gone(text)
    z.wait_for(DIALOG_MARK)


def save(z, key, caption, name):
    """Saves the shown system under name through the file dialog."""
    z.keys(key)
    z.wait_for(caption)
    z.type(name)
    z.keys("Enter")
    z.wait_gone("Dateiname:")


def shown_rows(screen):
    """The "Reihen: N" line of the result window."""
    for line in screen:
        at = line.find("Reihen: ")
        if at >= 0 and "Untere" not in line:
            return int(line[at + 8:].split()[0].replace(".", ""))
    return None


def asc_rows(path):
    """The rows of an ASC file as kombimst writes it: one per line."""
    with open(path, "rb") as f:
        text = f.read().decode("ascii")
    return [sorted(int(n) for n in line.split(","))
            for line in text.split("\r\n") if line]


def uncovered_groups(rows, numbers, hits, drawn, keys=()):
    """The m-groups of the numbers (holding every key) that no row meets
    in at least t numbers: the guarantee, brute force."""
    keys = set(keys)
    sets = [set(row) for row in rows]
    missing = 0
    for group in itertools.combinations(numbers, drawn):
        group = set(group)
        if not keys <= group:
            continue
        if not any(len(row & group) >= hits for row in sets):
            missing += 1
    return missing
