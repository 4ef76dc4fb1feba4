#!/usr/bin/env python3
"""Checks that every include of the program's sources points downwards and that no files
include each other in a loop; exits with status 1 and lists what is wrong otherwise.

The layers, lowest first (a file may include its own layer and those below):
  0 text/                          the user texts (ustrings.h), Qt Core only
  1 base/                          log, paths, formatting, atomic saving, version, desktop
                                   helpers, icon manager, picture search
  2 data/                          element record and table, element list, filters, INI files
  3 masscalc/ formula analysis     the files of MASSCALC_CORE_SOURCES in CMakeLists.txt
  4 ui/, masscalc/ windows         the windows (MASSCALC_UI_SOURCES)
  5 app/                           main.cpp, start-up sequence, shutdown and signals
fuzz/ may include the core (layers 0 to 3), bench/ everything but app/.

Besides, the core (layers 0 to 3, and fuzz/) includes Qt headers of Qt Core and Qt Gui
only, checked against the Qt headers found through qmake when there is one.

Usage: tools/check-includes.py [SOURCE_DIR]   (default: the folder above tools/)
"""
import os
import re
import subprocess
import sys

ROOT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
SOURCE_FOLDERS = ["text", "base", "data", "masscalc", "ui", "app", "fuzz", "bench"]
FOLDER_LAYER = {"text": 0, "base": 1, "data": 2, "ui": 4, "app": 5}
LAYER_NAME = {0: "text", 1: "base", 2: "data", 3: "formula analysis", 4: "windows", 5: "app"}
CORE_TOP = 3
EXTENSIONS = (".h", ".cpp")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)


def cmake_list(name):
    """The files of a set(NAME ...) in the top CMakeLists.txt."""
    with open(os.path.join(ROOT, "CMakeLists.txt"), encoding="utf-8") as f:
        text = f.read()
    m = re.search(r"set\(\s*" + name + r"\s+([^)]*)\)", text)
    return set(m.group(1).split()) if m else set()


MASSCALC_CORE = cmake_list("MASSCALC_CORE_SOURCES")
MASSCALC_UI = cmake_list("MASSCALC_UI_SOURCES")


def layer_of(path):
    """Layer of a source file (path relative to ROOT), or None for fuzz/ and bench/."""
    folder = path.split("/", 1)[0]
    if folder == "masscalc":
        if path in MASSCALC_CORE:
            return CORE_TOP
        if path in MASSCALC_UI:
            return 4
        return "unassigned"
    return FOLDER_LAYER.get(folder)


def allowed_top(path):
    folder = path.split("/", 1)[0]
    if folder == "fuzz":
        return CORE_TOP
    if folder == "bench":
        return 4
    return layer_of(path)


def qt_headers():
    """The folder that holds QtCore/, QtGui/, ... or None."""
    for qmake in ("qmake", "/usr/lib/qt5/bin/qmake", "qmake-qt5"):
        try:
            out = subprocess.run([qmake, "-query", "QT_INSTALL_HEADERS"], capture_output=True, text=True,
                                 env=dict(os.environ, QT_SELECT="qt5"), timeout=20)
        except (OSError, subprocess.TimeoutExpired):
            continue
        folder = out.stdout.strip()
        if out.returncode == 0 and os.path.isdir(os.path.join(folder, "QtCore")):
            return folder
    return None


def main():
    files = []
    for folder in SOURCE_FOLDERS:
        for dirpath, _, names in os.walk(os.path.join(ROOT, folder)):
            for name in sorted(names):
                if name.endswith(EXTENSIONS):
                    files.append(os.path.relpath(os.path.join(dirpath, name), ROOT))
    files.sort()
    known = set(files)

    problems = []
    edges = {f: [] for f in files}
    qt = qt_headers()
    core_qt = ("QtCore", "QtGui")

    for f in files:
        with open(os.path.join(ROOT, f), encoding="utf-8", errors="replace") as src:
            text = src.read()
        top = allowed_top(f)
        if top == "unassigned":
            problems.append(f"{f}: in no target (MASSCALC_CORE_SOURCES or MASSCALC_UI_SOURCES)")
            continue
        for m in INCLUDE.finditer(text):
            line = text.count("\n", 0, m.start()) + 1
            kind, name = m.group(1), m.group(2)
            if kind == '"':
                if name not in known:
                    beside = os.path.normpath(os.path.join(os.path.dirname(f), name))
                    if beside not in known:
                        continue  # generated (uBuildInfo.h) or moc output
                    name = beside
                edges[f].append(name)
                if name.split("/", 1)[0] == f.split("/", 1)[0] and layer_of(f) is None:
                    continue  # fuzz/ and bench/ include their own helpers
                target = layer_of(name)
                if target is None or target == "unassigned" or (top is not None and target > top):
                    problems.append(f"{f}:{line}: includes {name} ({LAYER_NAME.get(target, target)}), "
                                    f"above {LAYER_NAME.get(top, top)}")
            elif top is not None and top <= CORE_TOP and name.startswith("Q"):
                module = name.split("/", 1)[0] if "/" in name else None
                if module is not None:
                    if module.startswith("Qt") and module not in core_qt:
                        problems.append(f"{f}:{line}: core file includes <{name}>")
                elif qt and not any(os.path.exists(os.path.join(qt, mod, name)) for mod in core_qt):
                    if any(os.path.exists(os.path.join(qt, mod, name)) for mod in os.listdir(qt)):
                        problems.append(f"{f}:{line}: core file includes <{name}>, not part of Qt Core or Qt Gui")

    for part in loops(edges):
        problems.append("include loop: " + " -> ".join(part))

    # A header and its source as one unit: units that use each other.
    units = {}
    for f, targets in edges.items():
        unit = os.path.splitext(f)[0]
        units.setdefault(unit, set()).update(os.path.splitext(t)[0] for t in targets)
    for unit in units:
        units[unit].discard(unit)
    for part in loops(units):
        problems.append("units that include each other: " + " <-> ".join(part))

    if problems:
        print("Includes against the layers (text <- base <- data <- formula analysis <- windows <- app):")
        for p in problems:
            print("  " + p)
        return 1
    note = "" if qt else " (Qt headers not found: Qt modules checked by name only)"
    print(f"includes: {len(files)} files, every include points downwards, no include loops{note}")
    return 0


def loops(edges):
    """The groups of nodes that reach each other (strongly connected parts of the graph with
    more than one node, or a node reaching itself), Tarjan's algorithm."""
    index, low, on_stack, stack, cycles = {}, {}, set(), [], []
    counter = [0]

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on_stack.add(v)
        for w in edges[v]:
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            part = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                part.append(w)
                if w == v:
                    break
            if len(part) > 1 or v in edges[v]:
                cycles.append(sorted(part))

    sys.setrecursionlimit(10000)
    for v in sorted(edges):
        if v not in index:
            visit(v)
    return cycles


if __name__ == "__main__":
    sys.exit(main())
