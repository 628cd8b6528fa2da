#!/usr/bin/env python3
"""Every n from 1 to N at once: romancount on the input 1 2 ... N 0 must write exactly what
the plain loop writes on its one walk from 1 to N (`romancount-ref all N`).

usage: every.py ROMANCOUNT_BINARY ROMANCOUNT_REF N
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests"))
from harness import TIMEOUTS, command  # noqa: E402


def main():
    ours_bin, ref_bin, last = sys.argv[1], sys.argv[2], int(sys.argv[3])
    given = ("\n".join(str(n) for n in range(1, last + 1)) + "\n0\n").encode()
    ours = subprocess.run(command(ours_bin), input=given, capture_output=True,
                          timeout=TIMEOUTS["differential"])
    ref = subprocess.run(command(ref_bin, "all", str(last)), capture_output=True, check=True,
                         timeout=TIMEOUTS["differential"])
    if (ours.returncode, ours.stderr) != (0, b""):
        print(f"FAIL exit status {ours.returncode}, standard error {ours.stderr[:300]!r}")
        return 1
    got, expected = ours.stdout.split(b"\n"), ref.stdout.split(b"\n")
    for number, (a, b) in enumerate(zip(got, expected), 1):
        if a != b:
            print(f"FAIL n = {number}: got {a!r}, the plain loop {b!r}")
            return 1
    if len(got) != len(expected):
        print(f"FAIL {len(got)} lines, the plain loop {len(expected)}")
        return 1
    print(f"romancount: every n from 1 to {last} agrees with the plain loop")
    return 0


if __name__ == "__main__":
    sys.exit(main())
