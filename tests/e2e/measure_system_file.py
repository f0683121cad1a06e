"""Measures the evaluation of the full system in the real program: the
KM3 file of all 13 983 816 rows (make_km3 --all) against LOTTO.ZP6, from
sending Enter in the file dialog until the window shows "Auswerteergebnis
der Datei VOLL.KM3" with its totals; afterwards the peak resident memory of
zpdos (VmHWM).

Not a test: run it by hand, on two cores for the figures of the notes,
    taskset -c 0,1 python3 tests/e2e/measure_system_file.py <zpdos> <repo root> [runs]
make_km3 is taken from the build of zpdos. The figures include tmux's
latency and the polling step (~2 ms).
"""

import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from driver import args, build_dir, Zpdos
from file_steps import datei_menu, zpdos_pid
from steps import lotto_path, with_file

BINARY, ROOT = args()
RUNS = int(sys.argv[3]) if len(sys.argv) > 3 else 3
MAKE_KM3 = os.path.join(build_dir(BINARY), "tools",
                        "make_km3")
RESULT = "Auswerteergebnis der Datei VOLL.KM3"


def peak_rss_mb(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    return float("nan")


def timed_evaluation(z):
    datei_menu(z, "evaluate", "Datei auswerten")
    z.wait_for("*.ASC")
    z.type("VOLL.KM3")
    start = time.monotonic()
    z.keys("Enter")
    while not any(RESULT in line for line in z.screen()):
        if time.monotonic() - start > 120:
            raise AssertionError("no result\n" + z.dump())
        time.sleep(0.002)
    took = time.monotonic() - start
    totals = [line for line in z.screen() if "Null :" in line or
              "Ein  :" in line or "Zwei :" in line]
    z.keys("M-a")
    z.wait_gone(RESULT)
    return took, totals


def main():
    workdir = tempfile.mkdtemp(prefix="zp-measure-system-")
    try:
        subprocess.run([MAKE_KM3, "--all", "VOLL.KM3"], cwd=workdir,
                       check=True, capture_output=True)
        files = {"LOTTO.ZP6": lotto_path(ROOT)}
        with Zpdos(BINARY, files=files, workdir=workdir,
                   name="measure-system") as z:
            with_file(z, "LOTTO.ZP6")
            pid = zpdos_pid(z, BINARY)
            times = []
            for _ in range(RUNS):
                took, totals = timed_evaluation(z)
                times.append(took)
            print("\n".join(l.strip() for l in totals))
            print("Enter to result: median %.3f s, min %.3f s, max %.3f s"
                  % (statistics.median(times), min(times), max(times)))
            print("peak RSS of zpdos: %.1f MB" % peak_rss_mb(pid))
    finally:
        shutil.rmtree(workdir, ignore_errors=True)


main()
