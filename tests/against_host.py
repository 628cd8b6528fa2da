#!/usr/bin/env python3
"""A cross build answers as the host's build does, byte for byte: standard output,
standard error and exit status, on each program's largest cases and on seeded random
cases over its whole range.

usage: against_host.py HOST_BIN_DIR BIN_DIR

The programs of BIN_DIR run through the emulator (BATCHCALC_EMULATOR, see
tests/harness.py), those of HOST_BIN_DIR, built for this machine, directly. The host's
answers to these cases are themselves checked by its own suite (against GMP for the
longest counts); here they are the reference for the other architecture.
"""
import os
import random
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import TIMEOUTS, command, limit  # noqa: E402

SEED = 28


def numbers(draw, count):
    return "\n".join(str(draw()) for _ in range(count))


def cases():
    """(program, input) pairs; each input is one run."""
    rng = random.Random(SEED)
    i32 = lambda: rng.randint(-2**31, 2**31 - 1)  # noqa: E731
    max_n = limit("factdigits", "max_n")
    chain = limit("matchain", "max_chain")
    dims = [rng.randint(1, 2**31 - 1) for _ in range(chain + 1)]
    runs = [
        ("factdigits", f"{max_n}\n{max_n - 1}\n{rng.randint(3001, max_n)}\n0\n"),
        # the longest counts written, the largest n, and pairs whose length lies near a
        # whole number of digits: their refusal's words
        ("binomial", "3321940 1660042\n3321940 1661898\n0 0\n"),
        ("binomial", "2147483647 226721\n0 0\n"),
        ("binomial", "2010380773 228368\n0 0\n"),
        ("binomial", "2004883417 228437\n0 0\n"),
        ("binomial", "2147483647 1073741823\n0 0\n"),
        ("matchain", f"{chain}\n" + " ".join(f"{dims[k]} {dims[k + 1]}" for k in range(chain))
         + "\n0\n"),
        ("divclass", numbers(lambda: rng.choice([rng.randint(1, 2**64 - 1),
                                                 rng.randint(2**62, 2**64 - 1), i32()]), 300)
         + f"\n{2**64 - 1}\n-2147483648\n0\n"),
        ("romancount", numbers(i32, 300) + "\n2147483647\n-2147483648\n0\n"),
        ("coinways", numbers(i32, 300) + "\n2147483647\n-2147483648\n"),
        ("polyprint", "\n".join(" ".join(str(i32()) for _ in range(9)) for _ in range(300))
         + "\n" + " ".join(["-2147483648"] * 9) + "\n"),
        # multipliers of either sign over the whole range, and the largest moduli
        ("lcgcycle", "\n".join(f"{rng.randint(0, 2**31 - 1)} {i32()} {i32() or 1} {i32()}"
                               for _ in range(100))
         + "\n2147483647 2147483647 -2147483648 2147483647\n0 0 0 0\n"),
    ]
    return runs


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    host, target = sys.argv[1], sys.argv[2]
    passed = failed = 0
    for program, given in cases():
        answers = []
        for run in ([os.path.join(host, program)], command(os.path.join(target, program))):
            r = subprocess.run(run, input=given.encode(), capture_output=True,
                               timeout=TIMEOUTS["long"])
            answers.append((r.returncode, r.stdout, r.stderr))
        if answers[0] == answers[1]:
            passed += 1
            continue
        failed += 1
        (status, out, err), (their_status, theirs, their_err) = answers
        print(f"FAIL {program} on {given[:60]!r}...:")
        if status != their_status:
            print(f"  exit status {status} on the host, {their_status} here")
        if out != theirs:
            at = next((k for k in range(min(len(out), len(theirs))) if out[k] != theirs[k]),
                      min(len(out), len(theirs)))
            print(f"  standard output differs from byte {at}: host {out[at:at + 80]!r},"
                  f" here {theirs[at:at + 80]!r}")
        if err != their_err:
            print(f"  standard error on the host {err[:200]!r}, here {their_err[:200]!r}")
    print(f"against-host: {passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
