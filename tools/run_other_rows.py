#!/usr/bin/env python3
"""Runs a QtTest program on every function and row except those CTest runs apart.

    run_other_rows.py PROGRAM APART...     APART: "function" or "function:row"

The program lists its own functions and rows (-datatags), so a row added later runs
here unless it is named apart, and a name apart that the program does not have is an
error: no row runs twice and none is lost. The exit status is the program's.
"""
import os
import subprocess
import sys


def listed_rows(program):
    """The program's (function, row) pairs in its order; row is None for a function
    without rows."""
    # Listing is no test run: a sanitized build is not asked for its leaks here.
    environment = dict(os.environ)
    environment["ASAN_OPTIONS"] = ":".join(
        filter(None, [environment.get("ASAN_OPTIONS"), "detect_leaks=0"]))
    listing = subprocess.run([program, "-datatags"], check=True, capture_output=True,
                             text=True, env=environment).stdout
    rows = []
    for line in listing.splitlines():
        # "Class function" or "Class function row tag"; a tag may hold spaces.
        fields = line.split(" ", 2)
        if len(fields) >= 2:
            rows.append((fields[1], fields[2] if len(fields) == 3 else None))
    return rows


def other_rows(rows, apart):
    """The command-line selection of the rows not named apart: a function whole when
    none of its rows is apart, else its other rows one by one."""
    apart_set = set(apart)
    split = {name.split(":", 1)[0] for name in apart if ":" in name}
    selection = []
    for function, row in rows:
        if function in apart_set:
            continue
        if function not in split:
            if function not in selection:
                selection.append(function)
        elif f"{function}:{row}" not in apart_set:
            selection.append(f"{function}:{row}")
    return selection


def main():
    if len(sys.argv) < 3:
        sys.exit("usage: run_other_rows.py PROGRAM APART...")
    program, apart = sys.argv[1], sys.argv[2:]
    rows = listed_rows(program)
    known = {function for function, _ in rows}
    known |= {f"{function}:{row}" for function, row in rows if row is not None}
    unknown = [name for name in apart if name not in known]
    if unknown:
        sys.exit(f"{program} has no {', '.join(unknown)}")
    twice = [name for name in apart if name.split(":", 1)[0] in apart and ":" in name]
    if twice:
        sys.exit(f"{program}: {', '.join(twice)} would run twice, with its function")
    selection = other_rows(rows, apart)
    if not selection:
        sys.exit(f"{program}: every row is run apart, none is left to run here")
    sys.stdout.flush()
    return subprocess.run([program] + selection).returncode


if __name__ == "__main__":
    sys.exit(main())
