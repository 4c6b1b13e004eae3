#!/usr/bin/env python3
"""Checks the layout the tree promises: every folder with a CMakeLists.txt defines at
most one library; no file of a folder that does not link Qt Widgets includes a header
of Qt's widget or GUI modules (the widget-free core stays free of them); and no folder
links a library of a folder added after it, nor includes a header of one, in the order
the root CMakeLists.txt adds folders (following add_subdirectory from the root down).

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


QUOTED = re.compile(r'"(?:[^"\\]|\\.)*"')
COMMENT_OR_QUOTED = re.compile(QUOTED.pattern + r"|#[^\n]*")


def commands(text):
    """The commands of a CMake file in order, each as its name and its arguments."""
    # Comments go first; a '#' inside a quoted argument stays.
    text = COMMENT_OR_QUOTED.sub(lambda m: m.group(0) if m.group(0).startswith('"') else "", text)
    found, position = [], 0
    call = re.compile(r"([A-Za-z_]\w*)\s*\(")
    while match := call.search(text, position):
        depth, end = 1, match.end()
        while depth and end < len(text):
            quoted = QUOTED.match(text, end)
            if quoted:
                end = quoted.end()
                continue
            depth += {"(": 1, ")": -1}.get(text[end], 0)
            end += 1
        body = text[match.end():end - 1]
        found.append((match.group(1).lower(), re.findall(QUOTED.pattern + r"|[^\s()]+", body)))
        position = end
    return found


def section(arguments, keyword, keywords):
    """The arguments after a keyword up to the next keyword."""
    taken, inside = [], False
    for argument in arguments:
        if argument in keywords:
            inside = argument == keyword
        elif inside:
            taken.append(argument)
    return taken


LIBRARY_KEYWORDS = {"SOURCES", "PUBLIC_LIBS", "PRIVATE_LIBS"}
TEST_KEYWORDS = {"WIDGETS", "SCRIPT", "SOURCES", "LIBS", "ARGS"}


def folders_and_links():
    """The folders in the order they are added, the folder defining each library, and
    each link as the folder that links and the library it links."""
    order, defined, links = [], {}, []
    added_by = {}

    def visit(folder):
        order.append(folder)
        path = os.path.join(root, folder, "CMakeLists.txt")
        if not os.path.isfile(path):
            return
        for name, arguments in commands(open(path, encoding="utf-8").read()):
            if not arguments:
                continue
            linked = []
            if name == "add_subdirectory":
                added = os.path.normpath(os.path.join(folder, arguments[0]))
                added_by[added] = folder
                visit(added)
            elif name in ("vantrel_library", "add_library"):
                defined[arguments[0]] = folder
                linked = section(arguments, "PUBLIC_LIBS", LIBRARY_KEYWORDS) + \
                    section(arguments, "PRIVATE_LIBS", LIBRARY_KEYWORDS)
            elif name == "vantrel_add_test":
                linked = section(arguments, "LIBS", TEST_KEYWORDS)
            elif name == "target_link_libraries":
                linked = arguments[1:]
            links.extend((folder, library) for library in linked)

    visit(".")
    # Nesting is layering: a folder inside another is added by it, so it stands just
    # above its parent and below every folder added after the parent.
    for folder, by in added_by.items():
        parent = os.path.dirname(folder)
        if parent and parent in added_by and by != parent:
            problems.append(f"{folder} lies in {parent} but is added by {by}")
    return order, defined, links


def link_order_problems(order, defined, links):
    """Each link to a library of a folder added after the folder that links it."""
    place = {folder: index for index, folder in enumerate(order)}
    found = []
    for folder, library in links:
        if library not in defined or place[defined[library]] <= place[folder]:
            continue
        problem = f"{folder} links {library}, which is added after it"
        if problem not in found:
            found.append(problem)
    return found


def owner(path, place):
    """The folder added by the build that holds a file: its nearest such folder."""
    folder = os.path.dirname(path)
    while folder and folder not in place:
        folder = os.path.dirname(folder)
    return folder or "."


INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


def include_order_problems(order):
    """Each include of a header of a folder added after the including file's own: an
    arrow of the includes that runs back up the layers."""
    place = {folder: index for index, folder in enumerate(order)}
    found = []
    for folder, dirs, files in os.walk(root):
        dirs[:] = sorted(d for d in dirs if d not in skipped and not d.startswith("build"))
        for source in sorted(files):
            if not source.endswith((".h", ".cpp")):
                continue
            path = os.path.relpath(os.path.join(folder, source), root)
            text = open(os.path.join(root, path), encoding="utf-8").read()
            for header in INCLUDE.findall(text):
                if not os.path.isfile(os.path.join(root, header)):
                    continue
                mine, theirs = owner(path, place), owner(header, place)
                if place.get(theirs, -1) > place.get(mine, -1):
                    found.append(f"{path} includes {header}, of {theirs}, which is added after {mine}")
    return found


order, defined, links = folders_and_links()
problems += link_order_problems(order, defined, links)
problems += include_order_problems(order)
for problem in problems:
    print(problem)
print("layout: " + ("ok" if not problems else f"{len(problems)} problems"))
sys.exit(1 if problems else 0)
