#!/usr/bin/env python3
"""Replays saved inputs (a fuzzing corpus, regressions) through a program.

usage: replay.py [--quiet] PROGRAM_BINARY DIR...

Every file in each DIR (missing folders and AFL's README.txt are skipped) goes to the
program's standard input. Each run must keep the rule of tests/harness.py: end within
10 s with exit status 0 and nothing on standard error, or with exit status 1 and one line
on standard error that starts with "PROGRAM: ". A crash, a sanitizer report or a hang
breaks the rule.
"""
import os
import sys
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from harness import run_checked  # noqa: E402


def verdict(binary, path):
    with open(path, "rb") as f:
        given = f.read()
    return run_checked(binary, given)[1]


def main():
    args = sys.argv[1:]
    quiet = bool(args) and args[0] == "--quiet"
    if quiet:
        args = args[1:]
    if len(args) < 2:
        raise SystemExit(__doc__)
    binary, dirs = args[0], args[1:]
    paths = [os.path.join(d, name) for d in dirs if os.path.isdir(d)
             for name in sorted(os.listdir(d))
             if name != "README.txt" and os.path.isfile(os.path.join(d, name))]
    with ThreadPoolExecutor(os.cpu_count() or 4) as pool:
        results = list(pool.map(lambda p: verdict(binary, p), paths))
    failed = 0
    for path, fault in zip(paths, results):
        if fault:
            failed += 1
            if not quiet or failed <= 5:
                print(f"FAIL {path}: {fault}")
    print(f"{os.path.basename(binary)}: {len(paths) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
