#!/usr/bin/env python3
"""Runs run_other_rows.sh on a stand-in test program that lists its rows as QtTest's
-datatags does and records what it is asked to run, and compares the selection, the
refusals and the exit status.

Usage: test_run_other_rows.py PROJECT_ROOT"""
import os
import subprocess
import sys
import tempfile

runner = os.path.join(sys.argv[1], "tools", "run_other_rows.sh")

# A class with a plain function, a function of two rows (tags with spaces and a
# comma) and a function of one row.
LISTING = ("TestX plain\n"
           "TestX slow every radio told\n"
           "TestX slow quiet, in Chinese\n"
           "TestX single only\n")

# The stand-in: lists the rows, or records its arguments a line each and exits STATUS.
PROGRAM = """#!/bin/sh
if [ "$1" = -datatags ]; then printf '%s' '{listing}'; exit 0; fi
printf '%s\\n' "$@" > '{record}'
exit {status}
"""

# (case, names apart, what the program is asked to run or None, the runner's exit)
CASES = [
    ("one row apart", ["slow:quiet, in Chinese"],
     ["plain", "slow:every radio told", "single"], 0),
    ("every row of a function apart", ["slow:every radio told", "slow:quiet, in Chinese"],
     ["plain", "single"], 0),
    ("a whole function apart", ["plain"], ["slow", "single"], 0),
    ("the failures of the rest are its exit status", ["plain"], ["slow", "single"], 3),
    ("a row the program does not have", ["slow:loud"], None, 1),
    ("a row apart with its function", ["slow", "slow:quiet, in Chinese"], None, 1),
    ("nothing left to run", ["plain", "slow", "single"], None, 1),
]


def run(program, apart):
    """The runner's exit status."""
    return subprocess.run(["bash", runner, program] + apart, capture_output=True).returncode


failures = []
for name, apart, expected, status in CASES:
    with tempfile.TemporaryDirectory() as folder:
        record = os.path.join(folder, "asked")
        program = os.path.join(folder, "test_x")
        with open(program, "w") as file:
            file.write(PROGRAM.format(listing=LISTING, record=record, status=status))
        os.chmod(program, 0o755)
        exit_status = run(program, apart)
        asked = open(record).read().splitlines() if os.path.exists(record) else None
        if asked != expected or exit_status != status:
            failures.append(f"{name}: exit {exit_status}, asked {asked}, expected {expected} "
                            f"and exit {status}")

for failure in failures:
    print(failure)
print("other rows: " + ("ok" if not failures else f"{len(failures)} failures"))
sys.exit(1 if failures else 0)
