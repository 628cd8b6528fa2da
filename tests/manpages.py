#!/usr/bin/env python3
"""Every program has a manual page that renders cleanly and whose examples are true.

usage: manpages.py MAN_DIR BIN_DIR PROGRAM...

For each program, MAN_DIR/PROGRAM.1 must exist and render with `groff -man -ww -z`
without a single warning. In its EXAMPLES section, each .EX/.EE block holds commands
("$ " lines) each followed by the output it prints; every command is run by sh with
BIN_DIR first on PATH, and it must exit 0 with exactly the lines that follow it.
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import examples as pairs_of, run_example  # noqa: E402


def unroff(line):
    for escape, plain in (("\\e", "\\"), ("\\-", "-"), ("\\(aq", "'"), ("\\(dq", '"'),
                          ("\\&", "")):
        line = line.replace(escape, plain)
    return line


def examples(page):
    """(command, expected output) pairs of the .EX/.EE blocks of the EXAMPLES section."""
    blocks, section, inside = [], "", False
    for line in page.splitlines():
        if line.startswith(".SH"):
            section = line[3:].strip().strip('"')
        elif section == "EXAMPLES" and line.startswith(".EX"):
            inside = True
            blocks.append([])
        elif inside and line.startswith(".EE"):
            inside = False
        elif inside:
            blocks[-1].append(unroff(line))
    return pairs_of(blocks)


def main():
    man_dir, bin_dir, programs = sys.argv[1], sys.argv[2], sys.argv[3:]
    env = dict(os.environ, PATH=os.path.abspath(bin_dir) + os.pathsep + os.environ["PATH"])
    passed = failed = 0

    def verdict(ok, what):
        nonlocal passed, failed
        if ok:
            passed += 1
        else:
            failed += 1
            print("FAIL " + what)

    for program in programs:
        path = os.path.join(man_dir, program + ".1")
        if not os.path.exists(path):
            verdict(False, f"{program}: no manual page {path}")
            continue
        render = subprocess.run(["groff", "-man", "-ww", "-z", path], capture_output=True,
                                text=True)
        verdict(render.returncode == 0 and not render.stderr,
                f"{program}: groff warns: {render.stderr.strip()}")
        with open(path, encoding="utf-8") as f:
            pairs = examples(f.read())
        verdict(bool(pairs), f"{program}: the page has no example")
        for command, expected in pairs:
            fault = run_example(command, expected, env=env)
            verdict(not fault, f"{program}: {fault} (the page)")
    print(f"manpages: {passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
