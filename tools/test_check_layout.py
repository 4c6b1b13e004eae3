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
# Name, the root's CMakeLists.txt, the other folders' ones, the problems expected.
CASES = [
    ("dependency order", "add_subdirectory(a)\nadd_subdirectory(b)\n", TWO_LIBRARIES, []),
    ("a library of a later folder", "add_subdirectory(b)\nadd_subdirectory(a)\n", TWO_LIBRARIES,
     ["b links vantrel_a, which is added after it"]),
    ("a library of a folder added by a later one", "add_subdirectory(app)\nadd_subdirectory(lib)\n",
     NESTED, ["app links vantrel_sub, which is added after it"]),
]

failures = []
for name, root_cmake, folders, expected in CASES:
    with tempfile.TemporaryDirectory() as tree:
        for module in ("QtCore", "QtSerialPort"):
            os.makedirs(os.path.join(tree, "qt", module))
        for folder, cmake in {".": root_cmake, **folders}.items():
            os.makedirs(os.path.join(tree, "src", folder), exist_ok=True)
            with open(os.path.join(tree, "src", folder, "CMakeLists.txt"), "w") as file:
                file.write(cmake)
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
