#!/usr/bin/env python3
"""Runs check_layout.py on small trees whose folders link each other in and out of the
order they are added in, and compares what it reports.

Usage: test_check_layout.py PROJECT_ROOT"""
import os
import subprocess
import sys
import tempfile

checker = os.path.join(sys.argv[1], "tools", "check_layout.py")

TWO_LIBRARIES = {
    # A link in a comment is no link.
    "a": "vantrel_library(vantrel_a SOURCES a.h PUBLIC_LIBS Qt6::Core)\n"
         "# target_link_libraries(vantrel_a PRIVATE vantrel_b)\n",
    "b": "vantrel_library(vantrel_b\n    SOURCES b.h\n    PRIVATE_LIBS vantrel_a)\n",
}
NESTED = {
    "app": "add_executable(app main.cpp)\ntarget_link_libraries(app PRIVATE Qt6::Core vantrel_sub)\n",
    "lib": "vantrel_library(vantrel_lib SOURCES lib.h)\nadd_subdirectory(sub)\n",
    "lib/sub": "vantrel_library(vantrel_sub SOURCES sub.h PUBLIC_LIBS vantrel_lib)\n",
}
# Sources of the two libraries: b's header includes a's, and a's, in one case, b's.
A_UPWARDS = {"a/a.h": '#include "b/b.h"\n', "b/b.h": '#include "a/a.h"\n'}
A_DOWNWARDS = {"a/a.h": "", "b/b.h": '#include "a/a.h"\n#include "b/missing.h"\n'}
# Name, the root's CMakeLists.txt, the other folders' ones, the problems expected, and
# source files (path: text), if any.
CASES = [
    ("dependency order", "add_subdirectory(a)\nadd_subdirectory(b)\n", TWO_LIBRARIES, []),
    ("a library of a later folder", "add_subdirectory(b)\nadd_subdirectory(a)\n", TWO_LIBRARIES,
     ["b links vantrel_a, which is added after it"]),
    ("a library of a folder added by a later one", "add_subdirectory(app)\nadd_subdirectory(lib)\n",
     NESTED, ["app links vantrel_sub, which is added after it"]),
    ("a nested folder added from outside its parent",
     "add_subdirectory(lib)\nadd_subdirectory(lib/sub)\nadd_subdirectory(app)\n",
     {**NESTED, "lib": "vantrel_library(vantrel_lib SOURCES lib.h)\n"},
     ["lib/sub lies in lib but is added by ."]),
    ("includes down the layers only", "add_subdirectory(a)\nadd_subdirectory(b)\n",
     TWO_LIBRARIES, [], A_DOWNWARDS),
    ("an include back up", "add_subdirectory(a)\nadd_subdirectory(b)\n", TWO_LIBRARIES,
     ["a/a.h includes b/b.h, of b, which is added after a"], A_UPWARDS),
]

failures = []
for name, root_cmake, folders, expected, *sources in CASES:
    with tempfile.TemporaryDirectory() as tree:
        for module in ("QtCore", "QtSerialPort"):
            os.makedirs(os.path.join(tree, "qt", module))
        for folder, cmake in {".": root_cmake, **folders}.items():
            os.makedirs(os.path.join(tree, "src", folder), exist_ok=True)
            with open(os.path.join(tree, "src", folder, "CMakeLists.txt"), "w") as file:
                file.write(cmake)
        for path, text in (sources[0] if sources else {}).items():
            with open(os.path.join(tree, "src", path), "w") as file:
                file.write(text)
        run = subprocess.run([sys.executable, checker, os.path.join(tree, "src"),
                              os.path.join(tree, "qt")], capture_output=True, text=True)
        reported = run.stdout.splitlines()[:-1]
        if reported != expected or run.returncode != (1 if expected else 0):
            failures.append(f"{name}: exit {run.returncode}, reported {reported}, "
                            f"expected {expected}")

for failure in failures:
    print(failure)
print("layout check: " + ("ok" if not failures else f"{len(failures)} failures"))
sys.exit(1 if failures else 0)
