#!/usr/bin/env python3
"""Counts past 2^128, against counts made here independently with Python's integers:
- reversed lists of 2 to 60 values and of 100, 200, 300 and 500, against the product
  formula of the staircase's tableaux, (n(n-1)/2)! / prod (2k - 1)^(n - k);
- generated lists of many small blocks, with repeats (fixed seed), whose interleavings
  pass 2^128, against a plain count: each block by the memoised sum over its descents,
  the blocks interleaved by binomials;
- generated Grassmannian lists (two sorted runs, so one rectangle-like shape), against
  the same plain count where it is affordable.

usage: big_counts.py SWAPCOUNT
"""
import random
import subprocess
import sys
from functools import lru_cache
from math import comb, factorial

sys.set_int_max_str_digits(0)


def relabel(values):
    order = sorted(range(len(values)), key=lambda i: (values[i], i))
    p = [0] * len(values)
    for rank, i in enumerate(order):
        p[i] = rank
    return p


@lru_cache(maxsize=None)
def block_count(w):
    if all(w[i] < w[i + 1] for i in range(len(w) - 1)):
        return 1
    total = 0
    for i in range(len(w) - 1):
        if w[i] > w[i + 1]:
            v = list(w)
            v[i], v[i + 1] = v[i + 1], v[i]
            total += block_count(tuple(v))
    return total


def pairs(w):
    return sum(1 for i in range(len(w)) for j in range(i + 1, len(w)) if w[i] > w[j])


def plain(values):
    p = relabel(values)
    total, length, top, start, moved = 1, 0, -1, 0, False
    for j, x in enumerate(p):
        top = max(top, x)
        if top == j:
            block = tuple(v - start for v in p[start:j + 1])
            k = pairs(block)
            if k:
                moved = True
                length += k
                total *= comb(length, k) * block_count(block)
            start = j + 1
    return total if moved else 0


def staircase(n):
    cells, hooks = n * (n - 1) // 2, 1
    for k in range(1, n):
        hooks *= (2 * k - 1) ** (n - k)
    return factorial(cells) // hooks


def main():
    rng = random.Random(33)
    lists, counts = [], []
    for n in list(range(2, 61)) + [100, 200, 300, 500]:
        lists.append(list(range(n, 0, -1)))
        counts.append(staircase(n))
    for _ in range(60):
        values, base = [], 0
        while len(values) < rng.randint(40, 160):
            size = rng.randint(2, 7)
            block = [base + rng.randrange(size) for _ in range(size)]
            values += block
            base += size
        lists.append(values)
        counts.append(plain(values))
    for _ in range(20):
        a, b = rng.randint(6, 10), rng.randint(6, 10)
        first = set(rng.sample(range(a + b), a))
        lists.append(sorted(first) + sorted(set(range(a + b)) - first))
        counts.append(plain(lists[-1]))
    given = "".join(f"{len(w)} " + " ".join(map(str, w)) + "\n" for w in lists) + "0\n"
    run = subprocess.run([sys.argv[1]], input=given.encode(), capture_output=True, timeout=120)
    got = run.stdout.decode().split("\n")
    failed, past = 0, 0
    for k, (w, count) in enumerate(zip(lists, counts)):
        expected = f"There are {count} swap maps for input data set {k + 1}."
        past += count >= 2 ** 128
        if k >= len(got) or got[k] != expected:
            failed += 1
            if failed <= 5:
                print(f"FAIL case {k + 1} ({len(w)} values): got {got[k][:100] if k < len(got) else None!r}"
                      f" expected {expected[:100]!r}")
    if run.returncode != 0 or run.stderr:
        failed += 1
        print(f"FAIL status {run.returncode}, standard error {run.stderr[:200]!r}")
    print(f"swapcount big counts: {len(lists)} lists, {past} past 2^128, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
