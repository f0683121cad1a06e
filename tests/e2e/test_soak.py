"""A keystroke soak: random keys, chords and mouse clicks for a bounded time
on a loaded LOTTO.ZP6. The program must never crash or hang (it comes back
to its menu when asked), and no file of the working folder may change but
through a command whose window or question was on the screen just before
(a save, a print, a colour choice, a deletion), which the soak logs.

Environment: ZP_SOAK_SECONDS (default 25) bounds the run, ZP_SOAK_SEED
repeats one. A long run (past the 120 s of ctest):
    ZP_SOAK_SECONDS=1800 python3 tests/e2e/test_soak.py build/asan/ui/shell/zpdos .
"""

import hashlib
import os
import random
import re
import time

from driver import args, run_cases
from file_steps import start
from steps import lotto_path, with_file

BINARY, ROOT = args()
SECONDS = float(os.environ.get("ZP_SOAK_SECONDS", "25"))
SEED = int(os.environ.get("ZP_SOAK_SEED", str(int(time.time()))))

KEYS = (list("abcdefghijklmnopqrstuvwxyz0123456789 ,./-") +
        ["Enter", "Escape", "Tab", "BTab", "Up", "Down", "Left", "Right",
         "PageUp", "PageDown", "Home", "End", "BSpace", "DC", "F1", "F2",
         "F4", "F9", "F10"])
# Ctrl+C and Ctrl+\ would end the program by its signal, as they should.
CHORDS = (["M-" + c for c in "abdefghijklmnoprstuvwz1234567"] +
          ["C-h", "C-z", "C-a", "C-b", "S-Tab"])
TEXTS = ["010203040506", "1234", "07/1996", "DRUCK.PRN", "*.ZP6", "99999999"]


def shown_in_print_dialog(name, seen):
    """The print dialog showed name in its file box ("(•) Datei:   wd")."""
    return "Druckausgabe" in seen and re.search(
        r"\) Datei: +%s(?= |│|$)" % re.escape(name), seen, re.M) is not None


def lottery_file_of(name):
    """A lottery file, or the lock file a save makes beside it (".NAME.zplock",
    empty, left there for the next writer)."""
    return (name.upper().endswith(".ZP6") or
            re.fullmatch(r"\..+\.ZP6\.zplock", name, re.I) is not None)


# What may change a file, by its name and the screens just before.
ALLOWED = [
    lambda name, seen: (name.upper() == "ZPFARBEN.INI" and
                        "Farbeinstellung" in seen),
    lambda name, seen: name.upper().endswith(".PRN") and "Druckausgabe" in seen,
    shown_in_print_dialog,  # a print file of any name the user typed
    lambda name, seen: lottery_file_of(name) and any(
        t in seen for t in ("Datei speichern", "Jetzt speichern?",
                            "Datei &speichern")),
]
DELETION = "wirklich löschen?"
QUESTIONS = {  # never end the program; the rest is answered at random
    "Programm wirklich beenden?": ["M-n"],
}


def snapshot(folder):
    files = {}
    for name in os.listdir(folder):
        path = os.path.join(folder, name)
        if name in ("stderr.txt", "zpdos") or name.startswith(".zp"):
            continue  # the harness's files and a save's temporary files
        if os.path.isfile(path):
            with open(path, "rb") as f:
                files[name] = hashlib.sha1(f.read()).hexdigest()
    return files


class Soak:
    def __init__(self, z, rng, log):
        self.z, self.rng, self.log = z, rng, log
        self.files = snapshot(z.workdir)
        self.recent = []  # the last screens, joined

    def act(self):
        r = self.rng.random()
        if r < 0.55:
            key = self.rng.choice(KEYS)
            self.z.keys(key)
            return "key " + key
        if r < 0.75:
            chord = self.rng.choice(CHORDS)
            self.z.keys(chord)
            return "chord " + chord
        if r < 0.95:
            col, row = self.rng.randint(1, 80), self.rng.randint(1, 25)
            self.z.click(col, row)
            return "click %d,%d" % (col, row)
        text = self.rng.choice(TEXTS)
        self.z.type(text)
        return "text " + text

    def screen_text(self):
        if self.z.exited():
            raise AssertionError("the program ended (seed %d):\n%s"
                                 % (SEED, "\n".join(self.log[-30:])))
        return "\n".join(self.z.screen())

    def answer_questions(self, screen):
        for question, answer in QUESTIONS.items():
            if question in screen:
                self.log.append("answered %r with %s" % (question, answer))
                self.z.keys(*answer)
                self.z.wait_gone(question, timeout=10)

    def check_files(self):
        now = snapshot(self.z.workdir)
        if now == self.files:
            return
        seen = "\n".join(self.recent)
        for name in set(now) | set(self.files):
            if now.get(name) == self.files.get(name):
                continue
            if name not in now:
                allowed = DELETION in seen
                what = "deleted"
            else:
                allowed = any(rule(name, seen) for rule in ALLOWED)
                what = "written"
            self.log.append("%s %s" % (name, what))
            if not allowed:
                raise AssertionError(
                    "%s %s with no command confirming it (seed %d)\n%s\n%s"
                    % (name, what, SEED, "\n".join(self.log[-30:]),
                       self.z.dump()))
        self.files = now

    def back_to_the_menu(self):
        """The program answers: Escape and Abbrechen lead back to the main
        window, whose Datei menu then opens."""
        for _ in range(6):
            screen = self.screen_text()
            self.answer_questions(screen)
            self.z.keys("Escape", "Escape")
            screen = self.screen_text()
            for button in ("&Abbrechen", "Abbrechen", "Beenden", "Nein"):
                place = self.find(button)
                if place:
                    self.z.click(*place)
                    break
            self.remember()
            self.z.keys("M-d")
            try:
                self.z.wait_for("Neue Datei", timeout=3)
            except AssertionError:
                continue
            self.remember()
            self.z.keys("Escape")
            self.z.wait_gone("Neue Datei", timeout=5)
            return
        raise AssertionError("the program does not answer (seed %d)\n%s\n%s"
                             % (SEED, "\n".join(self.log[-30:]),
                                self.z.dump()))

    def find(self, text):
        for row, line in enumerate(self.z.screen(), 1):
            col = line.find(text)
            if col >= 0:
                return col + 1 + len(text) // 2, row
        return None

    def remember(self):
        self.recent = (self.recent + [self.screen_text()])[-4:]

    def run(self, seconds):
        end = time.monotonic() + seconds
        actions = 0
        while time.monotonic() < end:
            self.remember()
            self.answer_questions(self.recent[-1])
            self.log.append(self.act())
            actions += 1
            time.sleep(0.02)
            self.check_files()
            if actions % 60 == 0:
                self.back_to_the_menu()
                self.check_files()
        self.back_to_the_menu()
        self.check_files()
        return actions


def random_input_never_crashes_hangs_or_loses_files():
    rng = random.Random(SEED)
    log = ["seed %d" % SEED]
    with start(BINARY, {"LOTTO.ZP6": lotto_path(ROOT)}, name="soak") as z:
        with_file(z, "LOTTO.ZP6")
        actions = Soak(z, rng, log).run(SECONDS)
        print("%d actions, seed %d; files: %s" % (
            actions, SEED, [l for l in log if l.endswith(("written",
                                                           "deleted"))]))


run_cases([("soak", random_input_never_crashes_hangs_or_loses_files)])
