"""The Debian package: built with cpack, installed with dpkg, started
through its starter, which prepares ~/.zahlenpilot without replacing the
user's own files; removed again at the end."""

import os
import shutil
import subprocess
import sys
import tempfile
import time

from driver import args, expect_equal, run_cases
from file_steps import datei_menu, exit_status, start, status_wrapper
from steps import lotto_path, with_file

BINARY, ROOT = args()
BUILD = os.path.dirname(os.path.dirname(BINARY))
STARTER = "/usr/bin/zahlenpilot"
SKIP = 77


def build_package(out_dir):
    subprocess.run(["cpack", "-G", "DEB", "-B", out_dir], cwd=BUILD,
                   check=True, capture_output=True, timeout=300)
    debs = [f for f in os.listdir(out_dir) if f.endswith(".deb")]
    expect_equal(len(debs), 1, "packages built")
    return os.path.join(out_dir, debs[0])


def package_files(deb):
    out = subprocess.run(["dpkg-deb", "-c", deb], check=True,
                         capture_output=True, text=True).stdout
    return {line.split()[-1].lstrip(".") for line in out.splitlines()
            if not line.endswith("/")}


def dpkg(*arguments):
    """dpkg, waiting while another dpkg holds the package database."""
    for _ in range(120):
        result = subprocess.run(["dpkg", *arguments], capture_output=True,
                                text=True, timeout=120)
        if "lock" not in result.stderr:
            return result
        time.sleep(1)
    return result


def ends_cleanly(z):
    datei_menu(z, "exit", "Programm wirklich beenden?")
    z.keys("Enter")
    expect_equal(exit_status(z), 0, "exit status")


def installed_package_starts_in_the_users_folder(deb):
    files = package_files(deb)
    for path in ("/usr/bin/zahlenpilot", "/usr/bin/zpimport",
                 "/usr/lib/zahlenpilot/zpdos", "/usr/lib/zahlenpilot/zpstart",
                 "/usr/share/zahlenpilot/LOTTO.ZP6",
                 "/usr/share/zahlenpilot/ZPDOS.HLP"):
        expect_equal(path in files, True, path + " in the package")
    installed = dpkg("-i", deb)
    expect_equal(installed.returncode, 0, installed.stderr)
    home = tempfile.mkdtemp(prefix="zp-home-")
    try:
        folder = os.path.join(home, ".zahlenpilot")
        with start(status_wrapper(STARTER), program_name=None,
                   env={"HOME": home}, name="package") as z:
            with_file(z, "LOTTO.ZP6")
            z.keys("F1")  # the shipped help file is in place
            z.wait_for("Hilfe: Inhalt", row=2)
            z.keys("Escape")
            z.wait_gone("Hilfe: Inhalt")
            ends_cleanly(z)
        with open(os.path.join(folder, "LOTTO.ZP6"), "rb") as f:
            copied = f.read()
        with open(lotto_path(ROOT), "rb") as f:
            expect_equal(copied, f.read(), "shipped file copied")

        own = b"\x31\x00"  # an empty file of the user's, 6 aus 49
        with open(os.path.join(folder, "LOTTO.ZP6"), "wb") as f:
            f.write(own)
        with start(status_wrapper(STARTER), program_name=None,
                   env={"HOME": home}, name="package") as z:
            with_file(z, "LOTTO.ZP6")
            ends_cleanly(z)
        with open(os.path.join(folder, "LOTTO.ZP6"), "rb") as f:
            expect_equal(f.read(), own, "the user's own file kept")
    finally:
        shutil.rmtree(home, ignore_errors=True)
        dpkg("-r", "zahlenpilot")


if os.geteuid() != 0 or shutil.which("dpkg") is None:
    print("skipped: installing a package needs root and dpkg")
    sys.exit(SKIP)
with tempfile.TemporaryDirectory(prefix="zp-deb-") as out:
    DEB = build_package(out)
    run_cases([("installed package starts",
                lambda: installed_package_starts_in_the_users_folder(DEB))])
