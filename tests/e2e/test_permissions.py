"""File errors of permissions, end to end: a lottery file without read
permission, saving and printing into a read-only folder, and saving over a
file the user may not write (a lottery file, the colour settings, a print
file, zpimport's target). Each ends in its German message; the program goes
on and no file changes. As root, which may read and write anything, the
programs run as the user nobody.

In a shared folder (sticky and world-writable, as /tmp) a second user plants
links to nobody's files: zpdos's "save as" and printing and zpimport do not
follow them, whatever the system's link protection says."""

import atexit
import os
import shutil
import subprocess
import tempfile

from driver import args, build_dir, expect_equal, run_cases
from file_steps import datei_menu, start, wrapper_script
from steps import choose_file, lotto_path, past_about_box, with_file

BINARY, ROOT = args()
NOBODY = 65534
PLANTER = 4711  # the second user, who plants the links
DENIED = "Zugriff verweigert"
ZPIMPORT = os.path.join(build_dir(BINARY), "import",
                        "zpimport")
CSV = ("date;weekday;iso_year;iso_week;n1;n2;n3;n4;n5;n6;superzahl\n"
       "2026-07-25;Sat;2026;30;3;9;17;22;38;45;\n")
AS_ROOT = os.geteuid() == 0


def as_user(uid, argv):
    """argv run as that user (by setpriv), when the tests run as root."""
    if not AS_ROOT:
        return list(argv)
    setpriv = shutil.which("setpriv")
    assert setpriv, "setpriv is needed to run as another user"
    return [setpriv, "--reuid=%d" % uid, "--regid=%d" % uid,
            "--clear-groups"] + list(argv)


def copy_for_nobody(binary):
    """The build folder may lie where nobody cannot go: a copy to run."""
    folder = tempfile.mkdtemp(prefix="zp-e2e-nobody-")
    atexit.register(shutil.rmtree, folder, True)
    os.chmod(folder, 0o755)
    copy = os.path.join(folder, os.path.basename(binary))
    shutil.copy2(binary, copy)
    return copy


def program():
    if not AS_ROOT:
        return BINARY, "zpdos"
    return wrapper_script(
        "zpdos-nobody.sh",
        "#!/bin/sh\nexec %s\n" % " ".join(
            as_user(NOBODY, [copy_for_nobody(BINARY)]))), None


def zpimport_as_nobody(folder, target):
    with open(os.path.join(folder, "neu.csv"), "w") as f:
        f.write(CSV)
    result = subprocess.run(
        as_user(NOBODY, [copy_for_nobody(ZPIMPORT), "neu.csv", target]),
        cwd=folder, capture_output=True, text=True, timeout=60)
    return result.returncode, result.stdout + result.stderr


def folder_for_all(prefix, mode=0o777):
    folder = tempfile.mkdtemp(prefix=prefix)
    atexit.register(shutil.rmtree, folder, True)
    os.chmod(folder, mode)
    return folder


def started(workdir=None, files=None):
    """In a working folder that nobody may use too."""
    binary, name = program()
    folder = workdir or folder_for_all("zp-e2e-perm-")
    if files is None:
        files = {"LOTTO.ZP6": lotto_path(ROOT),
                 "GESPERRT.ZP6": lotto_path(ROOT)}
    return start(binary, files, program_name=name, name="permissions",
                 workdir=folder)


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


def print_to(z, name):
    """F2 into the print file of that name."""
    z.keys("F2")
    z.wait_for("Druckausgabe")
    z.keys("M-d")  # the print file, its name selected
    z.wait_for("(•) Datei:")
    z.type(name)
    z.wait_until(lambda s: any(name in l for l in s),
                 what="the print file's name")
    z.keys("M-o")


def state_of(path):
    st = os.lstat(path)
    with open(path, "rb") as f:
        return f.read(), st.st_ino, st.st_uid, st.st_mode & 0o7777


def files_nobody_may_not_write_stay():
    """A read-only lottery file (mode 0444), the colour settings and a
    print file of that mode: each write is refused, none changes. A
    rename would have replaced them all."""
    with started() as z:
        names = ["LOTTO.ZP6", "ZPFARBEN.INI", "DRUCK.PRN"]
        with open(z.path("ZPFARBEN.INI"), "wb") as f:
            f.write(b"0 7 15 0 0 0\r\n7 0 14 1 15 8 7\r\n")
        with open(z.path("DRUCK.PRN"), "wb") as f:
            f.write(b"alt\r\n")
        for name in names:
            os.chmod(z.path(name), 0o444)
        before = {name: state_of(z.path(name)) for name in names}
        with_file(z, "LOTTO.ZP6")
        datei_menu(z, "save", "Fehlermeldung")
        error_box(z, DENIED)
        z.keys("M-o")
        z.wait_for("Farben...")
        z.keys("f")
        z.wait_for("Farbeinstellung")
        z.keys("M-o")
        z.wait_for("Farbeinstellung speichern?")
        z.keys("M-j")
        error_box(z, DENIED)
        print_to(z, "DRUCK.PRN")
        error_box(z, DENIED)
        for name in names:
            expect_equal(state_of(z.path(name)), before[name], name)
        expect_equal(z.exited(), False, "goes on")


def zpimport_needs_write_permission():
    folder = folder_for_all("zp-e2e-perm-import-")
    for name, mode, owner in (("NURLESEN.ZP6", 0o444, NOBODY),
                              ("ROOT.ZP6", 0o644, 0)):
        path = os.path.join(folder, name)
        shutil.copy(lotto_path(ROOT), path)
        os.chmod(path, mode)
        if AS_ROOT:
            os.chown(path, owner, owner)
        elif owner == 0:
            continue  # another user's file needs root to make
        before = state_of(path)
        status, out = zpimport_as_nobody(folder, name)
        expect_equal(status, 1, out)
        expect_equal(DENIED in out, True, out)
        expect_equal(state_of(path), before, name)


def shared_folder_with_planted_links():
    """nobody's own files in its folder; the second user's links to them
    in a shared folder."""
    shared = folder_for_all("zp-e2e-shared-", 0o1777)
    victim = folder_for_all("zp-e2e-victim-", 0o755)
    os.chown(victim, NOBODY, NOBODY)
    for name in ("OPFER.ZP6", "OPFER.PRN", "IMPORT.ZP6"):
        shutil.copy(lotto_path(ROOT), os.path.join(victim, name))
        os.chown(os.path.join(victim, name), NOBODY, NOBODY)
    for link, target in (("NEU.ZP6", "OPFER.ZP6"), ("DRUCK.PRN", "OPFER.PRN"),
                         ("IMPORT.ZP6", "IMPORT.ZP6")):
        subprocess.run(as_user(PLANTER, ["ln", "-s",
                                         os.path.join(victim, target),
                                         os.path.join(shared, link)]),
                       check=True)
        expect_equal(os.lstat(os.path.join(shared, link)).st_uid, PLANTER,
                     "owner of the link " + link)
    return shared, victim


def planted_links_are_not_followed():
    if not AS_ROOT:
        print("skipped: two users need root")
        return
    shared, victim = shared_folder_with_planted_links()
    names = sorted(os.listdir(victim))
    before = {n: state_of(os.path.join(victim, n)) for n in names}
    with started(shared, {"LOTTO.ZP6": lotto_path(ROOT)}) as z:
        with_file(z, "LOTTO.ZP6")
        datei_menu(z, "save_as", "Lottodatei unter einem neuen Namen speichern")
        z.wait_for("Dateiname:")
        choose_file(z, "NEU.ZP6")
        error_box(z, DENIED)
        print_to(z, "DRUCK.PRN")
        error_box(z, DENIED)
        expect_equal(z.exited(), False, "goes on")
    status, out = zpimport_as_nobody(shared, "IMPORT.ZP6")
    expect_equal(status, 1, out)
    expect_equal(DENIED in out, True, out)
    expect_equal(sorted(os.listdir(victim)), names, "files of the victim")
    for n in names:
        expect_equal(state_of(os.path.join(victim, n)), before[n], n)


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
    ("files nobody may not write", files_nobody_may_not_write_stay),
    ("zpimport needs write permission", zpimport_needs_write_permission),
    ("planted links in a shared folder", planted_links_are_not_followed),
])
