"""What "Datei auswerten..." should show for the rows of a system file:
the totals of every row against every draw, and the totals as its window
shows them."""

import re

from steps import hit_class, read_draws

LABELS = {"Null": 0, "Ein": 1, "Zwei": 2, "Drei": 3, "3+ Zu": 8, "Vier": 4,
          "Fünf": 5, "5+ Zu": 7, "Sechs": 6}
WINDOW_ROWS = range(8, 14)  # 0-based rows of the frame's lines


def expected_totals(rows, lottery_path):
    """Totals of every row against every draw of the lottery file (its
    whole history is the range after loading)."""
    totals = dict.fromkeys(range(9), 0)
    for draw in read_draws(lottery_path):
        for row in rows:
            totals[hit_class(draw, set(row))] += 1
    return totals


def window_totals(screen):
    """{class code: total} from the window's frame, once all nine show
    digits; None before."""
    text = " ".join(screen[r] for r in WINDOW_ROWS)
    found = re.findall(r"(Null|Ein|Zwei|Drei|3\+ Zu|Vier|Fünf|5\+ Zu|Sechs)"
                       r"\s*:\s*(\S+)", text)
    totals = {LABELS[label]: value for label, value in found}
    if len(totals) != 9 or not all(v.isdigit() for v in totals.values()):
        return None
    return {code: int(v) for code, v in totals.items()}
