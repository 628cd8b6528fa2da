#!/usr/bin/env python3
"""The examples in the README are what the programs print.

usage: readme.py README BUILD_DIR

Each ``` block of the README that holds "$ " lines is a set of examples: each command
(run by sh in the project folder, with build/bin/ read as BUILD_DIR/bin/) must exit 0 and
print exactly the lines that follow it, up to the next command or the end of the block.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import examples, run_example  # noqa: E402


def blocks(text):
    """The lines of each ``` block."""
    found, inside = [], False
    for line in text.splitlines():
        if line.startswith("```"):
            inside = not inside
            if inside:
                found.append([])
        elif inside:
            found[-1].append(line)
    return found


def main():
    readme, build = sys.argv[1], os.path.abspath(sys.argv[2])
    top = os.path.dirname(os.path.abspath(readme))
    with open(readme, encoding="utf-8") as f:
        pairs = examples(blocks(f.read()))
    passed = failed = 0
    for command, expected in pairs:
        fault = run_example(command.replace("build/bin/", build + "/bin/"), expected, cwd=top)
        if fault:
            failed += 1
            print(f"FAIL {fault} (the README)")
        else:
            passed += 1
    print(f"readme: {passed} passed, {failed} failed")
    return 1 if failed or not passed else 0


if __name__ == "__main__":
    sys.exit(main())
