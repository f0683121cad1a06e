"""The lists the searches and checks must show, computed directly from the
draws (week, year code, numbers, Zusatzzahl) of a lottery file: every subset
counted over all draws, KombiNr and sums by their definitions."""

from collections import Counter
from itertools import combinations
from math import comb


def two(n):
    """A count as the lists show it: two characters, ".." from 100 on."""
    return "%2d" % n if n < 100 else ".."


def repetition_lines(draws, size, qualifies, start_year_code):
    """Lines of the fours (size 4) or fives (5) in the order found:
    candidates in file order from the first draw of the start year, their
    subsets in lexicographic order, each set listed once. Valid for files
    without identical draws."""
    counts = Counter(s for d in draws for s in combinations(sorted(d[2]), size))
    first = next((i for i, d in enumerate(draws) if d[1] == start_year_code),
                 len(draws))
    lines, seen = [], set()
    for draw in draws[first:]:
        for subset in combinations(sorted(draw[2]), size):
            if qualifies(counts[subset]) and subset not in seen:
                seen.add(subset)
                lines.append(" ".join("%2d" % n for n in subset) + "  = "
                             + two(counts[subset]) + " mal %d Treffer" % size)
    return lines


def set_count(draws, numbers):
    return sum(1 for d in draws if set(numbers) <= d[2])


def kombi_nr(row, n=49):
    k, previous = 1, 0
    for i, z in enumerate(row):
        for v in range(previous + 1, z):
            k += comb(n - v, 5 - i)
        previous = z
    return k


def row_part(draw):
    week, year_code, numbers, zusatz = draw
    return ("".join("%3d" % z for z in sorted(numbers)) + " /"
            + (" .." if zusatz == 50 else "%3d" % zusatz)
            + " -%3d/%02d" % (week, year_code % 100))


def kombi_line(draw):
    value = "{:,}".format(kombi_nr(sorted(draw[2]))).replace(",", ".")
    return "KombiNr" + " " * (12 - len(value)) + value + " : " + row_part(draw)


def sum_line(draw):
    value = str(sum(draw[2]))
    return "Summe" + " " * (5 - len(value)) + value + " : " + row_part(draw)


def ends_in(pattern, value):
    digits = str(abs(value))
    if len(digits) < len(pattern):
        return False
    tail = digits[len(digits) - len(pattern):]
    return all(p in ("?", d) for p, d in zip(pattern, tail))


def kombi_search(draws, low, high, pattern):
    """Sorted lines of the draws whose KombiNr lies in low..high."""
    found = [d for d in draws if low <= kombi_nr(sorted(d[2])) <= high
             and ends_in(pattern, kombi_nr(sorted(d[2])))]
    return sorted(kombi_line(d) for d in found)


def sum_search(draws, low, high, pattern, limit=275):
    """Sorted lines of the first `limit` draws whose sum lies in low..high."""
    found = [d for d in draws if low <= sum(d[2]) <= high
             and ends_in(pattern, sum(d[2]))][:limit]
    return sorted(sum_line(d) for d in found)


def gaps(row):
    row = sorted(row)
    return [b - a for a, b in zip(row, row[1:])]


def gap_lines(draws, row, k):
    """The draws whose gaps agree with the row's at exactly k positions,
    the latest first."""
    wanted = gaps(row)
    lines = []
    for week, year_code, numbers, _ in draws:
        equal = sum(1 for a, b in zip(gaps(numbers), wanted) if a == b)
        if equal == k:
            lines.insert(0, "%2d. Wo %4d:  " % (week, year_code + 1900)
                         + " ".join("%2d" % n for n in sorted(numbers)))
    return lines


def gap_text(row):
    return "Abstand =     " + "".join("%3d" % g for g in gaps(row))


def decomposition(draws, row, size):
    """(normal list with the last subset on top, sorted list)."""
    entries = [two(set_count(draws, s)) + "x" + "".join("%3d" % n for n in s)
               for s in combinations(sorted(row), size)]
    return entries[::-1], sorted(entries)
