"""File errors of permissions, end to end: a lottery file without read
permission, and saving and printing into a read-only folder. Each ends in
its German message box; the program goes on and no file appears. As root,
which may read and write anything, the program runs as the user nobody."""

import atexit
import os
import shutil
import tempfile

from driver import args, expect_equal, run_cases
from file_steps import datei_menu, start, wrapper_script
from steps import choose_file, lotto_path, past_about_box, with_file

BINARY, ROOT = args()
NOBODY = 65534


def program():
    if os.geteuid() != 0:
        return BINARY, "zpdos"
    setpriv = shutil.which("setpriv")
    assert setpriv, "setpriv is needed to run as nobody"
    # The build folder may lie where nobody cannot go: run a copy.
    folder = tempfile.mkdtemp(prefix="zp-e2e-nobody-")
    atexit.register(shutil.rmtree, folder, True)
    os.chmod(folder, 0o755)
    copy = os.path.join(folder, "zpdos")
    shutil.copy2(BINARY, copy)
    return wrapper_script(
        "zpdos-nobody.sh",
        "#!/bin/sh\nexec %s --reuid=%d --regid=%d --clear-groups %s\n"
        % (setpriv, NOBODY, NOBODY, copy)), None


def started():
    """In a working folder that nobody may use too."""
    binary, name = program()
    folder = tempfile.mkdtemp(prefix="zp-e2e-perm-")
    atexit.register(shutil.rmtree, folder, True)
    os.chmod(folder, 0o777)
    return start(binary, {"LOTTO.ZP6": lotto_path(ROOT),
                          "GESPERRT.ZP6": lotto_path(ROOT)},
                 program_name=name, name="permissions", workdir=folder)


def restrict(z):
    """A locked lottery file and a read-only subfolder."""
    os.chmod(os.path.join(z.workdir, "LOTTO.ZP6"), 0o666)
    os.chmod(os.path.join(z.workdir, "GESPERRT.ZP6"), 0)
    os.mkdir(os.path.join(z.workdir, "nurlesen"), 0o555)
    os.chmod(os.path.join(z.workdir, "nurlesen"), 0o555)


def error_box(z, text):
    z.wait_for("Fehlermeldung")
    z.wait_for(text)
    z.keys("Enter")
    z.wait_gone("Fehlermeldung")


def a_locked_lottery_file_is_refused():
    with started() as z:
        restrict(z)
        past_about_box(z)
        choose_file(z, "GESPERRT.ZP6")
        error_box(z, "Zugriff verweigert")
        expect_equal(z.exited(), False, "goes on")


def a_read_only_folder_takes_no_save_and_no_print():
    with started() as z:
        restrict(z)
        with_file(z, "LOTTO.ZP6")
        datei_menu(z, "save_as", "Lottodatei unter einem neuen Namen speichern")
        z.wait_for("Dateiname:")
        choose_file(z, "nurlesen/NEU.ZP6")
        error_box(z, "Zugriff verweigert")
        z.keys("F2")
        z.wait_for("Druckausgabe")
        z.keys("M-d")  # the print file, its name selected
        z.wait_for("(•) Datei:")
        z.type("nurlesen/X.PRN")
        z.wait_until(lambda s: any("nurlesen/X.PRN" in l for l in s),
                     what="the print file's name")
        z.keys("M-o")
        error_box(z, "Zugriff verweigert")
        expect_equal(os.listdir(os.path.join(z.workdir, "nurlesen")), [],
                     "nothing written into the read-only folder")
        expect_equal(z.exited(), False, "goes on")


run_cases([
    ("locked lottery file", a_locked_lottery_file_is_refused),
    ("read-only folder", a_read_only_folder_takes_no_save_and_no_print),
])
