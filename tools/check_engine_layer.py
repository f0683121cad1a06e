#!/usr/bin/env python3
"""Fails when a source of the engine library reaches a toolkit header.

The toolkit's headers sit in the compiler's default include path, so the
engine's own include path does not keep them out. This asks the compiler for
the dependencies of every zp_engine source (its command from the compile
database, with -M in place of the object output) and fails on any header
under final/, directly included or through another header.

    check_engine_layer.py build/test/compile_commands.json
"""

import json
import shlex
import subprocess
import sys

ENGINE_OBJECTS = "CMakeFiles/zp_engine.dir/"
TOOLKIT_DIR = "/final/"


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


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: %s <compile_commands.json>" % sys.argv[0])
    entries = engine_entries(sys.argv[1])
    if not entries:
        sys.exit("no source of zp_engine in " + sys.argv[1])
    failed = False
    for entry in entries:
        headers = toolkit_headers(entry)
        if headers:
            failed = True
            print("%s reaches the toolkit:\n  %s"
                  % (entry["file"], "\n  ".join(headers[:5])))
    if failed:
        sys.exit("engine sources must not include toolkit headers")
    print("layer check: %d engine sources, no toolkit header" % len(entries))


if __name__ == "__main__":
    main()
