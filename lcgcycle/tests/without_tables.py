#!/usr/bin/env python3
"""lcgcycle's tables of orders are only a saving: without memory for them every answer
is the same, computed one order at a time. Finds the least address-space limit (prlimit
--as, to 64 KiB) under which lcgcycle answers one small case, runs moduli of primes around
10^4 again and again under it (where no table can be made), and compares the answers with
those of a run without the limit.

usage: without_tables.py LCGCYCLE LCGCYCLE_GEN

Exits with 77 (CTest's skip status) when prlimit is missing or no limit up to 64 MiB lets
the small case run.
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests"))
from harness import address_space_limiter, command  # noqa: E402

SKIP = 77
KIB = 1 << 10


def runs_under(prlimit, program, limit, given):
    run = subprocess.run([prlimit, f"--as={limit}", program], input=given,
                         capture_output=True, timeout=60)
    return run


def main():
    program, gen = sys.argv[1], sys.argv[2]
    prlimit = address_space_limiter()
    if prlimit is None:
        return SKIP
    small = b"1 1 5 0\n0 0 0 0\n"
    low, high = 256 * KIB, 64 * 1024 * KIB  # low fails, high must run
    if runs_under(prlimit, program, high, small).returncode != 0:
        print("skipped: the small case does not run within 64 MiB of address space")
        return SKIP
    while high - low > 64 * KIB:
        middle = (low + high) // 2 // KIB * KIB
        if runs_under(prlimit, program, middle, small).returncode == 0:
            high = middle
        else:
            low = middle
    cases = subprocess.run(command(gen, "1", "primes", "6000"), capture_output=True,
                           check=True).stdout
    free = subprocess.run(command(program), input=cases, capture_output=True, timeout=60)
    bound = runs_under(prlimit, program, high, cases)
    if bound.returncode != 0 or bound.stderr or bound.stdout != free.stdout:
        print(f"under --as={high}: exit status {bound.returncode}, "
              f"standard error {bound.stderr[:200]!r}, output "
              f"{'the same' if bound.stdout == free.stdout else 'different'}")
        return 1
    print(f"the same {free.stdout.count(b'Case')} answers under --as={high}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
