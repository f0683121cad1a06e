"""Colours of screen cells from `tmux capture-pane -e`.

colour_rows(ansi) turns the captured text into rows of (char, fg, bg), where
fg and bg are the SGR colour codes in force (30-37/90-97 and 40-47/100-107;
None for the terminal default).
"""

import re

_SGR = re.compile(r"\x1b\[([0-9;]*)m")

# PC colour numbers as the SGR codes the toolkit writes for them.
FG = {0: 30, 1: 34, 2: 32, 3: 36, 4: 31, 5: 35, 6: 33, 7: 37, 8: 90,
      14: 93, 15: 97}
BG = {k: v + 10 for k, v in FG.items()}


def _apply(params, fg, bg):
    codes = [int(p) if p else 0 for p in params.split(";")] if params else [0]
    i = 0
    while i < len(codes):
        c = codes[i]
        if c == 0:
            fg = bg = None
        elif 30 <= c <= 37 or 90 <= c <= 97:
            fg = c
        elif 40 <= c <= 47 or 100 <= c <= 107:
            bg = c
        elif c == 39:
            fg = None
        elif c == 49:
            bg = None
        elif c in (38, 48) and i + 2 < len(codes) and codes[i + 1] == 5:
            # 256-colour form: the first 16 are the same colours as above.
            n = codes[i + 2]
            code = (30 + n if n < 8 else 90 + n - 8) if n < 16 else 256 + n
            if c == 38:
                fg = code
            else:
                bg = code + 10 if n < 16 else code
            i += 2
        i += 1
    return fg, bg


def colour_rows(ansi):
    rows = []
    fg = bg = None  # tmux carries the colours over from the previous line
    for line in ansi.split("\n")[:25]:
        cells = []
        pos = 0
        for m in _SGR.finditer(line):
            cells.extend((ch, fg, bg) for ch in line[pos:m.start()])
            fg, bg = _apply(m.group(1), fg, bg)
            pos = m.end()
        cells.extend((ch, fg, bg) for ch in line[pos:])
        rows.append(cells)
    return rows


def cell(rows, col, row):
    """(char, fg, bg) of a 1-based cell; blanks beyond the line's end."""
    line = rows[row - 1] if row - 1 < len(rows) else []
    return line[col - 1] if col - 1 < len(line) else (" ", None, None)


def text_colours(rows, col, row, length):
    """The set of (fg, bg) pairs of a run of cells."""
    return {cell(rows, c, row)[1:] for c in range(col, col + length)}
