#!/usr/bin/env python3
"""Feeds generated input to a program and to its plain reference; both must agree.

usage: differential.py [--seeds N] PROGRAM REFERENCE GENERATOR [GENERATOR ARGS...]

For each seed 1..N the generator is run as `GENERATOR SEED ARGS...`; its output goes to
the program and to the reference, whose standard output and exit status must be
identical. The first disagreement is reported with the seed, the first differing line,
and the input saved beside the generator for replay.
"""
import argparse
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import TIMEOUTS, command  # noqa: E402

TIMEOUT = TIMEOUTS["differential"]


def first_difference(ours, theirs):
    a, b = ours.split(b"\n"), theirs.split(b"\n")
    for number, (x, y) in enumerate(zip(a, b), 1):
        if x != y:
            return f"line {number}: got {x[:200]!r}, reference {y[:200]!r}"
    return f"line counts differ: got {len(a)}, reference {len(b)}"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--seeds", type=int, default=20)
    parser.add_argument("program")
    parser.add_argument("reference")
    parser.add_argument("generator")
    parser.add_argument("args", nargs=argparse.REMAINDER)
    opts = parser.parse_args()
    name = os.path.basename(opts.program)
    passed = failed = 0
    for seed in range(1, opts.seeds + 1):
        given = subprocess.run(command(opts.generator, str(seed), *opts.args), check=True,
                               capture_output=True, timeout=TIMEOUT).stdout
        ours = subprocess.run(command(opts.program), input=given, capture_output=True, timeout=TIMEOUT)
        theirs = subprocess.run(command(opts.reference), input=given, capture_output=True,
                                timeout=TIMEOUT)
        if (ours.stdout, ours.returncode) == (theirs.stdout, theirs.returncode):
            passed += 1
            continue
        failed += 1
        saved = f"{opts.generator}.seed{seed}.in"
        with open(saved, "wb") as f:
            f.write(given)
        print(f"FAIL {name} seed {seed} (input saved as {saved})")
        print(f"    exit status {ours.returncode}, reference {theirs.returncode}")
        if ours.stdout != theirs.stdout:
            print("    " + first_difference(ours.stdout, theirs.stdout))
        if ours.stderr:
            print(f"    standard error: {ours.stderr[:300]!r}")
    print(f"{name}: {passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
