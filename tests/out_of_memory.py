#!/usr/bin/env python3
"""Out of memory is a refusal like any other: under an address-space limit (prlimit --as)
each program that allocates for a case runs a small case, then its heaviest one. The small
case's answer must be written whole, then one line names where the heavy case stands and
says "out of memory", exit status 1; nothing of the heavy case's answer is written. Each
input is given on standard input and as a FILE.

usage: out_of_memory.py BIN_DIR

Exits with 77 (CTest's skip status) when prlimit is missing; a sanitizer build, whose
runtime reserves terabytes of address space, is not given to this test.
"""
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import TIMEOUTS, address_space_limiter, limit  # noqa: E402

SKIP = 77
MIB = 1 << 20


def chain(n, rows_columns):
    return f"{n}\n" + " ".join(rows_columns for _ in range(n)) + "\n"


def equal_values(n):
    return f"{n}\n" + "7 " * n + "\n"


# program, small case, heavy case, what ends the input, address-space limit, and the
# message after "PROGRAM: [FILE: ]" (the heavy case's last number stands on that line).
LONGEST_CHAIN = limit("matchain", "max_chain")
CASES = [
    # 1000000! peaks at about 14 MB resident and needs 15 to 16 MiB of address space
    ("factdigits", "5\n", "1000000\n", "0\n", 10 * MIB, "line 2: out of memory"),
    # a count of 1000000 digits peaks at about 5.5 MB resident and needs 8 to 8.5 MiB of
    # address space
    ("binomial", "5 3\n", "3320000 1660000\n", "0 0\n", 7 * MIB, "line 2: out of memory"),
    # triangular tables of 4-byte costs and 2-byte splits: about 12 MB for the longest chain
    ("matchain", "3 2 3 3 4 4 5\n", chain(LONGEST_CHAIN, "1 1"), "0\n", 10 * MIB,
     "line 3: case 2: out of memory"),
    # a list of 2 million values is kept whole (8 MB) and copied to be sorted
    ("swapcount", "3 3 2 1\n", equal_values(2000000), "0\n", 16 * MIB,
     "line 3: case 2: out of memory"),
]


def main():
    bin_dir = sys.argv[1]
    prlimit = address_space_limiter()
    if prlimit is None:
        return SKIP
    work = tempfile.mkdtemp(prefix="out-of-memory-")
    failures = 0
    try:
        for program, small, heavy, end, size, message in CASES:
            binary = os.path.join(bin_dir, program)
            first = subprocess.run([binary], input=(small + end).encode(), capture_output=True,
                                   timeout=TIMEOUTS["case"]).stdout
            given = (small + heavy + end).encode()
            path = os.path.join(work, program + ".in")
            with open(path, "wb") as f:
                f.write(given)
            for label, args, stdin, shown in (("standard input", [], given, ""),
                                              ("a FILE", [path], b"", path + ": ")):
                run = subprocess.run([prlimit, f"--as={size}", binary] + args, input=stdin,
                                     capture_output=True, timeout=TIMEOUTS["long"])
                want = f"{program}: {shown}{message}\n".encode()
                if (run.returncode, run.stdout, run.stderr) != (1, first, want):
                    failures += 1
                    print(f"FAIL {program} from {label} within {size // MIB} MiB: exit"
                          f" {run.returncode}, output {run.stdout[:120]!r} (expected"
                          f" {first[:120]!r}), standard error {run.stderr[:200]!r} (expected"
                          f" {want!r})")
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print(f"out of memory: {2 * len(CASES) - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
