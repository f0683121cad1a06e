"""The manual pages: each program of the package has a German and an
English page, both render without a warning of man, and each has the
synopsis, options, files, exit status and example sections."""

import os
import shutil
import subprocess
import sys
import unittest

ROOT = os.path.abspath(sys.argv.pop(1) if len(sys.argv) > 1 else ".")
PROGRAMS = ("zahlenpilot", "zpimport", "zpanalyse", "make_km3", "kombimst")
SECTIONS = {
    "de": ("BEZEICHNUNG", "ÜBERSICHT", "OPTIONEN", "DATEIEN", "EXIT-STATUS",
           "BEISPIEL"),
    "en": ("NAME", "SYNOPSIS", "OPTIONS", "FILES", "EXIT STATUS", "EXAMPLE"),
}
EXIT_CODES = ("0", "1", "2")


def page(lang, program):
    return os.path.join(ROOT, "doc", "man", lang, program + ".1")


def sections(path):
    with open(path, encoding="utf-8") as f:
        return [line[4:].strip().strip('"') for line in f
                if line.startswith(".SH ")]


class ManPagesTest(unittest.TestCase):
    def test_every_program_has_both_pages_and_no_other(self):
        for lang in SECTIONS:
            names = sorted(os.listdir(os.path.join(ROOT, "doc", "man", lang)))
            self.assertEqual(names, sorted(p + ".1" for p in PROGRAMS), lang)

    def test_pages_have_the_sections(self):
        for lang, wanted in SECTIONS.items():
            for program in PROGRAMS:
                with self.subTest(lang=lang, program=program):
                    found = sections(page(lang, program))
                    for section in wanted:
                        self.assertIn(section, found)

    def test_pages_list_the_exit_codes_and_the_common_options(self):
        for lang in SECTIONS:
            for program in PROGRAMS:
                with self.subTest(lang=lang, program=program):
                    with open(page(lang, program), encoding="utf-8") as f:
                        text = f.read()
                    status = text[text.index("EXIT"):]
                    for code in EXIT_CODES:
                        self.assertIn(".B %s\n" % code, status)
                    for option in (r"\-\-help", r"\-\-version"):
                        self.assertIn(option, text)

    def test_man_renders_every_page_without_a_warning(self):
        self.assertIsNotNone(shutil.which("man"),
                             "man is missing: cmake/install_deps.sh --test")
        for lang in SECTIONS:
            for program in PROGRAMS:
                with self.subTest(lang=lang, program=program):
                    result = subprocess.run(
                        ["man", "--warnings", "-E", "UTF-8", "-l", "-Tutf8",
                         "-Z", page(lang, program)],
                        capture_output=True, text=True,
                        env=dict(os.environ, LC_ALL="C.UTF-8"))
                    self.assertEqual((result.returncode, result.stderr),
                                     (0, ""))


if __name__ == "__main__":
    unittest.main()
