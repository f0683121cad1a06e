#!/usr/bin/env python3
"""Fails when a file crosses the layers.

Everything that uses the toolkit lives under ui/; every other folder is
engine code and never reaches into ui/, and core/ includes nothing outside
itself. Checked are:

  - the sources of the engine library: their dependencies as the compiler
    lists them (the command of each from the compile database, with -M in
    place of the object output) must hold no header under final/, included
    directly or through another header; the toolkit's headers sit in the
    compiler's default path, so the engine's own include path does not keep
    them out;
  - every C++ file of the repository outside ui/: it includes no toolkit
    header, no header under ui/ (the tests of ui/ itself, tests/unit/ui/,
    excepted) and does not name the windows' run flag (EvaluationActive and
    its values), which the engines never see: they ask their host;
  - every C++ file under core/: it includes headers of core/ only.

    check_engine_layer.py build/test/compile_commands.json
"""

import collections
import json
import os
import re
import shlex
import subprocess
import sys

ENGINE_OBJECTS = "CMakeFiles/zp_engine.dir/"
TOOLKIT_DIR = "/final/"
SOURCE_ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CPP_SUFFIXES = (".cpp", ".h")
UI_TESTS = "tests/unit/ui/"

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
RUN_FLAG = re.compile(
    r"\b(EvaluationActive|kEvaluationIdle|kEvaluationRunning|"
    r"kEvaluationTimerStep)\b")


def engine_entries(database):
    with open(database) as f:
        entries = json.load(f)
    return [e for e in entries
            if ENGINE_OBJECTS in e.get("output", e.get("command", ""))]


def dependency_command(entry):
    """The compile command with -M instead of -c and -o <object>."""
    words = (entry["arguments"] if "arguments" in entry
             else shlex.split(entry["command"]))
    command, skip = [], False
    for word in words:
        if skip:
            skip = False
        elif word == "-o":
            skip = True
        elif word != "-c":
            command.append(word)
    return command + ["-M"]


def toolkit_headers(entry):
    result = subprocess.run(dependency_command(entry), cwd=entry["directory"],
                            capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit("cannot list the dependencies of %s:\n%s"
                 % (entry["file"], result.stderr))
    deps = result.stdout.replace("\\\n", " ").split()
    return sorted({d for d in deps if TOOLKIT_DIR in d})


def repository_files(root):
    """The C++ files git tracks, relative to root; every one outside the
    build folders when root is no git checkout."""
    try:
        out = subprocess.run(["git", "-C", root, "ls-files", "-z"],
                             check=True, capture_output=True, text=True).stdout
        files = [f for f in out.split("\0") if f]
    except (OSError, subprocess.CalledProcessError):
        files = []
        for folder, dirs, names in os.walk(root):
            dirs[:] = [d for d in dirs if d != ".git" and not
                       os.path.exists(os.path.join(folder, d, "CMakeCache.txt"))]
            files += [os.path.relpath(os.path.join(folder, n), root)
                      for n in names]
    return sorted(f for f in files if f.endswith(CPP_SUFFIXES))


# The kinds of crossing, as the summary counts them.
TOOLKIT_OUTSIDE_UI = "toolkit includes outside ui/"
INTO_UI = "includes of ui/ from outside it"
CORE_UP = "includes from core/ into another folder"
RUN_FLAG_NAMED = "names of the run flag outside ui/"
ENGINE_REACHES_TOOLKIT = "engine sources reaching the toolkit"
KINDS = (TOOLKIT_OUTSIDE_UI, INTO_UI, CORE_UP, RUN_FLAG_NAMED,
         ENGINE_REACHES_TOOLKIT)


def source_problems(path, text):
    """What a repository file does against the layers: (kind, line) each."""
    problems = []
    in_ui = path.startswith("ui/")
    for match in INCLUDE.finditer(text):
        bracket, header = match.groups()
        line = text.count("\n", 0, match.start()) + 1
        where = "%s:%d" % (path, line)
        if bracket == "<" and header.startswith("final/") and not in_ui:
            problems.append((TOOLKIT_OUTSIDE_UI,
                             "%s includes the toolkit (%s) outside ui/"
                             % (where, header)))
        if bracket != '"':
            continue
        if header.startswith("ui/") and not in_ui and \
                not path.startswith(UI_TESTS):
            problems.append((INTO_UI, "%s includes %s of the windows"
                             % (where, header)))
        if path.startswith("core/") and "/" in header and \
                not header.startswith("core/"):
            problems.append((CORE_UP, "%s: core/ includes %s" % (where, header)))
    if not in_ui:
        for match in RUN_FLAG.finditer(text):
            line = text.count("\n", 0, match.start()) + 1
            problems.append((RUN_FLAG_NAMED,
                             "%s:%d names the windows' run flag %s"
                             % (path, line, match.group(1))))
    return problems


def check_sources(root):
    problems = []
    files = repository_files(root)
    for path in files:
        with open(os.path.join(root, path), encoding="utf-8") as f:
            problems += source_problems(path, f.read())
    return len(files), problems


def check_engine(database):
    entries = engine_entries(database)
    if not entries:
        sys.exit("no source of zp_engine in " + database)
    problems = []
    for entry in entries:
        headers = toolkit_headers(entry)
        if headers:
            problems.append((ENGINE_REACHES_TOOLKIT,
                             "%s reaches the toolkit:\n  %s"
                             % (entry["file"], "\n  ".join(headers[:5]))))
    return len(entries), problems


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: %s <compile_commands.json>" % sys.argv[0])
    engine_count, engine_problems = check_engine(sys.argv[1])
    file_count, file_problems = check_sources(SOURCE_ROOT)
    problems = engine_problems + file_problems
    for _, problem in problems:
        print(problem)
    counts = collections.Counter(kind for kind, _ in problems)
    print("against the layers: " +
          ", ".join("%d %s" % (counts[kind], kind) for kind in KINDS))
    if problems:
        sys.exit("the layers are crossed: toolkit code only under ui/, no "
                 "engine file reaches ui/, core/ includes only core/")
    print("layer check: %d engine sources reach no toolkit header; %d files "
          "keep the layers" % (engine_count, file_count))


if __name__ == "__main__":
    main()
