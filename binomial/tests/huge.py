#!/usr/bin/env python3
"""Checks binomial's longest counts against facts computed here another way.

usage: huge.py BINOMIAL_BINARY

For each pair, the count written must have the number of digits and the leading digits
that log10 C(n, k) (an exactly rounded sum of logarithms) gives, and the residues modulo
small primes (Lucas' theorem) and modulo primes above n (the product formula with a
modular inverse) that C(n, k) has. C(n, k) and C(n, n - k) must be written alike.
"""
import math
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests"))
from harness import TIMEOUTS, command  # noqa: E402

PAIRS = [(200000, 100000), (400000, 105002), (400000, 294998), (400000, 105003), (2147483647, 18158),
         (2147483647, 2147483647 - 18158), (332000, 166000), (1000000, 12000),
         (2147483647, 300), (5000, 2500), (150, 75)]
SMALL_PRIMES = [2, 3, 5, 7, 11, 13, 97, 101, 997, 65521]


def is_prime(p):
    return p > 1 and all(p % d for d in range(2, math.isqrt(p) + 1))


def primes_above(n, count):
    found, p = [], n + 1
    while len(found) < count:
        if is_prime(p):
            found.append(p)
        p += 1
    return found


def residue(digits, p):
    r = 0
    for i in range(0, len(digits), 9):
        chunk = digits[i:i + 9]
        r = (r * 10 ** len(chunk) + int(chunk)) % p
    return r


def small_binomial_mod(a, b, p):
    """C(a, b) mod p for 0 <= a, b < p, p prime."""
    if b > a:
        return 0
    num = den = 1
    for i in range(1, b + 1):
        num = num * (a - b + i) % p
        den = den * i % p
    return num * pow(den, p - 2, p) % p


def lucas(n, k, p):
    r = 1
    while n or k:
        r = r * small_binomial_mod(n % p, k % p, p) % p
        n, k = n // p, k // p
    return r


def product_mod(n, k, p):
    """C(n, k) mod a prime p > n."""
    num = den = 1
    for i in range(1, k + 1):
        num = num * (n - k + i) % p
        den = den * i % p
    return num * pow(den, p - 2, p) % p


def check(n, m, digits):
    k = min(m, n - m)
    faults = []
    log10 = math.fsum(math.log10(n - k + i) - math.log10(i) for i in range(1, k + 1))
    if len(digits) != math.floor(log10) + 1:
        faults.append(f"{len(digits)} digits, log10 gives {log10}")
    lead = float(digits[:15]) / 10 ** (min(len(digits), 15) - 1)
    if abs(lead / 10 ** (log10 - math.floor(log10)) - 1) > 1e-8:
        faults.append(f"leading digits {digits[:15]}, log10 gives {10 ** (log10 % 1)}")
    for p in SMALL_PRIMES:
        if residue(digits, p) != lucas(n, k, p):
            faults.append(f"wrong residue modulo {p}")
    for p in primes_above(max(n, 2 ** 32), 2):
        if residue(digits, p) != product_mod(n, k, p):
            faults.append(f"wrong residue modulo {p}")
    return faults


def main():
    binary = sys.argv[1]
    given = "".join(f"{n} {m}\n" for n, m in PAIRS) + "0 0\n"
    run = subprocess.run(command(binary), input=given.encode(), capture_output=True, timeout=TIMEOUTS["case"])
    lines = run.stdout.decode().splitlines()
    failed = 0
    if run.returncode != 0 or run.stderr or len(lines) != len(PAIRS):
        print(f"FAIL exit {run.returncode}, {len(lines)} lines, standard error {run.stderr!r}")
        return 1
    written = {}
    for (n, m), line in zip(PAIRS, lines):
        match = re.fullmatch(rf"{n} things taken {m} at a time is ([1-9][0-9]*) exactly\.", line)
        faults = ["not the sentence: " + line[:100]] if not match else check(n, m, match[1])
        key = (n, min(m, n - m))
        if match and written.setdefault(key, match[1]) != match[1]:
            faults.append("C(n, k) and C(n, n - k) differ")
        for fault in faults:
            print(f"FAIL {n} {m}: {fault}")
        failed += bool(faults)
    print(f"binomial: {len(PAIRS) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
