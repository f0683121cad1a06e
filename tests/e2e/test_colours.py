"""The colour dialog "Farbeinstellung" and ZPFARBEN.INI.

Screen places (1-based terminal cells): menu bar row 1 (access key of
"Datei" in column 2), title line row 2, number n as a box with its digits at
column 5 + 4 * ((n-1) % 7), row 4 + 3 * ((n-1) // 7); the hit list from
row 10, column 35. Colours are read with capture-pane -e.
"""

import os
import shutil
import tempfile

from driver import Zpdos, args, expect_equal, run_cases
from screen_colours import BG, FG, cell, colour_rows, text_colours
from steps import (PICTURE_COL, PICTURE_ROW, draws_of_class, lotto_path,
                   mark, number_cell, read_draws, with_empty_store, with_file)

BINARY, ROOT = args()
LOTTO = lotto_path(ROOT)
DRAWS = read_draws(LOTTO)

INI = "ZPFARBEN.INI"
DIALOG = "Farbeinstellung"
GROUPS = ("Bildfelder", "Titelzeile", "Menüleiste")


def colours(z):
    return colour_rows(z.screen_ansi())


def number_colours(z, n):
    col, row = number_cell(n)
    return text_colours(colours(z), col, row, 2)


def first_hit_line_colours(z, marked):
    """{number: colours} of the numbers in the first line of the hit list."""
    draw = draws_of_class(DRAWS, marked, 9)[0]
    rows = colours(z)
    return {n: text_colours(rows, PICTURE_COL + 8 + 3 * i, PICTURE_ROW, 2)
            for i, n in enumerate(sorted(draw[2]))}


def wait_colours(z, probe, expected, what):
    z.wait_until(lambda s: probe() == expected, what="%s: %r, now %r" %
                 (what, expected, probe()))


def open_dialog(z):
    z.keys("M-o")
    z.wait_for("Farben...")
    z.keys("f")
    return z.wait_until(lambda s: None not in selected(s),
                        what="colour dialog with its selections")


def choose(z, group, caption):
    """Clicks the element of a group (0 Bildfelder, 1 Titelzeile,
    2 Menüleiste) and waits for its mark."""
    screen = z.screen()
    row = next(i for i, l in enumerate(screen, 1) if ") " + caption in l)
    cols = [i + 2 for i in range(len(screen[row - 1]))
            if screen[row - 1].startswith(") " + caption, i)]
    col = cols[group] + 1
    z.click(col, row)
    z.wait_until(lambda s: s[row - 1][col - 5:col - 2] == "(•)",
                 what="%s selected in %s" % (caption, GROUPS[group]))


def selected(screen):
    """The selected caption of each group."""
    chosen = [None, None, None]
    for line in screen:
        for group, at in enumerate(i for i in range(len(line))
                                   if line.startswith("(", i)
                                   and line[i + 2:i + 3] == ")"):
            if group < 3 and line[at:at + 3] == "(•)":
                chosen[group] = line[at + 4:].split()[0]
    return chosen


def has_focus(z, caption):
    """The indicator of the first group's element shows the focus colours,
    not the element's own."""
    screen = z.screen()
    row = next(i for i, l in enumerate(screen) if ") " + caption in l)
    col = screen[row].index(") " + caption) - 2
    cells = colour_rows(z.screen_ansi())[row]
    return cells[col][1:] != cells[col + 4][1:]


def confirm(z, save):
    z.keys("M-o")
    z.wait_for("Farbeinstellung speichern?")
    z.keys("M-j" if save else "M-n")
    z.wait_gone("Farbeinstellung speichern?")


def read_ini(workdir):
    path = os.path.join(workdir, INI)
    if not os.path.exists(path):
        return None
    with open(path, "rb") as f:
        return f.read()


def field_colours_saved_and_read_at_next_start():
    workdir = tempfile.mkdtemp(prefix="zp-e2e-colours-")
    try:
        shutil.copy(LOTTO, os.path.join(workdir, "LOTTO.ZP6"))
        with Zpdos(BINARY, workdir=workdir, name="colours") as z:
            with_file(z, "LOTTO.ZP6")
            mark(z, 3)
            yellow_on_blue = {(FG[14], BG[1])}
            wait_colours(z, lambda: number_colours(z, 3), yellow_on_blue,
                         "marked number at start")
            expect_equal(first_hit_line_colours(z, {3})[3], yellow_on_blue,
                         "marked number in the hit list")
            # (element of "Bildfelder", save?, marked, plain list numbers,
            #  file afterwards)
            cases = [
                ("grün", True, {(FG[15], BG[2])}, {(FG[0], BG[2])},
                 b" 2  0  15  2  5  7 \r\n 7  0  14  5  7  8  7 \r\n"),
                ("blau", False, yellow_on_blue, {(FG[7], BG[1])},
                 b" 2  0  15  2  5  7 \r\n 7  0  14  5  7  8  7 \r\n"),
            ]
            for caption, save, marked, plain, ini in cases:
                open_dialog(z)
                if caption == "blau":
                    # The focus starts on the selected element, "grün".
                    z.keys("Up")
                    z.wait_until(lambda s: has_focus(z, "blau"),
                                 what="focus on blau")
                    z.keys("Space")
                    z.wait_until(lambda s: selected(s)[0] == "blau",
                                 what="blau by keys")
                else:
                    choose(z, 0, caption)
                confirm(z, save)
                wait_colours(z, lambda: number_colours(z, 3), marked,
                             "marked number after " + caption)
                line = first_hit_line_colours(z, {3})
                expect_equal(line[3], marked, "marked in list, " + caption)
                expect_equal(set().union(*(v for n, v in line.items()
                                           if n != 3)),
                             plain, "plain numbers in list, " + caption)
                expect_equal(read_ini(workdir), ini, "file after " + caption)
        # The next start reads the file: white marks on green.
        os.unlink(os.path.join(workdir, "zpdos"))
        with Zpdos(BINARY, workdir=workdir, name="colours2") as z:
            with_file(z, "LOTTO.ZP6")
            mark(z, 3)
            wait_colours(z, lambda: number_colours(z, 3), {(FG[15], BG[2])},
                         "marked number after restart")
            screen = open_dialog(z)
            expect_equal(selected(screen), ["grün", "violett", "weiß"],
                         "selection from the file")
            z.keys("Escape")
            z.wait_gone(DIALOG)
    finally:
        shutil.rmtree(workdir, ignore_errors=True)


def menu_and_title_colours_and_standard():
    with Zpdos(BINARY, name="colours-menu") as z:
        with_empty_store(z)
        # (choices, menu bar letter, access key, title line)
        cases = [
            ([(1, "rot"), (2, "schwarz")], (FG[7], BG[0]), (FG[15], BG[0]),
             (FG[7], BG[4])),
            ([(1, "türkis"), (2, "grün")], (FG[0], BG[2]), (FG[15], BG[2]),
             (FG[0], BG[3])),
            ("Standard", (FG[0], BG[7]), (FG[14], BG[7]), (FG[7], BG[5])),
        ]
        for choices, menu, key, title in cases:
            open_dialog(z)
            if choices == "Standard":
                z.keys("M-s")
                z.wait_until(lambda s: selected(s) == ["blau", "violett",
                                                       "weiß"],
                             what="standard selection")
            else:
                for group, caption in choices:
                    choose(z, group, caption)
            confirm(z, False)
            wait_colours(z, lambda: cell(colours(z), 3, 1)[1:], menu,
                         "menu bar after %r" % (choices,))
            rows = colours(z)
            expect_equal(cell(rows, 2, 1)[1:], key, "access key of Datei")
            expect_equal(cell(rows, 1, 2)[1:], title, "title line")
        assert not os.path.exists(z.path(INI)), "file written after No"


def cancel_restores_everything():
    with Zpdos(BINARY, files={"LOTTO.ZP6": LOTTO}, name="colours-cancel") as z:
        with_file(z, "LOTTO.ZP6")
        mark(z, 3)
        before = colours(z)[:23]
        for close in ("M-a", "Escape"):
            open_dialog(z)
            for group, caption in ((0, "rot"), (1, "grau"), (2, "braun")):
                choose(z, group, caption)
            z.keys(close)
            z.wait_gone(DIALOG)
            z.wait_until(lambda s: colours(z)[:23] == before,
                         what="screen as before after " + close)
            screen = open_dialog(z)
            expect_equal(selected(screen), ["blau", "violett", "weiß"],
                         "selection after " + close)
            z.keys("Escape")
            z.wait_gone(DIALOG)
        assert not os.path.exists(z.path(INI)), "file written after cancel"


def short_or_broken_file_is_ignored():
    for content in (b" 2  0  15 ", "grün\r\n".encode(), b""):
        with Zpdos(BINARY, files={INI: content}, name="colours-short") as z:
            screen = z.wait_for("Information zum Programm", timeout=8)
            assert not any("Fehlermeldung" in l for l in screen), z.dump(screen)
            z.keys("Enter")
            z.wait_for("Datei öffnen")
            expect_equal(read_ini(z.workdir), content, "file untouched")


def special_or_oversized_file_is_ignored():
    """Neither a FIFO nor a device holds the start-up, and a file beyond
    4096 bytes is no settings file even when it starts with valid ones."""
    green = b" 2  0  15  2  5  7 \r\n 7  0  14  5  7  8  7 \r\n"
    cases = [
        ("FIFO", lambda path: os.mkfifo(path)),
        ("/dev/zero", lambda path: os.symlink("/dev/zero", path)),
        ("4097 bytes", lambda path: _write(path, green.ljust(4097))),
    ]
    for what, make in cases:
        workdir = tempfile.mkdtemp(prefix="zp-e2e-colours-")
        try:
            shutil.copy(LOTTO, os.path.join(workdir, "LOTTO.ZP6"))
            make(os.path.join(workdir, INI))
            with Zpdos(BINARY, workdir=workdir, name="colours-special") as z:
                with_file(z, "LOTTO.ZP6")
                mark(z, 3)
                wait_colours(z, lambda: number_colours(z, 3),
                             {(FG[14], BG[1])},
                             "standard marked number, %s as %s" % (what, INI))
        finally:
            shutil.rmtree(workdir, ignore_errors=True)


def _write(path, content):
    with open(path, "wb") as f:
        f.write(content)


if __name__ == "__main__":
    run_cases([
        ("field colours saved and read", field_colours_saved_and_read_at_next_start),
        ("menu and title colours", menu_and_title_colours_and_standard),
        ("cancel restores", cancel_restores_everything),
        ("short file ignored", short_or_broken_file_is_ignored),
        ("special or oversized file ignored",
         special_or_oversized_file_is_ignored),
    ])
