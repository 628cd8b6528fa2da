#!/usr/bin/env python3
"""Replays saved inputs (a fuzzing corpus, regressions) through a program.

usage: replay.py [--quiet] PROGRAM_BINARY DIR...
       replay.py --verdicts PROGRAM_BINARY FILE...

Every file in each DIR (missing folders and AFL's README.txt are skipped) goes to the
program's standard input. Each run must keep the rule of tests/harness.py: end within
10 s of processor time with exit status 0 and nothing on standard error (an answer), or
with exit status 1 and one line on standard error that starts with "PROGRAM: " (a
refusal, such as a work budget spent: the program's answer as much as a count is). A
crash, a sanitizer report or a hang breaks the rule. The limit counts processor time, so
that it holds however many runs share the machine (see harness.run_limited).

--verdicts prints one line per FILE, "answer", "refusal" or "fault: WHAT", a tab and the
FILE (tests/fuzz/run sorts AFL's hangs with it: one that ends in a refusal is slow, not
hung).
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


def verdicts(binary, paths):
    for path in paths:
        with open(path, "rb") as f:
            run, fault = run_checked(binary, f.read())
        kind = f"fault: {fault}" if fault else "answer" if run.returncode == 0 else "refusal"
        print(f"{kind}\t{path}")
    return 0


def main():
    args = sys.argv[1:]
    if args[:1] == ["--verdicts"] and len(args) >= 2:
        return verdicts(args[1], args[2:])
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
