#!/usr/bin/env python3
"""Measures tuning thresholds on this machine and prints each beside the source's value.

usage: bench/tune.py [--cpu K] [--repetitions N] [--cxx CXX] [--flags FLAGS]

Builds a timing driver with the compiler and flags given (default: c++ -O2, as the
Release build) and prints, for each threshold, the measured crossover and the constant in
the source, so that a change of machine or compiler can be checked in one run:

  factdigits school_limit: the schoolbook product of equal-length random operands against
  the transforms (mul_school, mul_ntt), best of N repetitions at each length; the
  crossover is the shortest length from which the transforms are faster at every length
  measured.

--cpu K pins the driver to processor K (taskset). Takes about a minute.
"""
import argparse
import os
import re
import shlex
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LENGTHS = [64, 96, 128, 160, 192, 224, 256, 288, 320, 384, 448, 512, 640, 768, 1024]


def source_constant(program, name):
    with open(os.path.join(ROOT, program, program + ".cpp")) as f:
        m = re.search(rf"constexpr \w+ {name} = (\d+);", f.read())
    return int(m.group(1)) if m else None


def build(source, cxx, flags, out):
    command = [cxx, "-std=c++20", *shlex.split(flags), os.path.join(ROOT, "bench", source),
               "-o", out]
    subprocess.run(command, check=True)


def school_limit(args, scratch):
    driver = os.path.join(scratch, "tune-product")
    build("tune_product.cpp", args.cxx, args.flags, driver)
    pin = ["taskset", "-c", str(args.cpu)] if args.cpu is not None else []
    out = subprocess.run(pin + [driver, str(args.repetitions)] + [str(n) for n in LENGTHS],
                         check=True, capture_output=True, text=True).stdout
    rows = [tuple(float(x) for x in line.split()[:3]) for line in out.splitlines()]
    crossover = None
    for length, school, transforms in reversed(rows):
        if transforms >= school:
            break
        crossover = int(length)
    print("factdigits school_limit (equal lengths: length, schoolbook us, transforms us)")
    for length, school, transforms in rows:
        print(f"  {int(length):5d} {school:10.2f} {transforms:10.2f}")
    shown = f"{crossover}" if crossover is not None else f"above {LENGTHS[-1]}"
    print(f"  measured crossover {shown}; in the source {source_constant('factdigits', 'school_limit')}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cpu", type=int)
    parser.add_argument("--repetitions", type=int, default=31)
    parser.add_argument("--cxx", default=os.environ.get("CXX", "c++"))
    parser.add_argument("--flags", default="-O2 -Wno-psabi")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as scratch:
        school_limit(args, scratch)
    return 0


if __name__ == "__main__":
    sys.exit(main())
