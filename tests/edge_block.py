#!/usr/bin/env python3
"""The edge block (command line, reading, writing, messages) is the same text in every program.

usage: edge_block.py --check FILE...     fails when the blocks of the FILEs differ
       edge_block.py --sync FROM [FILE...]
                                          copies the block of FROM into the FILEs (by default
                                          every PROGRAM/PROGRAM.cpp beside FROM's folder)

The block runs from the line starting with BEGIN to the line starting with END, both
included.
"""
import glob
import os
import sys

BEGIN = "// ==== edge: begin"
END = "// ==== edge: end ===="


def split(path):
    """The text before the block, the block, and the text after it."""
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines(keepends=True)
    begins = [i for i, line in enumerate(lines) if line.startswith(BEGIN)]
    ends = [i for i, line in enumerate(lines) if line.startswith(END)]
    if len(begins) != 1 or len(ends) != 1 or ends[0] < begins[0]:
        raise SystemExit(f"{path}: expected one '{BEGIN}' line and one '{END}' line after it")
    b, e = begins[0], ends[0] + 1
    return "".join(lines[:b]), "".join(lines[b:e]), "".join(lines[e:])


def programs_beside(path):
    root = os.path.dirname(os.path.dirname(os.path.abspath(path)))
    return sorted(p for p in glob.glob(os.path.join(root, "*", "*.cpp"))
                  if os.path.basename(p) == os.path.basename(os.path.dirname(p)) + ".cpp")


def check(paths):
    blocks = {path: split(path)[1] for path in paths}
    first = paths[0]
    differing = [p for p in paths if blocks[p] != blocks[first]]
    for path in differing:
        a, b = blocks[first].splitlines(), blocks[path].splitlines()
        line = next((i for i in range(min(len(a), len(b))) if a[i] != b[i]), min(len(a), len(b)))
        print(f"FAIL {path}: its edge block differs from {first}'s at block line {line + 1}")
    print(f"edge block: {len(paths) - len(differing)} of {len(paths)} files agree with {first}")
    return 1 if differing else 0


def sync(source, paths):
    block = split(source)[1]
    for path in paths:
        if os.path.abspath(path) == os.path.abspath(source):
            continue
        before, old, after = split(path)
        if old != block:
            with open(path, "w", encoding="utf-8") as f:
                f.write(before + block + after)
            print(f"updated {path}")
    return 0


def main():
    if len(sys.argv) >= 3 and sys.argv[1] == "--check":
        return check(sys.argv[2:])
    if len(sys.argv) >= 3 and sys.argv[1] == "--sync":
        return sync(sys.argv[2], sys.argv[3:] or programs_beside(sys.argv[2]))
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main())
