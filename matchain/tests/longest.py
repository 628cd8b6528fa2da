#!/usr/bin/env python3
"""The longest chain (max_chain matrices, from the source) twice: all 1 by 1 (ties everywhere, so the smallest split
wins at every level and the order nests to the right), then 1 by 2 followed by 2 by 2
matrices (the left-deep order is the only one whose every product costs 1 x 2 x 2, any other
has a product of 2 x 2 x 2, so it nests to the left). Checks the whole lines, nested
max_chain - 1 deep on either side, with the stack limit as given, within 256 KiB (every input
within the limits runs in a 256 KiB stack) and within 64 KiB, which no printer whose stack
grows with the nesting passes.

usage: longest.py MATCHAIN_BINARY
"""
import resource
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests"))
from harness import TIMEOUTS, command, limit  # noqa: E402

N = limit("matchain", "max_chain")


def right_nested(i, n):
    return f"A{n}" if i == n else "".join(f"(A{k} x " for k in range(i, n)) + f"A{n}" + ")" * (n - i)


def left_nested(n):
    return "(" * (n - 1) + "A1" + "".join(f" x A{k})" for k in range(2, n + 1))


def main():
    ones = " ".join(["1 1"] * N)
    twos = "1 2 " + " ".join(["2 2"] * (N - 1))
    given = f"{N}\n{ones}\n{N}\n{twos}\n0\n".encode()
    expected = f"Case 1: {right_nested(1, N)}\nCase 2: {left_nested(N)}\n".encode()
    failed = 0
    for kib in (None, 256, 64):
        def stack(kib=kib):
            if kib is not None:
                resource.setrlimit(resource.RLIMIT_STACK, (kib << 10, kib << 10))
        run = subprocess.run(command(sys.argv[1]), input=given, capture_output=True,
                             timeout=TIMEOUTS["long"], preexec_fn=stack)
        if (run.returncode, run.stdout, run.stderr) != (0, expected, b""):
            failed += 1
            print(f"FAIL longest chains, stack {f'{kib} KiB' if kib else 'as given'}: exit"
                  f" {run.returncode}, standard error {run.stderr[:200]!r}, output"
                  f" {'as expected' if run.stdout == expected else 'differs'}")
    print(f"matchain longest chains: {3 - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
