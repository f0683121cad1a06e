"""Expected results of the frequency statistics, computed here from the
draws of a lottery file (steps.read_draws) without the program's code, and
the texts the statistics window and its printout must then show."""

import re

import print_expect as pe
from steps import TITLE_ROW

N = 49


def evaluation_range(z):
    """(first, last) RangePosition of the range in the title line."""
    m = re.search(r"\((\d\d)/(\d{4})-(\d\d)/(\d{4})\)", z.row(TITLE_ROW))
    assert m, z.row(TITLE_ROW)
    sw, sy, ew, ey = (int(g) for g in m.groups())
    return (sy - 1900) * 53 + sw, (ey - 1900) * 53 + ew


def in_range(draws, first, last):
    return [d for d in draws if first <= d[1] * 53 + d[0] <= last]


def count4(n):
    return str(n).rjust(4)


def number2(n):
    return str(n).rjust(2)


def sorted_descending(lines):
    return sorted(lines, reverse=True)


# -- the statistics ----------------------------------------------------------

def how_often(draws):
    """"Wie oft gezogen" without Zusatzzahl: lines for 1..49."""
    return ["%s mal die %s" % (count4(sum(n in d[2] for d in draws)),
                               number2(n)) for n in range(1, N + 1)]


def pairs(draws, p):
    """"Zweierkombination" with p."""
    return ["%s mal die %s %s" % (count4(sum(p in d[2] and j in d[2]
                                             for d in draws)),
                                  number2(p), number2(j))
            for j in range(1, N + 1) if j != p]


def redraw_intervals(draws, p):
    """"Wann wieder gezogen" for p without Zusatzzahl: 99 lines."""
    counts = [0] * 101
    gap = 0
    for d in draws:
        if p in d[2]:
            counts[gap] += 1
            gap = 0
        gap = min(gap + 1, 100)
    return ["%s mal nach %s Wo." % (count4(counts[j]), number2(j))
            for j in range(1, 100)]


def year_distribution(draws, p, last_year):
    """"Jahresverteilung" for p without Zusatzzahl: 1955 .. last_year."""
    return ["%s mal im Jahr %s" % (count4(sum(p in d[2] and d[1] + 1900 == y
                                              for d in draws)), count4(y))
            for y in range(1955, last_year + 1)]


# -- the printout ------------------------------------------------------------

def two_columns(left, right):
    def half(text):
        return " " * round((31 - len(text)) / 2) + text
    return ("║" + half(left)).ljust(33) + half(right)


def statistic_job(file_name, rng, title, subtitle, normal, date):
    """One statistics printout as bytes: pages of 55 lines side by side."""
    head = [pe.TOP,
            pe.frame_line("ZAHLENPILOT Auswertung       ",
                          "Druckdatum: " + date),
            pe.frame_line("Datei: " + file_name.ljust(12), "Bereich: " + rng),
            pe.frame_line(title, subtitle),
            pe.SEPARATOR]
    foot = [pe.SEPARATOR, pe.centred(pe.IDENTIFICATION), pe.BOTTOM]
    body = [two_columns(l, r).ljust(65) + "║"
            for l, r in zip(normal, sorted_descending(normal))]
    pages = [body[i:i + 55] for i in range(0, len(body), 55)]
    text = "\f".join("".join(pe.MARGIN + l + "\r\n"
                             for l in head + page + foot) for page in pages)
    return (text + "\f\f").encode("utf-8")
