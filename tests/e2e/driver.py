"""Drives a character-mode program in a detached 80x25 tmux session.

Each Zpdos instance runs its own tmux server (a private socket named after
the session), so scenarios that run in parallel never see each other.

    with Zpdos(binary, files={"LOTTO.ZP6": root + "/data/LOTTO.ZP6"}) as z:
        z.wait_for("Datei öffnen")
        z.keys("Escape")

Rows and columns are 1-based terminal cells everywhere (wait_for's row,
click), so a dialog placed at y=5 has its title in row 5; screen()[0] is
row 1.

Environment: ZP_E2E_TIMEOUT_SCALE multiplies every time-out (slow machines),
ZP_E2E_KEEP=1 keeps the working directory for inspection.
"""

import itertools
import os
import shlex
import shutil
import subprocess
import sys
import tempfile
import time
import traceback

ROWS = 25
COLS = 80
POLL_S = 0.03
ESCAPE_SILENCE_S = 0.15  # Esc needs silence to count as Esc, not Alt+key.
DOUBLE_CLICK_S = 0.6     # two clicks closer than 500 ms form a double click.

_counter = itertools.count(1)

_TMUX_CONF = """\
set -g status off
set -g remain-on-exit on
set -g default-terminal tmux-256color
set -g history-limit 0
set -g @bells 0
set-hook -g alert-bell 'set -F @bells "#{e|+:#{@bells},1}"'
"""


def _scale():
    try:
        return float(os.environ.get("ZP_E2E_TIMEOUT_SCALE", "1"))
    except ValueError:
        return 1.0


def _sanitize(text):
    return "".join(c if c.isalnum() else "-" for c in text)[:40]


class Zpdos:
    """A program running in its own tmux session; use as a context manager.

    files maps a destination name in the working dir to a source path (str,
    copied with its mode) or to the content (bytes). Content that starts with
    b"#!" is made executable (stub programs for hand-over). With program_name set (the
    default "zpdos"), the binary is linked into the working dir under that
    name and started as ./program_name; with None it is started by its own
    path. env adds variables to the program's environment. With
    record_output set, everything the program writes to the terminal is
    copied to that file of the working dir, from its first byte on.
    """

    def __init__(self, binary, files=None, workdir=None, program_name="zpdos",
                 env=None, name=None, size=(COLS, ROWS), record_output=None):
        self.binary = os.path.abspath(binary)
        self.program_name = program_name
        self.session = "zp-%s-%d-%d" % (_sanitize(name or "e2e"), os.getpid(),
                                        next(_counter))
        self._control = tempfile.mkdtemp(prefix="zp-e2e-ctl-")
        self._own_workdir = workdir is None
        self.workdir = (tempfile.mkdtemp(prefix="zp-e2e-")
                        if workdir is None else os.path.abspath(workdir))
        os.makedirs(self.workdir, exist_ok=True)
        self._files = files or {}
        self._env = env or {}
        self._size = size
        self._record_output = record_output
        self._bells_seen = 0
        self._last_click = 0.0
        self._started = False
        self._socket = None

    # -- lifetime ---------------------------------------------------------

    def __enter__(self):
        try:
            self._populate()
            self._start()
        except BaseException:
            self._cleanup()
            raise
        return self

    def __exit__(self, exc_type, exc, tb):
        if exc_type is not None:
            self._report_stderr()
        self._cleanup()
        return False

    def _populate(self):
        for dest, src in self._files.items():
            target = os.path.join(self.workdir, dest)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            if isinstance(src, bytes):
                with open(target, "wb") as f:
                    f.write(src)
                if src.startswith(b"#!"):
                    os.chmod(target, 0o755)
            else:
                shutil.copy(src, target)
        if self.program_name:
            link = os.path.join(self.workdir, self.program_name)
            if os.path.lexists(link):
                raise ValueError("files already hold " + self.program_name)
            os.symlink(self.binary, link)

    def _command(self):
        exe = ("./" + self.program_name) if self.program_name else self.binary
        env = {"TERM": "tmux-256color", "LC_ALL": "C.UTF-8"}
        env.update(self._env)
        assigns = " ".join("%s=%s" % (k, shlex.quote(str(v)))
                           for k, v in env.items())
        return "cd %s && %s %s 2>stderr.txt" % (
            shlex.quote(self.workdir), assigns, shlex.quote(exe))

    def _start(self):
        conf = os.path.join(self._control, "tmux.conf")
        with open(conf, "w") as f:
            f.write(_TMUX_CONF)
        command = ["tmux", "-L", self.session, "-f", conf, "new-session",
                   "-d", "-s", self.session, "-x", str(self._size[0]),
                   "-y", str(self._size[1]), self._command()]
        if self._record_output:
            # In the same call, so the pipe is there before the program runs.
            command += [";", "pipe-pane", "-t", self.session, "cat >> %s"
                        % shlex.quote(self.path(self._record_output))]
        subprocess.run(command, check=True)
        self._started = True
        self._socket = self._format("#{socket_path}")

    def _cleanup(self):
        if self._started:
            # The server is private to this session: ending it ends nothing else.
            self._tmux("kill-server", check=False)
            self._started = False
            if self._socket and os.path.basename(self._socket) == self.session:
                try:
                    os.unlink(self._socket)
                except OSError:
                    pass
        shutil.rmtree(self._control, ignore_errors=True)
        if self._own_workdir and os.environ.get("ZP_E2E_KEEP") != "1":
            shutil.rmtree(self.workdir, ignore_errors=True)

    def _report_stderr(self):
        try:
            with open(self.path("stderr.txt"), errors="replace") as f:
                text = f.read().strip()
        except OSError:
            return
        if text:
            print("--- stderr of %s ---\n%s" % (self.session, text[-4000:]),
                  file=sys.stderr)

    def _tmux(self, *args, check=True):
        return subprocess.run(["tmux", "-L", self.session] + list(args),
                              check=check, capture_output=True, text=True)

    def _format(self, fmt):
        return self._tmux("display-message", "-p", "-t", self.session,
                          fmt).stdout.strip()

    # -- reading ----------------------------------------------------------

    def screen(self):
        """The 25 rows as text, trailing blanks removed."""
        out = self._tmux("capture-pane", "-p", "-t", self.session).stdout
        lines = out.split("\n")[:ROWS]
        return [l.rstrip() for l in lines] + [""] * (ROWS - len(lines))

    def screen_ansi(self):
        """The screen with SGR colour sequences (capture-pane -e)."""
        return self._tmux("capture-pane", "-p", "-e", "-t",
                          self.session).stdout

    def dump(self, lines=None):
        """Screen with row numbers, for failure messages."""
        lines = self.screen() if lines is None else lines
        rule = "    +" + "-" * COLS + "+"
        body = ["%3d |%s|" % (i + 1, l.ljust(COLS)) for i, l in
                enumerate(lines)]
        return "\n".join([rule] + body + [rule])

    def wait_until(self, predicate, timeout=5.0, what="condition"):
        """Polls predicate(screen) until true; returns the screen."""
        deadline = time.monotonic() + timeout * _scale()
        while True:
            lines = self.screen()
            if predicate(lines):
                return self._settled(predicate, lines)
            if time.monotonic() > deadline:
                raise AssertionError("timed out after %.1f s waiting for %s\n%s"
                                     % (timeout * _scale(), what,
                                        self.dump(lines)))
            time.sleep(POLL_S)

    def _settled(self, predicate, lines):
        """A redraw can reach tmux in pieces: once the condition holds, waits
        a little for the rest of it, so that later reads see a whole frame.
        A state that is gone again was seen and counts."""
        for _ in range(3):
            time.sleep(POLL_S)
            again = self.screen()
            if again == lines or not predicate(again):
                return lines
            lines = again
        return lines

    def wait_for(self, text, timeout=5.0, row=None):
        """Waits until text is on the screen (in 1-based row when given)."""
        if row is None:
            return self.wait_until(lambda s: any(text in l for l in s),
                                   timeout, repr(text))
        return self.wait_until(lambda s: text in s[row - 1], timeout,
                               "%r in row %d" % (text, row))

    def wait_gone(self, text, timeout=5.0):
        return self.wait_until(lambda s: not any(text in l for l in s),
                               timeout, "%r to disappear" % text)

    def row(self, n):
        """Row n (1-based) of the screen."""
        return self.screen()[n - 1]

    # -- input ------------------------------------------------------------

    def keys(self, *keys):
        """Sends tmux key names; pauses after each Escape."""
        batch = []
        for k in keys:
            batch.append(k)
            if k == "Escape":
                self._send(batch)
                batch = []
                time.sleep(ESCAPE_SILENCE_S)
        if batch:
            self._send(batch)

    def type(self, text):
        """Sends literal text (umlauts included)."""
        self._tmux("send-keys", "-t", self.session, "-l", "--", text)

    def _send(self, keys):
        self._tmux("send-keys", "-t", self.session, *keys)

    def _mouse(self, col, row, button, final):
        self.type("\x1b[<%d;%d;%d%s" % (button, col, row, final))

    def click(self, col, row, button=0):
        """Press and release at a 1-based cell; never forms a double click.

        button: 0 left, 1 middle, 2 right.
        """
        self.press(col, row, button)
        self.release(col, row, button)

    def press(self, col, row, button=0):
        """The press of a click alone; release() ends it."""
        pause = self._last_click + DOUBLE_CLICK_S - time.monotonic()
        if pause > 0:
            time.sleep(pause)
        self._mouse(col, row, button, "M")

    def release(self, col, row, button=0):
        self._mouse(col, row, button, "m")
        self._last_click = time.monotonic()

    def double_click(self, col, row):
        self.click(col, row)
        time.sleep(0.05)
        self._mouse(col, row, 0, "M")
        self._mouse(col, row, 0, "m")
        self._last_click = time.monotonic()

    def cursor(self):
        """The terminal cursor as a 1-based (column, row)."""
        x, y = self._format("#{cursor_x},#{cursor_y}").split(",")
        return int(x) + 1, int(y) + 1

    def wait_cursor_row(self, row, timeout=5.0):
        """Waits until the cursor stands in a row: the focus has arrived."""
        return self.wait_until(lambda _screen: self.cursor()[1] == row, timeout,
                               "cursor in row %d" % row)

    def resize(self, columns, rows):
        """Gives the pane another size, as a user resizing the terminal."""
        self._tmux("resize-window", "-t", self.session, "-x", str(columns),
                   "-y", str(rows))

    # -- state ------------------------------------------------------------

    def path(self, name):
        return os.path.join(self.workdir, name)

    def exited(self):
        return self._format("#{pane_dead}") == "1"

    def bell(self):
        """True when the program rang the bell since the last call."""
        time.sleep(0.05)  # tmux checks alerts after the output is parsed
        n = int(self._format("#{@bells}") or "0")
        rang = n > self._bells_seen
        self._bells_seen = n
        return rang


def args():
    """(binary, repo root) from the command line of a scenario script."""
    if len(sys.argv) < 3:
        sys.exit("usage: %s <zpdos binary> <source dir>" % sys.argv[0])
    return os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])


def build_dir(binary):
    """The build tree of a zpdos binary: the nearest folder above it that
    holds the build's CMakeCache.txt."""
    folder = os.path.dirname(binary)
    while not os.path.exists(os.path.join(folder, "CMakeCache.txt")):
        parent = os.path.dirname(folder)
        if parent == folder:
            raise AssertionError("no build tree above " + binary)
        folder = parent
    return folder


def expect_equal(actual, expected, what=""):
    if actual != expected:
        raise AssertionError("%s\n  expected: %r\n  actual:   %r"
                             % (what, expected, actual))


def run_cases(cases):
    """Runs (name, fn) pairs, prints a summary and exits the process.

    Exit status 0 only when every case passed.
    """
    passed = failed = 0
    for name, fn in cases:
        start = time.monotonic()
        try:
            fn()
        except Exception:  # noqa: BLE001 - a failing case must not stop the rest
            failed += 1
            print("FAIL %s (%.1f s)\n%s" % (name, time.monotonic() - start,
                                           traceback.format_exc()), flush=True)
        else:
            passed += 1
            print("ok   %s (%.1f s)" % (name, time.monotonic() - start),
                  flush=True)
    print("%d passed, %d failed" % (passed, failed), flush=True)
    sys.exit(1 if failed or not passed else 0)
