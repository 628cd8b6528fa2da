#!/usr/bin/env python3
"""Measures tuning thresholds on this machine and prints each beside the source's value.

usage: bench/tune.py [--cpu K] [--repetitions N] [--runs N] [--cxx CXX] [--flags FLAGS]
                     [--only NAME]

Builds a timing driver with the compiler and flags given (default: c++ -O2, as a
distribution builds; CMake's Release build is --flags '-O3 -DNDEBUG') and prints, for
each threshold, the measured crossover and the constant in the source, so that a change
of machine or compiler can be checked in one run:

  factdigits school_limit: the schoolbook product of equal-length random operands against
  the transforms (mul_school, mul_ntt), best of N repetitions at each length; the
  crossover is the shortest length from which the transforms are faster at every length
  measured; then the same with the longer operand 2000 limbs, as in a product of a long
  count by a short one.

The others are measured on whole processes: for each value tried, a copy of the program's
source with that value in place of the constant, built with the same compiler and flags,
timed on a generated input (the best of N runs, output to /dev/null):

  divclass trial_bound: the bound of the first trial division, powers of 2 from 256 to
  16384, on uniform 64-bit numbers and on uniform 31-bit numbers; for each, the least
  bound within 5% of the best (past it the times are flat).
  matchain short_chain_lanes8 and short_chain_lanes4: batches of chains of one length
  (about 2 * 10^6 cells in all), solved by diagonals only against by tiles only, with the
  diagonals in eight lanes (AVX2, the build as given, where the processor has it) and in
  four (the same flags and -DBATCHCALC_PLAIN); for each, the crossover is the shortest
  length from which the tiles are faster at every length measured.
  romancount cached_numbers: the size of the cache of whole lines, from 256 to 65536, on
  10^6 numbers uniform from 1 to 1000 (the classic range), to 16384 and to 65536; for
  each, the least size within 5% of the best.

--cpu K pins the driver and the programs to processor K (taskset); --only NAME measures
that threshold alone (school_limit, trial_bound, short_chain, cached_numbers). Takes under
a minute here.
"""
import argparse
import concurrent.futures
import os
import random
import re
import shlex
import subprocess
import sys
import tempfile
import time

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


def pin(args):
    return ["taskset", "-c", str(args.cpu)] if args.cpu is not None else []


def crossover(rows):
    """The shortest length from which the second method is faster at every longer one."""
    found = None
    for length, first, second in reversed(rows):
        if second >= first:
            break
        found = length
    return found


def school_limit(args, scratch):
    driver = os.path.join(scratch, "tune-product")
    build("tune_product.cpp", args.cxx, args.flags, driver)
    for longer, what in ((0, "equal lengths"), (2000, "by 2000 limbs")):
        out = subprocess.run(pin(args) + [driver, str(args.repetitions), str(longer)] +
                             [str(n) for n in LENGTHS],
                             check=True, capture_output=True, text=True).stdout
        rows = [(int(line.split()[0]), float(line.split()[1]), float(line.split()[2]))
                for line in out.splitlines()]
        print(f"factdigits school_limit ({what}: length, schoolbook us, transforms us)")
        for length, school, transforms in rows:
            print(f"  {length:5d} {school:10.2f} {transforms:10.2f}")
        found = crossover(rows)
        shown = f"{found}" if found is not None else f"above {LENGTHS[-1]}"
        print(f"  measured crossover {shown};"
              f" in the source {source_constant('factdigits', 'school_limit')}")


def variant(args, scratch, program, values, extra=()):
    """Builds PROGRAM with each constant of VALUES ({name: value}) put in place of the
    source's, with the compiler flags EXTRA added to the others, and returns the program's
    path."""
    with open(os.path.join(ROOT, program, program + ".cpp")) as f:
        text = f.read()
    for name, value in values.items():
        text, count = re.subn(rf"(constexpr \w+ {name} = )\d+;", rf"\g<1>{value};", text)
        if count != 1:
            raise SystemExit(f"bench/tune.py: {program}'s {name} not found once in its source")
    tag = "-".join([f"{name}{value}" for name, value in values.items()] +
                   [re.sub(r"\W", "", flag) for flag in extra])
    source = os.path.join(scratch, f"{program}-{tag}.cpp")
    with open(source, "w") as f:
        f.write(text)
    out = os.path.join(scratch, f"{program}-{tag}")
    subprocess.run([args.cxx, "-std=c++20", *shlex.split(args.flags), *extra, source, "-o",
                    out], check=True)
    return out


def variants(args, scratch, builds):
    """{key: program} for BUILDS, {key: (program, values[, extra flags])}, four builds at
    a time."""
    with concurrent.futures.ThreadPoolExecutor(4) as pool:
        jobs = {key: pool.submit(variant, args, scratch, *build)
                for key, build in builds.items()}
        return {key: job.result() for key, job in jobs.items()}


def best_ms(args, command, input_path):
    """The best of N whole-process runs of COMMAND on the input, milliseconds."""
    best = float("inf")
    for _ in range(args.runs):
        with open(input_path, "rb") as stdin:
            start = time.perf_counter()
            subprocess.run(pin(args) + [command], stdin=stdin, stdout=subprocess.DEVNULL,
                           check=True)
            best = min(best, time.perf_counter() - start)
    return best * 1000


def least_within(times):
    """The least value whose time, of TIMES {value: ms}, is within 5% of the best."""
    return min(v for v, t in times.items() if t <= 1.05 * min(times.values()))


def odd_primes_below(n):
    sieve = bytearray([1]) * n
    sieve[0:2] = b"\0\0"
    for p in range(2, int(n ** 0.5) + 1):
        if sieve[p]:
            sieve[p * p::p] = bytearray(len(sieve[p * p::p]))
    return sum(sieve) - 1


NUMBERS = 300000


def trial_bound(args, scratch):
    rng = random.Random(30)
    inputs = {}
    for label, bits in (("uniform 64-bit", 64), ("uniform 31-bit", 31)):
        path = os.path.join(scratch, f"divclass-{bits}.in")
        with open(path, "w") as f:
            f.write("\n".join(str(rng.randrange(1, 1 << bits)) for _ in range(NUMBERS)))
            f.write("\n0\n")
        inputs[label] = path
    bounds = [1 << k for k in range(8, 15)]
    programs = variants(args, scratch, {
        b: ("divclass", {"trial_bound": b, "below_bound": odd_primes_below(b)}) for b in bounds})
    print(f"divclass trial_bound (bound: ms for {NUMBERS} numbers, whole process)")
    print("  bound " + " ".join(f"{label:>15}" for label in inputs))
    # Past a point the times are flat: the least bound within 5% of the best is the measure.
    best = least_within_each(args, programs, bounds, inputs, 15)
    print(f"  measured least bound within 5% of the best: {best};"
          f" in the source {source_constant('divclass', 'trial_bound')}")


def least_within_each(args, programs, values, inputs, width):
    """Times the program of each value on each input, prints a row a value (columns WIDTH
    wide), and returns, as text, the least value within 5% of the best for each input."""
    times = {label: {} for label in inputs}
    for v in values:
        for label, path in inputs.items():
            times[label][v] = best_ms(args, programs[v], path)
        print(f"  {v:5d} " + " ".join(f"{times[label][v]:{width}.1f}" for label in inputs))
    return ", ".join(f"{least_within(times[label])} ({label})" for label in inputs)


CHAIN_LENGTHS = [64, 96, 128, 192, 256, 320, 400, 512, 600, 700]


def short_chain(args, scratch):
    rng = random.Random(30)
    inputs = {}
    for n in CHAIN_LENGTHS:
        path = os.path.join(scratch, f"matchain-{n}.in")
        chains = max(1, 2000000 // (n * n // 2))
        with open(path, "w") as f:
            for _ in range(chains):
                d = [rng.randrange(1, 1000) for _ in range(n + 1)]
                f.write(f"{n}\n" + "\n".join(f"{d[i]} {d[i + 1]}" for i in range(n)) + "\n")
            f.write("0\n")
        inputs[n] = path
    # One length for each width of the diagonals' lanes: eight (AVX2, where the processor
    # has it) in the build as given, four in the portable build of the same flags.
    widths = [("short_chain_lanes4", "four lanes, -DBATCHCALC_PLAIN", ["-DBATCHCALC_PLAIN"])]
    if avx2_here():
        widths.insert(0, ("short_chain_lanes8", "eight lanes, AVX2", []))
    for name, lanes, extra in widths:
        # Diagonals for a chain of n: the program with the length n, the tables as the
        # source lays them out at that value; tiles: the length 1.
        builds = {n: ("matchain", {"short_chain_lanes4": n, "short_chain_lanes8": n}, extra)
                  for n in CHAIN_LENGTHS}
        builds["tiles"] = ("matchain", {"short_chain_lanes4": 1, "short_chain_lanes8": 1}, extra)
        programs = variants(args, scratch, builds)
        rows = []
        print(f"matchain {name} ({lanes}; chain length: ms by diagonals, by tiles,"
              " whole process)")
        for n in CHAIN_LENGTHS:
            rows.append((n, best_ms(args, programs[n], inputs[n]),
                         best_ms(args, programs["tiles"], inputs[n])))
            print(f"  {n:5d} {rows[-1][1]:10.1f} {rows[-1][2]:10.1f}")
        found = crossover(rows)
        shown = f"{found}" if found is not None else f"above {CHAIN_LENGTHS[-1]}"
        print(f"  measured crossover {shown} (tiles faster from there);"
              f" in the source {source_constant('matchain', name)} (diagonals up to it)")


def avx2_here():
    """Whether this processor runs AVX2 (as the program asks at its first vector step)."""
    try:
        with open("/proc/cpuinfo") as f:
            return re.search(r"^flags\s*:.*\bavx2\b", f.read(), re.M) is not None
    except OSError:
        return False


def cached_numbers(args, scratch):
    rng = random.Random(30)
    inputs = {}
    for top in (1000, 16384, 65536):
        path = os.path.join(scratch, f"romancount-{top}.in")
        with open(path, "w") as f:
            f.write("\n".join(str(rng.randrange(1, top + 1)) for _ in range(1000000)))
            f.write("\n0\n")
        inputs[f"1 to {top}"] = path
    sizes = [256, 1024, 4096, 16384, 65536]
    programs = variants(args, scratch, {n: ("romancount", {"cached_numbers": n}) for n in sizes})
    print("romancount cached_numbers (size: ms for 10^6 numbers, whole process)")
    print("   size " + " ".join(f"{label:>12}" for label in inputs))
    best = least_within_each(args, programs, sizes, inputs, 12)
    print(f"  measured least size within 5% of the best: {best};"
          f" in the source {source_constant('romancount', 'cached_numbers')}")


THRESHOLDS = {"school_limit": school_limit, "trial_bound": trial_bound, "short_chain": short_chain,
              "cached_numbers": cached_numbers}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cpu", type=int)
    parser.add_argument("--repetitions", type=int, default=31)
    parser.add_argument("--runs", type=int, default=7, help="whole-process runs of each")
    parser.add_argument("--cxx", default=os.environ.get("CXX", "c++"))
    parser.add_argument("--flags", default="-O2 -Wno-psabi")
    parser.add_argument("--only", choices=sorted(THRESHOLDS))
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as scratch:
        for name, measure in THRESHOLDS.items():
            if args.only in (None, name):
                measure(args, scratch)
    return 0


if __name__ == "__main__":
    sys.exit(main())
