#!/usr/bin/env python3
"""The largest n, worked out another way: the numerals of 0 to 999 are built as strings by
the greedy subtractive rule (cm, d, cd, c, xc, l, xl, x, ix, v, iv, i) and their letters
counted; a number's thousands are written with m only, so the counts for 1 to n are
(n // 1000) times those of a whole block 0 to 999 plus those of 0 to n % 1000.
Checks 2147483647 and other values far past the reach of 32-bit counters, and thousands
of values over the whole positive range.

usage: largest.py ROMANCOUNT_BINARY
"""
import os
import random
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests"))
from harness import TIMEOUTS, command  # noqa: E402

RULE = [(900, "cm"), (500, "d"), (400, "cd"), (100, "c"), (90, "xc"), (50, "l"),
        (40, "xl"), (10, "x"), (9, "ix"), (5, "v"), (4, "iv"), (1, "i")]
LETTERS = "ivxlc"


def numeral(j):
    out = ""
    for value, letters in RULE:
        while j >= value:
            out += letters
            j -= value
    return out


def main():
    prefix, total = [], [0] * 5
    for j in range(1000):
        word = numeral(j)
        total = [t + word.count(letter) for t, letter in zip(total, LETTERS)]
        prefix.append(total)
    block = prefix[999]

    def counts(n):
        q, r = divmod(n, 1000)
        return [q * b + p for b, p in zip(block, prefix[r])]

    rng = random.Random(5)
    values = [2147483647, 2147483646, 2147483000, 2147482999, 2147483499, 2147483500,
              1431655774, 1431655775, 1431655765, 1431655800, 1000000000, 999999999, 1999999999]
    values += [rng.randint(1431655765, 2147483647) for _ in range(40)]
    # The whole positive range, and the lines from 10^8 on (written without a branch on
    # the lengths of their numbers) in particular: 3000 of each, uniform.
    values += [rng.randint(1, 2147483647) for _ in range(3000)]
    values += [rng.randint(100000000, 2147483647) for _ in range(3000)]
    given = (" ".join(str(v) for v in values) + " 0\n").encode()
    expected = "".join("{}: {} i, {} v, {} x, {} l, {} c\n".format(v, *counts(v))
                       for v in values).encode()
    run = subprocess.run(command(sys.argv[1]), input=given, capture_output=True, timeout=TIMEOUTS["case"])
    if (run.returncode, run.stdout, run.stderr) != (0, expected, b""):
        print(f"FAIL exit status {run.returncode}, standard error {run.stderr[:300]!r}")
        for a, b in zip(run.stdout.split(b"\n"), expected.split(b"\n")):
            if a != b:
                print(f"    got {a!r}, expected {b!r}")
                break
        return 1
    print(f"romancount: {len(values)} large values agree, "
          f"2147483647 gives {counts(2147483647)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
