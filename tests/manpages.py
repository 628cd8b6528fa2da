#!/usr/bin/env python3
"""Every program has a manual page that renders cleanly and whose examples are true.

usage: manpages.py MAN_DIR BIN_DIR PROGRAM...

For each program, MAN_DIR/PROGRAM.1 must exist and render with `groff -man -ww -z`
without a single warning. In its EXAMPLES section, each .EX/.EE block holds commands
("$ " lines) each followed by the output it prints; every command is run by sh with
BIN_DIR first on PATH, and its standard output must be exactly the lines that follow it.
"""
import os
import subprocess
import sys


def unroff(line):
    for escape, plain in (("\\e", "\\"), ("\\-", "-"), ("\\(aq", "'"), ("\\(dq", '"'),
                          ("\\&", "")):
        line = line.replace(escape, plain)
    return line


def examples(page):
    """(command, expected output) pairs of the EXAMPLES section."""
    pairs, section, inside, command, output = [], "", False, None, []
    for line in page.splitlines():
        if line.startswith(".SH"):
            section = line[3:].strip().strip('"')
        elif section == "EXAMPLES" and line.startswith(".EX"):
            inside = True
        elif inside and line.startswith(".EE"):
            if command is not None:
                pairs.append((command, output))
            inside, command, output = False, None, []
        elif inside and line.startswith("$ "):
            if command is not None:
                pairs.append((command, output))
            command, output = unroff(line[2:]), []
        elif inside:
            output.append(unroff(line))
    return pairs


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
            run = subprocess.run(["sh", "-c", command], capture_output=True, text=True,
                                 env=env, timeout=30)
            got = run.stdout.splitlines()
            verdict(got == expected, f"{program}: `{command}` prints {got!r}, the page says "
                                     f"{expected!r}")
    print(f"manpages: {passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
