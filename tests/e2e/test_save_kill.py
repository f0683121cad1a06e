"""A save killed at any moment: zpdos is killed with SIGKILL while it saves
a file of 10 000 draws over another one, again and again at varying
moments. The target is always either the old file or the new one, whole;
a later save removes what the killed one left."""

import os
import random
import signal
import time

from driver import args, expect_equal, run_cases
from file_steps import datei_menu, start, wrapper_script
from steps import lottery_file, with_file

BINARY, ROOT = args()
DRAWS = 10000
ROUNDS = 8


def many_draws(shift):
    """10 000 draws through the weeks of 1950..2049, and round again."""
    return [(1 + k % 53, 1950 + (k // 53) % 100,
             [1 + (k * 7 + shift + i * 8) % 49 for i in range(6)])
            for k in range(DRAWS)]


NEW = lottery_file(49, many_draws(0))
OLD = lottery_file(49, many_draws(3))
# The program writes its process id, so the test can kill it, not the shell.
LAUNCH = wrapper_script("zpdos-pid.sh",
                        "#!/bin/sh\necho $$ > pid.txt\nexec %s\n" % BINARY)


def killed_save_leaves_old_or_new():
    rng = random.Random(4711)
    outcomes = {"old": 0, "new": 0}
    for round_ in range(ROUNDS):
        files = {"NEU.ZP6": NEW, "ZIEL.ZP6": OLD}
        with start(LAUNCH, files, program_name=None, name="save-kill") as z:
            with_file(z, "NEU.ZP6")
            datei_menu(z, "save_as",
                       "Lottodatei unter einem neuen Namen speichern")
            z.wait_for("Dateiname:")
            z.type("ZIEL.ZP6")
            with open(z.path("pid.txt")) as f:
                pid = int(f.read())
            z.keys("Enter")
            time.sleep(rng.uniform(0, 0.03))
            os.kill(pid, signal.SIGKILL)
            z.wait_until(lambda s: z.exited(), timeout=10, what="the kill")
            with open(z.path("ZIEL.ZP6"), "rb") as f:
                content = f.read()
            if content == OLD:
                outcomes["old"] += 1
            elif content == NEW:
                outcomes["new"] += 1
            else:
                raise AssertionError("round %d: ZIEL.ZP6 is neither file "
                                     "(%d bytes)" % (round_, len(content)))
            left = [n for n in os.listdir(z.workdir) if n.startswith(".zp6-")]
            # A later save in the folder removes what the killed one left.
            if left:
                with start(BINARY, {}, workdir=z.workdir,
                           name="save-after-kill") as again:
                    with_file(again, "ZIEL.ZP6")
                    datei_menu(again, "save", None)
                    again.wait_until(
                        lambda s: not any(n.startswith(".zp6-") for n in
                                          os.listdir(z.workdir)),
                        timeout=10, what="the left temporary file removed")
    print("old %(old)d, new %(new)d" % outcomes)


run_cases([("killed save", killed_save_leaves_old_or_new)])
