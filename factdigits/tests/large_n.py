#!/usr/bin/env python3
"""factdigits on large n agrees with facts about n! found without its arithmetic.

usage: large_n.py [--gmp FACTDIGITS_GMP] FACTDIGITS N...

N may name the program's largest n, as {max_n} or {max_n-1}.

All N are given in one run, twice over (the second time from what the program has kept),
then a 0. For each n: the census equals the digit counts of n! multiplied out by Python's
decimal module (a product tree at full precision), or, with --gmp, by GMP (the program
factdigits/tests/gmp.c, much the faster for large n); the counts add up to the number of
digits of n!, floor(log10 n!) + 1, from a sum of logarithms and from Kamenetsky's formula;
the zeros are at least the trailing zeros, sum of n // 5^k (Legendre); and the digit sum
is a multiple of 9 (n >= 6: 9 divides n!).
"""
import argparse
import decimal
import math
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests"))
from harness import TIMEOUTS, command, expand  # noqa: E402

LINE = re.compile(r"   \(0\)  +(\d+)    \(1\)  +(\d+)    \(2\)  +(\d+)    \(3\)  +(\d+)    \(4\)  +(\d+)\n"
                  r"   \(5\)  +(\d+)    \(6\)  +(\d+)    \(7\)  +(\d+)    \(8\)  +(\d+)    \(9\)  +(\d+)\n")


def exact_census(n):
    decimal.setcontext(decimal.Context(prec=decimal.MAX_PREC, Emax=decimal.MAX_EMAX))

    def product(lo, hi):
        if hi - lo < 8:
            p = decimal.Decimal(1)
            for k in range(lo, hi + 1):
                p *= k
            return p
        mid = (lo + hi) // 2
        return product(lo, mid) * product(mid + 1, hi)

    text = str(product(1, n))
    return [text.count(str(d)) for d in range(10)]


def digit_count(n):
    """floor(log10 n!) + 1, refusing to guess when the logarithm is close to an integer."""
    log_sum = math.fsum(math.log10(k) for k in range(2, n + 1))
    kamenetsky = n * math.log10(n / math.e) + math.log10(2 * math.pi * n) / 2 \
        + math.log10(1 + 1 / (12 * n))
    assert abs(log_sum - kamenetsky) < 1e-6, (n, log_sum, kamenetsky)
    fraction = log_sum - math.floor(log_sum)
    assert 1e-6 < fraction < 1 - 1e-6, f"log10 {n}! = {log_sum} is too close to an integer"
    return math.floor(log_sum) + 1


def legendre_zeros(n):
    zeros, power = 0, 5
    while power <= n:
        zeros += n // power
        power *= 5
    return zeros


def gmp_censuses(gmp, numbers):
    run = subprocess.run(command(gmp), input=(" ".join(map(str, numbers)) + " 0\n").encode(),
                         capture_output=True, check=True, timeout=300)
    found = [[int(x) for x in m.groups()] for m in LINE.finditer(run.stdout.decode())]
    assert len(found) == len(numbers), "GMP reference: census count"
    return dict(zip(numbers, found))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--gmp")
    parser.add_argument("binary")
    parser.add_argument("numbers", nargs="+")
    opts = parser.parse_args()
    binary, numbers = opts.binary, [int(expand(a, "factdigits")) for a in opts.numbers]
    exact = gmp_censuses(opts.gmp, numbers) if opts.gmp else {n: exact_census(n) for n in numbers}
    given = " ".join(str(n) for n in numbers * 2) + "\n0\n"
    run = subprocess.run(command(binary), input=given.encode(), capture_output=True, timeout=TIMEOUTS["long"])
    text = run.stdout.decode()
    failed = 0

    def check(ok, what):
        nonlocal failed
        if not ok:
            failed += 1
            print("FAIL " + what)

    check(run.returncode == 0 and not run.stderr, f"exit {run.returncode}, {run.stderr!r}")
    blocks = text.split("! --\n")
    check(len(blocks) == 2 * len(numbers) + 1, f"{len(blocks) - 1} headers")
    for i, n in enumerate(numbers * 2):
        if i + 1 >= len(blocks):
            break
        header = blocks[i].rsplit("\n", 1)[-1] if i else blocks[0]
        check(header == str(n), f"header {header!r} for {n}")
        match = LINE.match(blocks[i + 1])
        check(match is not None, f"{n}: census lines {blocks[i + 1][:140]!r}")
        if match is None:
            continue
        census = [int(x) for x in match.groups()]
        if i < len(numbers):
            check(census == exact[n], f"{n}: census {census}, the reference gives {exact[n]}")
            check(sum(census) == digit_count(n), f"{n}: {sum(census)} digits, expected {digit_count(n)}")
            check(census[0] >= legendre_zeros(n), f"{n}: {census[0]} zeros, {legendre_zeros(n)} trailing")
            check(sum(d * c for d, c in enumerate(census)) % 9 == 0, f"{n}: digit sum not a multiple of 9")
        else:
            first = blocks[i - len(numbers) + 1]
            check(blocks[i + 1][:match.end()] == first[:match.end()], f"{n}: repeat differs")
    print(f"factdigits large n: {len(numbers)} values, {failed} failures")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
