"""Runs the command-line tools of a build beside the zpdos under test."""

import json
import os
import subprocess
import sys

from driver import build_dir

TOOL_FOLDERS = {"zpimport": "import", "zpanalyse": "analysis",
                "make_help_file": "tools", "kombimst": "ui/kombimst"}


def tool_path(binary, name):
    build = build_dir(binary)
    return os.path.join(build, TOOL_FOLDERS[name], name)


def run_tool(binary, name, *arguments, cwd, stdout=subprocess.PIPE,
             timeout=120):
    """(exit status, standard output, standard error) of one call."""
    result = subprocess.run([tool_path(binary, name), *arguments], cwd=cwd,
                            stdout=stdout, stderr=subprocess.PIPE, text=True,
                            timeout=timeout)
    return result.returncode, result.stdout or "", result.stderr


def project_version(root):
    """The version in the project's CMakeLists.txt, "6.0"."""
    with open(os.path.join(root, "CMakeLists.txt")) as f:
        for line in f:
            if line.startswith("project(") and " VERSION " in line:
                return line.split(" VERSION ")[1].split()[0].rstrip(")")
    raise AssertionError("no project version")


_PANDAS_SUMMARY = """
import json, sys
import pandas
frame = pandas.read_csv(sys.argv[1], sep=";")
print(json.dumps({
    "columns": list(frame.columns),
    "rows": len(frame),
    "numeric": [c for c in frame.columns
                if pandas.api.types.is_numeric_dtype(frame[c])],
    "empty": {c: int(frame[c].isna().sum()) for c in frame.columns},
}))
"""


def _pandas_python():
    """An interpreter that imports pandas: this one, or the system's, where
    Debian's python3-pandas lives when this one is another installation."""
    for python in (sys.executable, "/usr/bin/python3"):
        if os.path.exists(python) and subprocess.run(
                [python, "-c", "import pandas"],
                capture_output=True).returncode == 0:
            return python
    raise AssertionError("no python3 with pandas (python3-pandas)")


def pandas_summary(path):
    """What pandas.read_csv(sep=";") makes of a file: columns, row count,
    numeric columns and the empty fields per column."""
    result = subprocess.run([_pandas_python(), "-c", _PANDAS_SUMMARY, path],
                            capture_output=True, text=True, timeout=60)
    if result.returncode != 0:
        raise AssertionError("pandas cannot read %s: %s" % (path,
                                                            result.stderr))
    return json.loads(result.stdout)
