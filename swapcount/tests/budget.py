#!/usr/bin/env python3
"""The list budget at its edge: a list of exactly max_list values (the constant of
swapcount.cpp) is counted, one of max_list + 1 values is refused as its count is read,
with a message naming the line and the range of counts. And the list
2 0 N-1 1 3 4 ... N-2, one value carried across all the others past a small tangle, with
(N - 3) N / 2 swap maps, is answered for N up to max_list, all in one run.

usage: budget.py SWAPCOUNT
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests"))
from harness import TIMEOUTS, command, limit  # noqa: E402


def listing(count):
    """A sorted list of COUNT values, as the program reads it."""
    return f"{count}\n" + "".join(f"{v}\n" for v in range(1, count + 1))


def carried(n):
    """2 0 N-1 1 3 4 ... N-2, as the program reads it."""
    return f"{n}\n2 0 {n - 1} 1\n" + "".join(f"{v}\n" for v in range(3, n - 1))


def main():
    binary = sys.argv[1]
    longest = limit("swapcount", "max_list")
    sizes = list(range(4, 41)) + [100, 1000, 524289, longest]
    answers = "".join(f"There are {(n - 3) * n // 2} swap maps for input data set {k}.\n"
                      for k, n in enumerate(sizes, 1))
    runs = [
        (longest, "".join(carried(n) for n in sizes) + "0\n", 0, answers, ""),
        (longest, listing(longest) + "0\n", 0, "There are 0 swap maps for input data set 1.\n", ""),
        (longest + 1, "2 2 1\n" + listing(longest + 1), 1,
         "There are 1 swap maps for input data set 1.\n",
         f"swapcount: line 2: case 2: '{longest + 1}' is out of range (-2147483648 to {longest})\n"),
    ]
    failed = 0
    for count, given, status, output, message in runs:
        run = subprocess.run(command(binary), input=given.encode(), capture_output=True,
                             timeout=TIMEOUTS["case"])
        if (run.returncode, run.stdout.decode(), run.stderr.decode()) != (status, output, message):
            failed += 1
            print(f"FAIL a list of {count} values: status {run.returncode}, output"
                  f" {run.stdout[:200]!r}, standard error {run.stderr[:200]!r}")
    print(f"swapcount: {len(runs) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
