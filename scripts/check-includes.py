#!/usr/bin/env python3
"""Checks the include arrows of the plug-in's layers.

Rules, each reported with the file and line that breaks it:
  layer      a file of src/<layer> includes only its own layer and the layers below it
             (foundation -> geometry -> catalogue -> model -> projectdata -> eskol ->
             connections -> ui), the host API (syapi3d/), the Windows stand-ins (windows/) and
             the software-manager library's interface (softwaremanager/);
  simhost    nothing in src/ includes the simulated host: it stands in for the host in tests
             and in the host program only; nor the simulated analysis program (eskolsim/);
  relative   no include climbs out of its folder with "../";
  platform   nothing in platform/ includes src/;
  cycle      no loop of includes joins files of different folders (a header and its source count
             as one file; the foundation sub-folders count as folders).
Exit status 1 when any rule is broken. Usage: check-includes.py [REPOSITORY]
"""

import os
import re
import sys

LAYERS = ["foundation", "geometry", "catalogue", "model", "projectdata", "eskol", "connections", "ui"]
PLATFORM = ["syapi3d", "windows", "simhost", "eskolapi", "eskolsim", "softwaremanager"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SOURCE = (".h", ".cpp")


def sources(root, top):
    for folder, _, names in os.walk(os.path.join(root, top)):
        for name in sorted(names):
            if name.endswith(SOURCE):
                yield os.path.relpath(os.path.join(folder, name), root)


def includes(root, path):
    with open(os.path.join(root, path), encoding="utf-8") as text:
        for number, line in enumerate(text, 1):
            match = INCLUDE.match(line)
            if match:
                yield number, match.group(1)


def folder_of(path):
    """The folder of a file: src/foundation/<sub>, src/<layer>/..., platform/<x>."""
    return os.path.dirname(path)


def unit_of(path):
    """A header and its source are one unit."""
    return os.path.splitext(path)[0]


def resolve(root, path, target):
    """The repository path an include names, or None when it is a generated or outside header."""
    if "/" not in target or target.startswith("../") or target.startswith("./"):
        local = os.path.normpath(os.path.join(os.path.dirname(path), target))
        return local if os.path.exists(os.path.join(root, local)) else None
    head = target.split("/")[0]
    if head in LAYERS:
        return "src/" + target
    if head in PLATFORM:
        return "platform/" + target
    return None


def check_file(root, path, faults, edges):
    top, first = path.split("/")[0], path.split("/")[1]
    for number, target in includes(root, path):
        where = "%s:%d: #include \"%s\"" % (path, number, target)
        head = target.split("/")[0]
        if "../" in target:
            faults.append("%s: relative: climbs out of its folder" % where)
        if top == "src":
            own = LAYERS.index(first) if first in LAYERS else len(LAYERS)
            if head in LAYERS and LAYERS.index(head) > own:
                faults.append("%s: layer: %s may not include the higher layer %s" % (where, first, head))
            if head == "simhost":
                faults.append("%s: simhost: the plug-in may not include the simulated host" % where)
            if head == "eskolsim":
                faults.append("%s: eskolsim: the plug-in may not include the simulated analysis program" % where)
        elif head in LAYERS:
            faults.append("%s: platform: platform/ may not include src/" % where)
        included = resolve(root, path, target)
        if included and unit_of(included) != unit_of(path):
            edges.setdefault(unit_of(path), {}).setdefault(unit_of(included), "%s:%d" % (path, number))


def cycles(edges):
    """The loops of units that span more than one folder, each as its arrows between folders."""
    index, low, stack, on_stack, loops = {}, {}, [], set(), []

    def visit(unit):
        index[unit] = low[unit] = len(index)
        stack.append(unit)
        on_stack.add(unit)
        for following in sorted(edges.get(unit, {})):
            if following not in index:
                visit(following)
                low[unit] = min(low[unit], low[following])
            elif following in on_stack:
                low[unit] = min(low[unit], index[following])
        if low[unit] == index[unit]:
            members = set()
            while True:
                member = stack.pop()
                on_stack.discard(member)
                members.add(member)
                if member == unit:
                    break
            if len({folder_of(member) for member in members}) > 1:
                loops.append([(a, b, where) for a in sorted(members)
                              for b, where in sorted(edges.get(a, {}).items())
                              if b in members and folder_of(a) != folder_of(b)])

    for unit in sorted(edges):
        if unit not in index:
            visit(unit)
    return loops


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    faults, edges = [], {}
    for top in ("src", "platform"):
        for path in sources(root, top):
            check_file(root, path, faults, edges)
    for loop in cycles(edges):
        arrows = ", ".join("%s -> %s (%s)" % (a, b, where) for a, b, where in loop)
        faults.append("cycle: %s" % arrows)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
