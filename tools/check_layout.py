#!/usr/bin/env python3
"""Checks the layout the tree promises: every folder with a CMakeLists.txt defines at
most one library, and no file of a folder that does not link Qt Widgets includes a
header of Qt's widget or GUI modules (the widget-free core stays free of them).

Usage: check_layout.py PROJECT_ROOT QT_INCLUDE_ROOT"""
import os
import re
import sys

root, qt_root = sys.argv[1], sys.argv[2]
# Headers a widget-free folder may include: those of the core modules.
allowed = set()
for module in ("QtCore", "QtSerialPort"):
    folder = os.path.join(qt_root, module)
    allowed.update(os.listdir(folder))
    allowed.update(module + "/" + name for name in os.listdir(folder))
    allowed.add(module)

skipped = {"tests", "bench", "fuzz", "tools", "cmake", ".git"}
problems = []
for folder, dirs, files in os.walk(root):
    dirs[:] = [d for d in dirs if d not in skipped and not d.startswith("build")]
    if "CMakeLists.txt" not in files or folder == root:
        continue
    cmake = open(os.path.join(folder, "CMakeLists.txt"), encoding="utf-8").read()
    name = os.path.relpath(folder, root)
    libraries = re.findall(r"^\s*(?:vantrel_library|add_library)\((\w+)", cmake, re.M)
    if len(libraries) > 1:
        problems.append(f"{name}/CMakeLists.txt defines {len(libraries)} libraries: {', '.join(libraries)}")
    if "Qt6::Widgets" in cmake:
        continue
    for source in files:
        if not source.endswith((".h", ".cpp")):
            continue
        text = open(os.path.join(folder, source), encoding="utf-8").read()
        for header in re.findall(r"^\s*#\s*include\s*<(Q[^>]*)>", text, re.M):
            if header not in allowed:
                problems.append(f"{name}/{source} is widget-free but includes <{header}>")

for problem in problems:
    print(problem)
print("layout: " + ("ok" if not problems else f"{len(problems)} problems"))
sys.exit(1 if problems else 0)
