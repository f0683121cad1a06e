"""The Debian package: built with cpack, checked with lintian, unpacked with
dpkg-deb into a temporary folder (never installed) and started there
through its starter with HOME in that folder. The starter prepares
~/.zahlenpilot without replacing the user's own files, stops at a link that
leads nowhere, and answers --help and --version; the tools of the package
run."""

import filecmp
import os
import shutil
import subprocess
import tempfile

from driver import args, build_dir, expect_equal, run_cases
from file_steps import datei_menu, exit_status, start, status_wrapper
from steps import with_file

BINARY, ROOT = args()
BUILD = build_dir(BINARY)
PAGES = ("zahlenpilot", "zpimport", "zpanalyse", "make_km3", "kombimst")
SHIPPED = ("LOTTO.ZP6", "LOTTOMI.ZP6")
EXPECTED_FILES = (
    ["/usr/bin/" + p for p in PAGES] +
    ["/usr/lib/zahlenpilot/zpdos", "/usr/lib/zahlenpilot/zpstart",
     "/usr/lib/zahlenpilot/kombimst",
     "/usr/share/zahlenpilot/ZPDOS.HLP",
     "/usr/share/doc/zahlenpilot/copyright",
     "/usr/share/doc/zahlenpilot/changelog.gz"] +
    ["/usr/share/zahlenpilot/" + name for name in SHIPPED] +
    ["/usr/share/man/man1/%s.1.gz" % p for p in PAGES] +
    ["/usr/share/man/de/man1/%s.1.gz" % p for p in PAGES])


def build_package(out_dir):
    subprocess.run(["cpack", "-G", "DEB", "-B", out_dir], cwd=BUILD,
                   check=True, capture_output=True, timeout=300)
    debs = [f for f in os.listdir(out_dir) if f.endswith(".deb")]
    expect_equal(debs, ["zahlenpilot_6.0_amd64.deb"], "packages built")
    return os.path.join(out_dir, debs[0])


def dpkg_deb(*arguments):
    return subprocess.run(["dpkg-deb", *arguments], check=True,
                          capture_output=True, text=True).stdout


def package_files(deb):
    """The files and links of the package (a link by its own name)."""
    return {line.split(" -> ")[0].split()[-1].lstrip(".")
            for line in dpkg_deb("-c", deb).splitlines()
            if not line.endswith("/")}


def data_file(name):
    return os.path.join(ROOT, "data", name)


class Unpacked:
    """The package unpacked into a temporary folder that also holds the
    user's home."""

    def __init__(self, deb):
        self.dir = tempfile.mkdtemp(prefix="zp-deb-root-")
        dpkg_deb("-x", deb, self.dir)
        self.home = os.path.join(self.dir, "home")
        os.mkdir(self.home)
        self.folder = os.path.join(self.home, ".zahlenpilot")

    def program(self, name):
        return os.path.join(self.dir, "usr", "bin", name)

    def run(self, name, *arguments, cwd=None):
        return subprocess.run([self.program(name), *arguments],
                              cwd=cwd or self.home, capture_output=True,
                              text=True, timeout=120,
                              env=dict(os.environ, HOME=self.home))

    def start(self):
        return start(status_wrapper(self.program("zahlenpilot")),
                     program_name=None, env={"HOME": self.home},
                     name="package")

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        shutil.rmtree(self.dir, ignore_errors=True)


def ends_cleanly(z):
    datei_menu(z, "exit", "Programm wirklich beenden?")
    z.keys("Enter")
    expect_equal(exit_status(z), 0, "exit status")


def the_package_holds_its_files_and_describes_itself(deb):
    files = package_files(deb)
    for path in EXPECTED_FILES:
        expect_equal(path in files, True, path + " in the package")
    control = dpkg_deb("-f", deb)
    for field in ("Section: utils",
                  "Maintainer: ZAHLENPILOT <paket@zahlenpilot.invalid>"):
        expect_equal(field in control.splitlines(), True, control)
    description = control[control.index("Description:"):].splitlines()
    expect_equal(len(description) > 5 and
                 all(line.startswith(" ") for line in description[1:6]),
                 True, "an extended description:\n" + control)


def lintian_finds_nothing(deb):
    if shutil.which("lintian") is None:
        raise AssertionError("lintian is missing: cmake/install_deps.sh --test")
    result = subprocess.run(["lintian", "--fail-on", "error,warning", deb],
                            capture_output=True, text=True, timeout=600)
    tags = [l for l in result.stdout.splitlines() if l[:2] in ("E:", "W:")]
    expect_equal((tags, result.returncode), ([], 0),
                 result.stdout + result.stderr)


def the_starter_prepares_the_users_folder(deb):
    with Unpacked(deb) as root:
        with root.start() as z:
            with_file(z, "LOTTO.ZP6")
            z.keys("F1")  # the shipped help file is in place
            z.wait_for("Hilfe: Inhalt", row=2)
            z.keys("Escape")
            z.wait_gone("Hilfe: Inhalt")
            ends_cleanly(z)
        for name in SHIPPED:
            expect_equal(filecmp.cmp(os.path.join(root.folder, name),
                                     data_file(name), shallow=False),
                         True, name + " copied")
        expect_equal(sorted(os.listdir(root.folder)),
                     ["LOTTO.ZP6", "LOTTOMI.ZP6", "ZPDOS.HLP", "kombimst",
                      "zpdos", "zpstart"], "the working folder")
        expect_equal(os.readlink(os.path.join(root.folder, "kombimst")),
                     os.path.join(root.dir, "usr", "lib", "zahlenpilot",
                                  "kombimst"), "kombimst linked")

        own = b"\x31\x00"  # an empty file of the user's, 6 aus 49
        with open(os.path.join(root.folder, "LOTTO.ZP6"), "wb") as f:
            f.write(own)
        os.remove(os.path.join(root.folder, "LOTTOMI.ZP6"))
        with root.start() as z:
            with_file(z, "LOTTO.ZP6")
            ends_cleanly(z)
        with open(os.path.join(root.folder, "LOTTO.ZP6"), "rb") as f:
            expect_equal(f.read(), own, "the user's own file kept")
        expect_equal(filecmp.cmp(os.path.join(root.folder, "LOTTOMI.ZP6"),
                                 data_file("LOTTOMI.ZP6"), shallow=False),
                     True, "a missing LOTTOMI.ZP6 copied again")


def the_starter_stops_at_a_link_that_leads_nowhere(deb):
    for name in SHIPPED:
        with Unpacked(deb) as root:
            os.mkdir(root.folder)
            link = os.path.join(root.folder, name)
            os.symlink("/nicht/eingehaengt/" + name, link)
            result = root.run("zahlenpilot")
            expect_equal((result.returncode, result.stdout), (1, ""),
                         result.stderr)
            expect_equal(result.stderr.split("\n")[0],
                         "zahlenpilot: %s: verweist auf /nicht/eingehaengt/%s,"
                         " doch diese Datei gibt es nicht." % (link, name),
                         result.stderr)
            expect_equal("löschen Sie den Verweis" in result.stderr, True,
                         result.stderr)
            expect_equal(os.readlink(link), "/nicht/eingehaengt/" + name,
                         "the link stays")


def the_starter_answers_help_and_version(deb):
    usage = "Aufruf: zahlenpilot [--help | --version]"
    with Unpacked(deb) as root:
        cases = [
            (["--help"], 0, True, False),
            (["--version"], 0, False, False),
            (["--hilfe"], 2, False, True),
            (["--help", "--version"], 2, False, True),
        ]
        for arguments, status, usage_out, usage_err in cases:
            result = root.run("zahlenpilot", *arguments)
            what = "%r: %r %r" % (arguments, result.stdout, result.stderr)
            expect_equal(result.returncode, status, what)
            expect_equal(result.stdout.startswith(usage), usage_out, what)
            expect_equal(usage in result.stderr, usage_err, what)
            if arguments == ["--version"]:
                expect_equal(result.stdout, "zahlenpilot 6.0\n", what)
        expect_equal(os.path.exists(root.folder), False,
                     "no working folder made for an answer")


def the_tools_of_the_package_run(deb):
    with Unpacked(deb) as root:
        shipped = os.path.join(root.dir, "usr", "share", "zahlenpilot")
        work = tempfile.mkdtemp(dir=root.dir)
        shutil.copy(os.path.join(shipped, "LOTTO.ZP6"), work)
        result = root.run("zpimport", "--dry-run",
                          data_file("lotto-6aus49-1955-2026.csv"),
                          "LOTTO.ZP6", cwd=work)
        expect_equal((result.returncode, bool(result.stdout)), (0, True),
                     result.stdout + result.stderr)
        result = root.run("zpanalyse", "chance", "LOTTO.ZP6", cwd=work)
        expect_equal((result.returncode, bool(result.stdout)), (0, True),
                     result.stdout + result.stderr)
        with open(os.path.join(work, "REIHEN.ASC"), "w") as f:
            f.write("1,2,3,4,5,6\r\n7,8,9,10,11,12\r\n")
        result = root.run("make_km3", "REIHEN.KM3", "REIHEN.ASC", cwd=work)
        expect_equal((result.returncode,
                      os.path.getsize(os.path.join(work, "REIHEN.KM3"))),
                     (0, 16), result.stdout + result.stderr)
        # kombimst's command line through its link in /usr/bin.
        result = root.run("kombimst", "--zahlen", "1,2,3,4,5,6,7,8,9,10",
                          "--garantie", "3:4", "--km3", "ZEHN.KM3", cwd=work)
        expect_equal((result.returncode,
                      "Garantie geprüft: alle 210 Vierergruppen" in
                      result.stdout), (0, True), result.stdout + result.stderr)
        expect_equal(os.path.getsize(os.path.join(work, "ZEHN.KM3")) % 8, 0,
                     "KM3 records")


with tempfile.TemporaryDirectory(prefix="zp-deb-") as out:
    DEB = build_package(out)
    run_cases([(name, lambda case=case: case(DEB)) for name, case in [
        ("package files and control",
         the_package_holds_its_files_and_describes_itself),
        ("lintian", lintian_finds_nothing),
        ("starter prepares the folder", the_starter_prepares_the_users_folder),
        ("starter stops at a dangling link",
         the_starter_stops_at_a_link_that_leads_nowhere),
        ("starter --help and --version", the_starter_answers_help_and_version),
        ("tools of the package", the_tools_of_the_package_run),
    ]])
