"""The cost-growth table of engine_bench in its quick mode: every engine has
its row, with a time or a reason for each store size, and nothing failed.

    python3 growth_table_test.py build/x/tests/bench/engine_bench
"""

import re
import subprocess
import sys

STATISTICS = [
    "A Wie oft gezogen", "B Wann zuletzt gezogen", "C Wie oft * Wann zuletzt",
    "D Wann wieder gezogen", "E Wie oft danach gezogen", "F Wochenverteilung",
    "G Jahresverteilung", "H Gruppenverteilung", "I Zweierkombination",
    "J Dreierkombination", "K Zahlengruppen", "L Wie oft an Position",
]
EXPECTED_ROWS = (
    ["Statistik " + s for s in STATISTICS]
    + [
        "Viererwiederholungen, 3 x",
        "Fünferwiederholungen",
        "Kombinationssuche, KombiNr 1-100000",
        "Summenzahlen, Summe 150",
        "Ziehungsabstand, 2 gleiche",
        "Zerlegung in Dreier",
        "Glückszahlen, je Reihe",
        "Pechzahlen, je Reihe",
        "Gewinnzahlen, je Versuch",
        "Zufallszahlen, je Reihe",
        "Prognose (Ausbleiber)",
        "Horoskop (Waage)",
        "Systemdatei KM3, 1 000 Reihen",
        "Systemdatei KM3, 10 000 Reihen",
    ]
    + ["zpanalyse backtest " + m for m in (
        "prognose", "glueck", "pech", "horoskop", "haeufig", "ueberfaellig",
        "selten", "zufall")]
)
QUICK_SIZES = ["200", "400"]
CELL = re.compile(r"^\d+(\.\d+)? (µs|ms|s)$|^not run$")
EXPONENT = re.compile(r"^-?\d+\.\d\d$")


def table_rows(text):
    """The cells of each line of the Markdown table, the heading first."""
    rows = []
    for line in text.splitlines():
        if line.startswith("|") and not line.startswith("|---"):
            rows.append([cell.strip() for cell in line.strip("|").split("|")])
    return rows


def main():
    run = subprocess.run([sys.argv[1], "--growth", "--quick"],
                         capture_output=True, text=True, timeout=300)
    failures = []
    if run.returncode != 0:
        failures.append(f"exit status {run.returncode}: {run.stderr}")
    rows = table_rows(run.stdout)
    if not rows or rows[0] != ["job"] + QUICK_SIZES + ["b"]:
        failures.append(f"heading: {rows[:1]}")
    names = [row[0] for row in rows[1:]]
    if names != EXPECTED_ROWS:
        failures.append(f"rows: {names}")
    for row in rows[1:]:
        cells = row[1:1 + len(QUICK_SIZES)]
        if len(row) != len(QUICK_SIZES) + 2 or not all(
                CELL.match(c) for c in cells) or not EXPONENT.match(row[-1]):
            failures.append(f"cells of {row}")
    for failure in failures:
        print("FAIL:", failure)
    if failures:
        print(run.stdout)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
