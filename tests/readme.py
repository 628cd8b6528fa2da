#!/usr/bin/env python3
"""The examples in the README are what the programs print.

usage: readme.py README BUILD_DIR

Each ``` block of the README that holds "$ " lines is a set of examples: each command
(run by sh in the project folder, with build/bin/ read as BUILD_DIR/bin/) must print
exactly the lines that follow it, up to the next command or the end of the block.
"""
import os
import subprocess
import sys


def examples(text):
    pairs, inside, command, output = [], False, None, []
    for line in text.splitlines():
        if line.startswith("```"):
            if inside and command is not None:
                pairs.append((command, output))
            inside, command, output = not inside, None, []
        elif inside and line.startswith("$ "):
            if command is not None:
                pairs.append((command, output))
            command, output = line[2:], []
        elif inside and command is not None:
            output.append(line)
    return pairs


def main():
    readme, build = sys.argv[1], os.path.abspath(sys.argv[2])
    top = os.path.dirname(os.path.abspath(readme))
    with open(readme, encoding="utf-8") as f:
        pairs = examples(f.read())
    passed = failed = 0
    for command, expected in pairs:
        run = subprocess.run(["sh", "-c", command.replace("build/bin/", build + "/bin/")],
                             capture_output=True, text=True, cwd=top, timeout=60)
        if run.stdout.splitlines() == expected and run.returncode == 0:
            passed += 1
        else:
            failed += 1
            print(f"FAIL `{command}` (status {run.returncode}) prints "
                  f"{run.stdout.splitlines()!r}, the README says {expected!r}")
    print(f"readme: {passed} passed, {failed} failed")
    return 1 if failed or not passed else 0


if __name__ == "__main__":
    sys.exit(main())
