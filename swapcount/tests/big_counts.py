#!/usr/bin/env python3
"""Counts past 2^128, against counts made here independently with Python's integers:
- reversed lists of 2 to 60 values and of 100, 200, 300 and 500, against the product
  formula of the staircase's tableaux, (n(n-1)/2)! / prod (2k - 1)^(n - k);
- generated lists of many small blocks, with repeats (fixed seed), whose interleavings
  pass 2^128, against a plain count: each block by the memoised sum over its descents,
  the blocks interleaved by binomials;
- generated Grassmannian lists (two sorted runs, so one rectangle-like shape), against
  the same plain count where it is affordable;
- generated lists of 12 to 16 values, reversed but for four pairs of values exchanged (and
  of 17 to 19 values but for five), against a
  count by transitions written here apart from the program's: the transition at the last
  descent alone, memoised by Python's cache, down to vexillary leaves counted by the hook
  length formula; many of them are not vexillary and pass 2^128, so that the program's
  sums of transitions in big numbers are checked.

usage: big_counts.py SWAPCOUNT
"""
import os
import random
import subprocess
import sys
from functools import lru_cache
from math import comb, factorial

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests"))
from harness import command  # noqa: E402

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


def code(w):
    return [sum(1 for j in range(i + 1, len(w)) if w[j] < w[i]) for i in range(len(w))]


def vexillary(w):
    n = len(w)
    return not any(w[b] < w[a] < w[d] < w[c]
                   for a in range(n) for b in range(a + 1, n) for c in range(b + 1, n)
                   for d in range(c + 1, n))


def tableaux(rows):
    shape = [r for r in sorted(rows, reverse=True) if r]
    if not shape:
        return 1
    columns = [sum(1 for r in shape if r > j) for j in range(shape[0])]
    hooks = 1
    for i, r in enumerate(shape):
        for j in range(r):
            hooks *= r - j + columns[j] - i - 1
    return factorial(sum(shape)) // hooks


@lru_cache(maxsize=None)
def by_transitions(w):
    w = list(w)
    if vexillary(w):
        return tableaux(code(w))
    k = len(w)
    r = max(i for i in range(k - 1) if w[i] > w[i + 1])
    s = max(j for j in range(r + 1, k) if w[j] < w[r])
    v = w[:]
    v[r], v[s] = v[s], v[r]
    if not any(v[i] < v[r] for i in range(r)):
        v = [0] + [x + 1 for x in v]
        r += 1
    total = 0
    for i in range(r):
        if v[i] < v[r] and not any(v[i] < v[j] < v[r] for j in range(i + 1, r)):
            u = v[:]
            u[i], u[r] = u[r], u[i]
            total += by_blocks(u, by_transitions)
    return total


def by_blocks(p, count):
    total, length, top, start = 1, 0, -1, 0
    for j, x in enumerate(p):
        top = max(top, x)
        if top == j:
            block = tuple(v - start for v in p[start:j + 1])
            k = pairs(block)
            if k:
                length += k
                total *= comb(length, k) * count(block)
            start = j + 1
    return total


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
    tangled = 0
    for _ in range(80):
        n = rng.randint(13, 16)
        w = list(range(n, 0, -1))
        for _ in range(4):
            i, j = rng.randrange(n), rng.randrange(n)
            w[i], w[j] = w[j], w[i]
        lists.append(w)
        counts.append(by_blocks(relabel(w), by_transitions))
        tangled += counts[-1] >= 2 ** 128 and not vexillary(relabel(w))
    for _ in range(8):  # blocks of 17 to 19 values, packed 5 bits a value in the big count
        n = rng.randint(17, 19)
        w = list(range(n, 0, -1))
        for _ in range(5):
            i, j = rng.randrange(n), rng.randrange(n)
            w[i], w[j] = w[j], w[i]
        lists.append(w)
        counts.append(by_blocks(relabel(w), by_transitions))
        tangled += counts[-1] >= 2 ** 128 and not vexillary(relabel(w))
    given = "".join(f"{len(w)} " + " ".join(map(str, w)) + "\n" for w in lists) + "0\n"
    run = subprocess.run(command(sys.argv[1]), input=given.encode(), capture_output=True,
                         timeout=120)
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
    print(f"swapcount big counts: {len(lists)} lists, {past} past 2^128 ({tangled} of them"
          f" not vexillary, by transitions), {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
