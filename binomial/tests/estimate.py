#!/usr/bin/env python3
"""Checks binomial's estimate of log10 C(n, k), the length that decides whether a count is
refused before it is made, against a plain one: for n up to 3000 the log10 of the exact
count, beyond it ln n! to 50 digits by Stirling's series to its m^-15 term (ln of the
product itself below 30), on seeded pairs over the whole 32-bit range and at its edges
(k = 1, k = n / 2, n = 2^31 - 1, the pairs named in the messages' cases). Every estimate
must be within 2^-24 of it, the bound the program counts on.

usage: estimate.py BINOMIAL_ESTIMATE
"""
import math
import os
import random
import subprocess
import sys
from decimal import Decimal, getcontext

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests"))
from harness import command  # noqa: E402

getcontext().prec = 50
TOLERANCE = Decimal(2) ** -24
# Bernoulli numbers B2, B4, ..., B16
BERNOULLI = [Decimal(1) / 6, Decimal(-1) / 30, Decimal(1) / 42, Decimal(-1) / 30,
             Decimal(5) / 66, Decimal(-691) / 2730, Decimal(7) / 6, Decimal(-3617) / 510]
HALF_LN_2PI = (2 * Decimal("3.14159265358979323846264338327950288419716939937510582097494")).ln() / 2


def ln_factorial(m):
    if m < 30:
        return Decimal(math.factorial(m)).ln()
    d = Decimal(m)
    total = d * d.ln() - d + HALF_LN_2PI + d.ln() / 2
    for j, b in enumerate(BERNOULLI, start=1):
        total += b / (2 * j * (2 * j - 1) * d ** (2 * j - 1))
    return total  # off by less than the next term, below 1e-22 from m = 30 on


def plain_log10(n, k):
    if n <= 3000:
        return Decimal(math.comb(n, k)).log10()
    return (ln_factorial(n) - ln_factorial(k) - ln_factorial(n - k)) / Decimal(10).ln()


def pairs():
    rng = random.Random(20270103)
    top = 2**31 - 1
    chosen = [(2010380773, 228368), (2004883417, 228437), (3321941, 1660970),
              (3321941, 1660599), (3321940, 1660043), (top, top // 2), (top, 1), (top, 21),
              (69, 1), (69, 34), (3000, 1500), (3001, 1500)]
    for _ in range(3000):
        n = int(math.exp(rng.uniform(math.log(69), math.log(top))))
        k = max(1, int(math.exp(rng.uniform(0, math.log(n // 2)))))
        chosen.append((n, k))
    for _ in range(300):  # every small k, where the series is shortest
        n = rng.randint(69, top)
        chosen.append((n, rng.randint(1, 60)))
    return chosen


def main():
    cases = pairs()
    given = "".join(f"{n} {k}\n" for n, k in cases)
    run = subprocess.run(command(sys.argv[1]), input=given, capture_output=True, text=True,
                         check=True)
    failures = 0
    worst = Decimal(0)
    for (n, k), line in zip(cases, run.stdout.splitlines(), strict=True):
        _, _, whole, fraction = line.split()
        estimate = int(whole, 16) + Decimal(int(fraction, 16)) / Decimal(2) ** 64
        error = abs(estimate - plain_log10(n, k))
        worst = max(worst, error)
        if error > TOLERANCE:
            failures += 1
            if failures <= 10:
                print(f"FAIL C({n}, {k}): estimate {estimate:.12f}, plain {plain_log10(n, k):.12f}")
    print(f"{len(cases)} estimates compared, largest error {float(worst):.3g}, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
