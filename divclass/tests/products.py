#!/usr/bin/env python3
"""divclass on 64-bit numbers built from known prime factorisations.

usage: products.py DIVCLASS SEEDS COUNT

For each seed, COUNT numbers below 2^64 are made as products of prime powers (primes
drawn at random sizes, from a few bits to 63, plus fixed hard shapes: two primes near
2^32, squares and cubes of large primes, perfect numbers and their neighbours), and a
tenth as many near the abundance threshold: the square of a prime of 9 to 16 bits next to
a prime of the same size, times the power of 2 that brings the divisor sum nearest to
2n. Seed 1 adds strong pseudoprimes to the bases 2, 7 and 61 (which decide primality
below 2^32) and to 2 and 7 alone, times powers of 2 on both sides of the threshold, where
the class depends on their factors. The divisor sum of each follows from its
factorisation, so the expected class is known without factoring; the program's whole
output must be the expected one.
"""
import os
import random
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests"))
from harness import TIMEOUTS, command  # noqa: E402

LIMIT = 1 << 64
BASES = (2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37)


def is_prime(n):
    """Miller-Rabin with the first twelve primes as bases: exact below 3.3 * 10^24."""
    if n < 2:
        return False
    for p in BASES:
        if n % p == 0:
            return n == p
    d, s = n - 1, 0
    while d % 2 == 0:
        d, s = d // 2, s + 1
    for a in BASES:
        x = pow(a, d, n)
        if x in (1, n - 1):
            continue
        for _ in range(s - 1):
            x = x * x % n
            if x == n - 1:
                break
        else:
            return False
    return True


def prime_of_bits(rng, bits):
    while True:
        p = rng.getrandbits(bits) | (1 << (bits - 1)) | 1
        if bits == 1:
            return 2
        if is_prime(p):
            return p


# Primes whose primality is checked once more below, at the edges of the ranges.
EDGE_PRIMES = [2, 3, 1021, 1031, 65521, 65537, 2147483647, 4294967291, 4294967311,
               1000000007, 2305843009213693951, 18446744073709551557, 9223372036854775783]
for p in EDGE_PRIMES:
    assert is_prime(p), p


def shape(rng):
    """A factorisation {prime: exponent} whose product is below 2^64."""
    kind = rng.randrange(8)
    if kind == 0:  # two primes near 2^32: the hardest case for rho
        while True:
            p, q = prime_of_bits(rng, 32), prime_of_bits(rng, rng.choice((31, 32)))
            if p != q and p * q < LIMIT:
                return {p: 1, q: 1}
    if kind == 1:  # square or cube of a large prime, times a little
        e = rng.choice((2, 2, 3))
        p = prime_of_bits(rng, rng.randrange(11, 64 // e + 1))
        f = {p: e}
        extra = rng.choice(({}, {}, {2: 1}, {3: 1}, {2: 1, 3: 1}, {2: 2, 3: 1}))
        if p ** e * 12 < LIMIT:
            f.update(extra)
        return f
    if kind == 2:  # an even perfect number 2^(k-1) (2^k - 1), a near miss, or a multiple
        k = rng.choice((2, 3, 5, 7, 13, 17, 19, 31, 11, 23, 29, 32))
        f = {2: k - 1}
        composite = {11: (23, 89), 23: (47, 178481), 29: (233, 1103, 2089),
                     32: (3, 5, 17, 257, 65537)}
        for q in composite.get(k, ((1 << k) - 1,)):
            assert is_prime(q)
            f[q] = 1
        if k in (13, 17, 19) and rng.randrange(2):  # a perfect number times its odd prime
            f[(1 << k) - 1] = 2
        return f
    if kind == 3:  # an edge prime times small primes
        f, n = {}, 1
        p = rng.choice(EDGE_PRIMES)
        f[p], n = 1, p
        while True:
            q = rng.choice((2, 3, 5, 7))
            if n * q >= LIMIT or rng.randrange(4) == 0:
                return f
            f[q] = f.get(q, 0) + 1
            n *= q
    # random prime powers of random sizes until the next would pass 2^64
    f, n = {}, 1
    while True:
        bits = rng.choice((1, 2, 3, 4, 6, 8, 10, 11, 12, 16, 20, 24, 32, 40, 48, 56, 63))
        p = prime_of_bits(rng, bits)
        e = rng.choice((1, 1, 1, 2, 3))
        if n * p ** e >= LIMIT:
            if n > 1:
                return f
            continue
        f[p] = f.get(p, 0) + e
        n *= p ** e
        if rng.randrange(3) == 0:
            return f


def near_threshold(rng):
    """p^2 q 2^k, p and q primes of the same size, k bringing sigma(n) nearest to 2n."""
    bits = rng.randrange(9, 17)
    p = prime_of_bits(rng, bits)
    while True:
        q = prime_of_bits(rng, bits)
        if q != p:
            break
    odd = p * p * q
    sigma_odd = (1 + p + p * p) * (1 + q)
    best = None
    for k in range(1, 64):
        if odd << k >= LIMIT:
            break
        gap = abs(((1 << (k + 1)) - 1) * sigma_odd - (odd << (k + 1)))
        if best is None or gap < best[0]:
            best = (gap, k)
    return {2: best[1], p: 2, q: 1}


# Strong pseudoprimes with both factors above the trial division: to the bases 2, 7 and 61
# (the least such, just above 2^32), and to 2 and 7 alone (below 2^32).
PSEUDOPRIMES = [(48781, 97561), (4261, 8521), (4219, 67489)]
for p, q in PSEUDOPRIMES:
    assert is_prime(p) and is_prime(q)


def pseudoprime_multiples():
    """Each pseudoprime times 2^k for every k below 2^64: around the k where the class
    turns, it is ABUNDANT only through its two factors."""
    cases = []
    for p, q in PSEUDOPRIMES:
        k = 0
        while (p * q) << k < LIMIT:
            cases.append(classify({2: k, p: 1, q: 1} if k else {p: 1, q: 1}))
            k += 1
    return cases


def classify(f):
    n, sigma = 1, 1
    for p, e in f.items():
        n *= p ** e
        sigma *= (p ** (e + 1) - 1) // (p - 1)
    s = sigma - n
    return n, "DEFICIENT" if s < n else "PERFECT" if s == n else "ABUNDANT"


def main():
    binary, seeds, count = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    passed = failed = 0
    for seed in range(1, seeds + 1):
        rng = random.Random(seed)
        cases = [classify(shape(rng)) for _ in range(count)]
        near = random.Random(1000003 * seed)
        cases += [classify(near_threshold(near)) for _ in range(count // 10)]
        if seed == 1:  # the perfect numbers past the classic fixed list, and 2^64 - 1
            cases += [classify({2: 12, 8191: 1}), classify({2: 16, 131071: 1}),
                      classify({2: 18, 524287: 1}), classify({2: 30, 2147483647: 1}),
                      classify({3: 1, 5: 1, 17: 1, 257: 1, 641: 1, 65537: 1, 6700417: 1})]
            cases += pseudoprime_multiples()
        given = "".join(f"{n}\n" for n, _ in cases) + "0\n"
        expected = "PERFECTION OUTPUT\n" + "".join(f"{n:>5}  {c}\n" for n, c in cases) + \
            "END OF OUTPUT\n"
        run = subprocess.run(command(binary), input=given.encode(), capture_output=True, timeout=TIMEOUTS["differential"])
        if run.returncode == 0 and run.stdout == expected.encode() and not run.stderr:
            passed += 1
            continue
        failed += 1
        print(f"FAIL divclass products seed {seed}: exit {run.returncode}, "
              f"standard error {run.stderr[:200]!r}")
        for got, want in zip(run.stdout.decode(errors="replace").split("\n"),
                             expected.split("\n")):
            if got != want:
                print(f"    got {got!r}, expected {want!r}")
                break
    print(f"divclass products: {passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
