"""MAKE_KM3: a call that fails changes no file. The input is read and
checked before the output replaces anything; the input named as the output
(swapped names, the same file, a link to it) is refused. The command line
follows the conventions of the other tools: --help, --version, German
errors on standard error as "make_km3: FILE: text", exit 0 done, 1 the job
failed, 2 usage."""

import os
import shutil
import subprocess
import tempfile

from driver import args, build_dir, expect_equal, run_cases

BINARY, ROOT = args()
MAKE_KM3 = os.path.join(build_dir(BINARY), "tools",
                        "make_km3")
ROWS = b"1,2,3,4,5,6\r\n7,8,9,10,11,12\r\n13,14,15,16,17,18\r\n"
OLD_KM3 = b"alte KM3-Datei!!"  # two records' worth


class Folder:
    def __init__(self, files):
        self.dir = tempfile.mkdtemp(prefix="zp-km3-")
        for name, content in files.items():
            with open(self.path(name), "wb") as f:
                f.write(content)

    def path(self, name):
        return os.path.join(self.dir, name)

    def read(self, name):
        with open(self.path(name), "rb") as f:
            return f.read()

    def names(self):
        return sorted(os.listdir(self.dir))

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        shutil.rmtree(self.dir, ignore_errors=True)


def run(folder, *arguments):
    result = subprocess.run([MAKE_KM3, *arguments], cwd=folder.dir,
                            capture_output=True, text=True, timeout=120)
    return result.returncode, result.stdout, result.stderr


def a_failed_call_changes_no_file():
    cases = [
        # (arguments, status, error text on stderr)
        (["keep.asc", "nothere.KM3"], 2,
         "make_km3: keep.asc: der Name der Ausgabedatei endet nicht auf "
         ".KM3"),
        (["keep.asc", "keep.asc"], 2,
         "make_km3: keep.asc: der Name der Ausgabedatei endet nicht auf "
         ".KM3"),
        (["link.KM3", "keep.asc"], 2,
         "make_km3: link.KM3: Eingabe und Ausgabe sind dieselbe Datei"),
        (["hart.KM3", "keep.asc"], 2,
         "make_km3: hart.KM3: Eingabe und Ausgabe sind dieselbe Datei"),
        (["alt.KM3", "fehlt.asc"], 1,
         "make_km3: fehlt.asc: Datei nicht gefunden"),
        (["alt.KM3", "kaputt.asc"], 1,
         "make_km3: kaputt.asc: Die Datei kaputt.asc ist keine gültige "
         "Systemdatei (Reihe 3)."),
        (["neu.KM3", "kaputt.asc"], 1,
         "make_km3: kaputt.asc: Die Datei kaputt.asc ist keine gültige "
         "Systemdatei (Reihe 3)."),
    ]
    for arguments, status, error in cases:
        files = {"keep.asc": ROWS, "alt.KM3": OLD_KM3,
                 "kaputt.asc": ROWS[:29] + b"1,2,3,4,5,99\r\n"}
        with Folder(files) as folder:
            os.symlink("keep.asc", folder.path("link.KM3"))
            os.link(folder.path("keep.asc"), folder.path("hart.KM3"))
            names = folder.names()
            contents = {n: folder.read(n) for n in names}
            code, out, err = run(folder, *arguments)
            what = " ".join(arguments)
            expect_equal(code, status, what + ": " + err)
            expect_equal(err.splitlines()[0], error, what)
            expect_equal(out, "", what + ": standard output")
            expect_equal(folder.names(), names, what + ": files")
            for name in names:
                expect_equal(folder.read(name), contents[name], what + ": " +
                             name)


def rows_are_written_through_the_save_path():
    with Folder({"reihen.asc": ROWS, "alt.KM3": OLD_KM3,
                 "real.KM3": OLD_KM3}) as folder:
        os.link(folder.path("alt.KM3"), folder.path("zweit.KM3"))
        os.symlink("real.KM3", folder.path("link.KM3"))
        for out_name, holders in (("neu.KM3", ["neu.KM3"]),
                                  ("alt.KM3", ["alt.KM3", "zweit.KM3"]),
                                  ("link.KM3", ["real.KM3"])):
            code, out, err = run(folder, out_name, "reihen.asc")
            expect_equal(code, 0, err)
            expect_equal(out, "3 Reihen nach %s geschrieben.\n" % out_name,
                         "report")
            for holder in holders:
                expect_equal(len(folder.read(holder)), 3 * 8, holder)
        expect_equal(folder.read("alt.KM3"), folder.read("neu.KM3"),
                     "in place like a new file")
        expect_equal(os.path.islink(folder.path("link.KM3")), True, "link")
        expect_equal([n for n in folder.names() if n.startswith(".zp")], [],
                     "temporary files left")


def command_line_conventions():
    with Folder({}) as folder:
        code, out, err = run(folder, "--help")
        expect_equal((code, err), (0, ""), "--help")
        expect_equal(out.splitlines()[0],
                     "Aufruf: make_km3 AUSGABE.KM3 REIHEN.ASC", "--help")
        code, out, err = run(folder, "--version")
        expect_equal((code, out, err), (0, "make_km3 (ZAHLENPILOT) 6.0\n", ""),
                     "--version")
        for arguments, first_line in (
                (["--neu", "a.KM3", "b.asc"],
                 "make_km3: Unbekannte Option --neu"),
                (["a.KM3"], "make_km3: zwei Angaben erwartet: AUSGABE.KM3 "
                            "REIHEN.ASC oder --all AUSGABE.KM3"),
                ([], "make_km3: zwei Angaben erwartet: AUSGABE.KM3 "
                     "REIHEN.ASC oder --all AUSGABE.KM3")):
            code, out, err = run(folder, *arguments)
            expect_equal((code, out), (2, ""), " ".join(arguments))
            expect_equal(err.splitlines()[0], first_line, " ".join(arguments))
        expect_equal(folder.names(), [], "files made")


run_cases([
    ("a failed call changes no file", a_failed_call_changes_no_file),
    ("rows written through the save path",
     rows_are_written_through_the_save_path),
    ("command-line conventions", command_line_conventions),
])
