#!/usr/bin/env python3
"""Times each program against its plain reference on fixed, seeded workloads.

usage: bench/run.py [--build DIR] [--runs N] [--cpu N] [--memory] [--only REGEX] [PROGRAM...]
       bench/run.py --goals [--build DIR] [--runs N] [--cpu N] [PROGRAM...]
       bench/run.py --builds DIR... [--build DIR] [--runs N] [--cpu N] [--only REGEX]
                    [PROGRAM...]

All the programs of the build (DIR/programs.txt) unless some are named. --cpu N pins
this script, and so every process it starts, to processor N (as taskset -c N does): on a
shared machine the times are then those of one core.

PROGRAM/bench.tsv lists the workloads, one a line, fields separated by tabs:

    workload <TAB> generator arguments <TAB> our cases <TAB> reference <TAB> reference cases

The input is written by `DIR/tests/PROGRAM-gen 1 ARGS...` with {n} in ARGS replaced by the
number of cases. The reference is `ref` (DIR/tests/PROGRAM-ref, the plain method), `-`
(ours alone) or a shell command that reads the same input, {build} in it standing for
DIR (a peer such as DIR/tests/binomial-gmp). Ours and the reference run
alternately N times each; the table gives the medians and the ratio per case, reference
time over ours, so that each may be given a number of cases that suits its speed. Where
both get the same input from `ref`, their outputs must agree before anything is timed.

The floor is DIR/tests/floor (bench/floor.cpp) on our input: it reads the input in large
blocks, parses and adds up its integers, and writes our output bytes from memory (the
file mapped before the input is read), the least any program with this input and output
must do. `/floor` is our time over the
floor's, 1.0x being as fast as the machine allows. With --memory two more columns give
the peak resident set size of ours and of the reference on the workload (/usr/bin/time,
one more run each).

Each table starts with the build it measured: the compiler and its version, the build
type and the flags, and the width of the vectors the product's lanes take (what the
build fixes with -march, PLAIN's 16 bytes, or on x86-64 the widest of AVX-512, AVX2 and
SSE2 that this processor has, as the programs choose it at run time). --only keeps the
workloads whose name matches REGEX.

--builds runs the same workloads (ours alone) on the build of --build and on each DIR,
alternately, on the same input, after checking that every build writes the same output,
and gives each time and its ratio to the first build's: a table of builds (say the
default one against a distribution's flags, clang++, -march=native and -DPLAIN=ON) in
one command.

--goals times instead the workloads of GOALS below, ours and the floor alternately, and
prints beside each ratio the most it may be: the programs whose work is mostly reading
and writing, on inputs where values repeat (the classic ranges) and where they never do
(the whole 32-bit range), matchain's table, and every program's start-up. A goal given
in seconds (`s`) is a time of ours alone.
"""
import argparse
import os
import random
import re
import shlex
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests"))
from harness import programs as configured  # noqa: E402


def load_workloads(program):
    path = os.path.join(HERE, "..", program, "bench.tsv")
    rows = []
    if not os.path.exists(path):
        return rows
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            name, args, ours, ref, ref_cases = line.split("\t")
            rows.append((name, args.split(), int(ours), ref, int(ref_cases)))
    return rows


def generate(gen, args, cases, directory):
    # keyed by the generator too: two programs' workloads may share their arguments
    path = os.path.join(directory, f"input-{cases}-{abs(hash((gen, *args)))}")
    if not os.path.exists(path):
        with open(path, "wb") as f:
            subprocess.run([gen, "1", *[a.replace("{n}", str(cases)) for a in args]],
                           stdout=f, check=True)
    return path


def timed(command, path, shell=False):
    with open(path, "rb") as given:
        start = time.perf_counter()
        run = subprocess.run(command, stdin=given, stdout=subprocess.DEVNULL, shell=shell)
        elapsed = time.perf_counter() - start
    if run.returncode != 0 and not shell:
        raise SystemExit(f"{command} failed on {path} with status {run.returncode}")
    return elapsed


def peak_mb(command, path, shell=False):
    """The peak resident set size of one run, by /usr/bin/time (the script's own memory,
    which a child forked from it carries until its exec, stays out)."""
    with tempfile.NamedTemporaryFile() as report, open(path, "rb") as given:
        wrapped = ["/usr/bin/time", "-f", "%M", "-o", report.name] + (["sh", "-c", command] if shell else command)
        subprocess.run(wrapped, stdin=given, stdout=subprocess.DEVNULL)
        return int(open(report.name).read().split()[-1]) / 1024


def output_of(command, path):
    with open(path, "rb") as given:
        return subprocess.run(command, stdin=given, capture_output=True).stdout


def seconds(value):
    return f"{value * 1000:.1f} ms" if value < 10 else f"{value:.1f} s"

def numbers_input(count, draw, end, seed=1):
    """COUNT values drawn by draw(rng), one per line, then the text END."""
    rng = random.Random(seed)
    return ("\n".join(draw(rng) for _ in range(count)) + "\n" + end).encode()


def uniform(lo, hi):
    return lambda rng: str(rng.randint(lo, hi))


def lcg_case(m_hi):
    """a, c and the seed in 0..m_hi - 1 and m in 1..m_hi: the classic limits."""
    def draw(rng):
        return " ".join(str(rng.randint(lo, m_hi - 1)) for lo in (0, 0, 1, 0))
    return draw


def small_coefficients(rng):
    """Nine coefficients, mostly 0 and +-1, the rest of one to three digits."""
    def one():
        kind = rng.randrange(10)
        if kind < 4:
            return 0
        if kind < 7:
            return rng.choice((1, -1))
        return rng.choice((1, -1)) * rng.randint(1, 10 ** rng.randint(1, 3) - 1)
    return " ".join(str(one()) for _ in range(9))


def binomial_pair(n_lo, n_hi, m_hi=None):
    def draw(rng):
        n = rng.randint(n_lo, n_hi)
        return f"{n} {rng.randint(0, n if m_hi is None else m_hi)}"
    return draw


# (program, workload, how its input is made, the most ours may take: "2x" of the floor's
# time or "0.16s" of ours). An input is either a function giving its bytes or the
# arguments of DIR/tests/PROGRAM-gen 1. n starts at 1 in binomial's pairs, since 0 0 ends
# the input. The classic ranges, where values repeat, within 1.5 times the floor; inputs
# that never repeat within 2 times; matchain's chain of 2000 in a quarter of the 0.59 to
# 0.66 s it took before its table was filled in tiles (2333b93, on the machine of the
# README's tables); swapcount's start-up within 1.1 times the floor's, a plain program.
GOALS = [
    ("coinways", "10^6 amounts in 0..99",
     lambda: numbers_input(10**6, uniform(0, 99), ""), "1.5x"),
    ("coinways", "10^6 amounts in 0..2^31-1",
     lambda: numbers_input(10**6, uniform(0, 2**31 - 1), ""), "2x"),
    ("romancount", "10^6 n in 1..1000",
     lambda: numbers_input(10**6, uniform(1, 1000), "0\n"), "1.5x"),
    ("romancount", "10^6 n in 1..2^31-1",
     lambda: numbers_input(10**6, uniform(1, 2**31 - 1), "0\n"), "2x"),
    ("binomial", "10^6 pairs, n in 1..51",
     lambda: numbers_input(10**6, binomial_pair(1, 51), "0 0\n"), "1.5x"),
    ("binomial", "5*10^5 pairs, n in 100..2000, m <= 8",
     lambda: numbers_input(5 * 10**5, binomial_pair(100, 2000, 8), "0 0\n"), "2x"),
    ("polyprint", "3*10^5 polynomials", ["300000"], "1.5x"),
    ("matchain", "10^5 chains of 14", ["100000", "14", "14"], "2x"),
    ("matchain", "one chain of 2000", ["1", "2000", "2000"], "0.16s"),
    ("swapcount", "one list of 2 values (start-up)", lambda: b"2 2 1\n0\n", "1.1x"),
    # The inputs of the classic programs, where small values repeat throughout, within
    # 1.5 times the floor where the work is mostly text, 2.5 times where each case
    # computes (cycle lengths, divisor sums); matchain's chains within 2 times.
    ("polyprint", "3*10^5 polynomials, small coefficients",
     lambda: numbers_input(3 * 10**5, small_coefficients, ""), "1.5x"),
    ("lcgcycle", "10^6 cases, m <= 10001, mixed", ["classic", "1000000"], "2.5x"),
    ("lcgcycle", "10^6 cases, a c m seed in 0..10000",
     lambda: numbers_input(10**6, lcg_case(10001), "0 0 0 0\n"), "2.5x"),
    ("divclass", "10^6 numbers in 1..10^4",
     lambda: numbers_input(10**6, uniform(1, 10**4), "0\n"), "2.5x"),
    ("matchain", "10^5 chains of 14, dimensions 1..100",  # as in matchain/bench.tsv
     ["100000", "14", "14", "classic"], "2x"),
] + [
    # Start-up: one small case, against the floor's start-up (a minimal dynamic C program).
    (program, "one small case (start-up)", source, "1.1x") for program, source in [
        ("factdigits", lambda: b"5\n0\n"), ("lcgcycle", lambda: b"1 1 5 0\n0 0 0 0\n"),
        ("divclass", lambda: b"6\n0\n"), ("binomial", lambda: b"5 2\n0 0\n"),
        ("matchain", lambda: b"2\n2 3\n3 4\n0\n"), ("romancount", lambda: b"5\n0\n"),
        ("coinways", lambda: b"11\n"), ("polyprint", lambda: b"0 0 0 0 0 0 0 1 1\n")]
]


def cache_entries(build):
    entries = {}
    with open(os.path.join(build, "CMakeCache.txt"), encoding="utf-8") as f:
        for line in f:
            name, _, value = line.rstrip("\n").partition("=")
            if ":" in name and not name.startswith(("//", "#")):
                entries[name.split(":")[0]] = value
    return entries


def lane_bytes(compiler, flags, plain):
    """The vector width of the product's lanes, as the programs choose it."""
    macros = subprocess.run([compiler, *shlex.split(flags), "-dM", "-E", "-x", "c++", "/dev/null"],
                            capture_output=True, text=True).stdout
    if (plain or "__x86_64__ " not in macros) and "__clang__ " not in macros:
        return "none, the scalar twins (g++ names the lane product only on x86-64)"
    if plain:
        return "16 bytes (PLAIN)"
    if "__AVX512F__ " in macros:
        return "64 bytes (AVX-512, fixed by the flags)"
    if "__AVX2__ " in macros:
        return "32 bytes (AVX2, fixed by the flags)"
    if "__x86_64__ " not in macros:
        return "16 bytes"
    try:
        with open("/proc/cpuinfo", encoding="utf-8") as f:
            cpu = next((line.split() for line in f if line.startswith("flags")), [])
    except OSError:
        cpu = []
    width = "64 bytes (AVX-512" if "avx512f" in cpu else "32 bytes (AVX2" if "avx2" in cpu else "16 bytes (SSE2"
    return width + ", chosen at run time)"


def describe(build):
    """One line on the build: compiler, type, flags, the lanes' width."""
    try:
        cache = cache_entries(build)
    except OSError:
        return f"{build}: no CMakeCache.txt"
    compiler = cache.get("CMAKE_CXX_COMPILER", "c++")
    version = subprocess.run([compiler, "--version"], capture_output=True, text=True).stdout.split("\n")[0]
    kind = cache.get("CMAKE_BUILD_TYPE", "") or "Release"  # CMakeLists.txt's default
    flags = " ".join(f for f in (cache.get("CMAKE_CXX_FLAGS", ""),
                                 cache.get(f"CMAKE_CXX_FLAGS_{kind.upper()}", "")) if f)
    plain = cache.get("PLAIN", "OFF").upper() in ("ON", "1", "TRUE", "YES")
    return (f"{os.path.relpath(build)}: {version}; {kind} build, flags '{flags}'"
            f"{', PLAIN' if plain else ''}; lanes {lane_bytes(compiler, flags, plain)}")


def builds_table(opts, scratch):
    builds = [opts.build] + opts.builds
    for k, build in enumerate(builds):
        print(f"[{k}] {describe(build)}")
    print(f"{'program':<11} {'workload':<44} " + " ".join(f"{f'[{k}]':>18}" for k in range(len(builds))))
    for program in opts.programs:
        gen = os.path.join(opts.build, "tests", program + "-gen")
        for name, args, ours_cases, _, _ in load_workloads(program):
            if opts.only and not re.search(opts.only, name):
                continue
            given = generate(gen, args, ours_cases, scratch)
            commands = [[os.path.join(build, "bin", program)] for build in builds]
            first = output_of(commands[0], given)
            for build, command in zip(builds[1:], commands[1:]):
                if output_of(command, given) != first:
                    raise SystemExit(f"{program} {name}: {build} writes another output")
            times = [[] for _ in builds]
            for _ in range(opts.runs):
                for k, command in enumerate(commands):
                    times[k].append(timed(command, given))
            medians = [statistics.median(t) for t in times]
            cells = [f"{seconds(medians[0]):>18}"] + [
                f"{seconds(m) + f' {m / medians[0]:.2f}x':>18}" for m in medians[1:]]
            print(f"{program:<11} {f'{name} ({ours_cases})':<44} " + " ".join(cells), flush=True)


def goals(opts, scratch):
    print(f"{'program':<11} {'workload':<40} {'ours':>10} {'floor':>10} {'/floor':>7}"
          f" {'goal':>7}")
    for index, (program, name, source, goal) in enumerate(GOALS):
        if program not in opts.programs:
            continue
        ours_bin = os.path.join(opts.build, "bin", program)
        path = os.path.join(scratch, f"goal-{index}")
        with open(path, "wb") as f:
            if callable(source):
                f.write(source())
            else:
                subprocess.run([os.path.join(opts.build, "tests", program + "-gen"), "1",
                                *source], stdout=f, check=True)
        expected = path + ".out"
        with open(expected, "wb") as f:
            f.write(output_of([ours_bin], path))
        # a start-up, a fraction of a millisecond, is timed five times as often, its
        # spread being that of the machine
        ours_t, floor_t = [], []
        for _ in range(opts.runs * (5 if "(start-up)" in name else 1)):
            ours_t.append(timed([ours_bin], path))
            floor_t.append(timed([os.path.join(opts.build, "tests", "floor"), expected], path))
        ours_m, floor_m = statistics.median(ours_t), statistics.median(floor_t)
        ratio = ours_m / floor_m
        met = ours_m <= float(goal[:-1]) if goal.endswith("s") else ratio <= float(goal[:-1])
        print(f"{program:<11} {name:<40} {seconds(ours_m):>10} {seconds(floor_m):>10}"
              f" {ratio:>6.2f}x {goal:>7}{'' if met else ' missed'}", flush=True)


def main():
    parser = argparse.ArgumentParser(
        description="Times each program against its plain reference (or a peer) on the"
                    " seeded workloads of PROGRAM/bench.tsv, and against the floor.",
        epilog="How the workloads, the floor and the goals are made: the first lines of"
               " bench/run.py, and the Benchmarks section of HACKING.md.")
    parser.add_argument("--build", default=os.path.join(HERE, "..", "build"), metavar="DIR",
                        help="the build folder whose programs, references and floor are"
                             " timed (default: build/ beside bench/)")
    parser.add_argument("--runs", type=int, default=5, metavar="N",
                        help="runs of each command, alternated; the medians are printed"
                             " (default 5)")
    parser.add_argument("--memory", action="store_true",
                        help="add the peak resident set size of ours and of the reference"
                             " (/usr/bin/time, one more run each)")
    parser.add_argument("--cpu", type=int, metavar="N",
                        help="pin this script, and every process it starts, to processor N"
                             " (as taskset -c N)")
    parser.add_argument("--goals", action="store_true",
                        help="time the reading-and-writing workloads against the floor"
                             " instead, each ratio beside the most it may be")
    parser.add_argument("--builds", nargs="+", default=[], metavar="DIR",
                        help="time the same workloads (ours alone) on --build and on each DIR,"
                             " alternately, with each one's ratio to the first: a table of builds")
    parser.add_argument("--only", metavar="REGEX",
                        help="keep only the workloads whose name matches REGEX")
    parser.add_argument("programs", nargs="*", metavar="PROGRAM",
                        help="the programs to time (default: all of the build)")
    opts = parser.parse_args()
    opts.programs = opts.programs or configured(opts.build)
    if opts.cpu is not None:
        os.sched_setaffinity(0, {opts.cpu})
    if opts.builds:
        with tempfile.TemporaryDirectory() as scratch:
            builds_table(opts, scratch)
        return 0
    print(describe(opts.build))
    if opts.goals:
        with tempfile.TemporaryDirectory() as scratch:
            goals(opts, scratch)
        return 0
    floor_bin = os.path.join(opts.build, "tests", "floor")
    print(f"{'program':<11} {'workload':<44} {'ours':>10} {'reference':>10} {'ratio':>9}"
          f" {'floor':>10} {'/floor':>7}")
    with tempfile.TemporaryDirectory() as scratch:
        for program in opts.programs:
            ours_bin = os.path.join(opts.build, "bin", program)
            gen = os.path.join(opts.build, "tests", program + "-gen")
            for name, args, ours_cases, ref, ref_cases in load_workloads(program):
                if opts.only and not re.search(opts.only, name):
                    continue
                ours_in = generate(gen, args, ours_cases, scratch)
                ref_cmd, shell = None, False
                if ref == "ref":
                    ref_cmd = [os.path.join(opts.build, "tests", program + "-ref")]
                elif ref != "-":
                    ref_cmd, shell = ref.replace("{build}", shlex.quote(os.path.abspath(opts.build))), True
                ref_in = generate(gen, args, ref_cases, scratch) if ref_cmd else None
                if ref == "ref" and ref_in == ours_in and \
                        output_of([ours_bin], ours_in) != output_of(ref_cmd, ref_in):
                    raise SystemExit(f"{program} {name}: output differs from the reference")
                expected = ours_in + ".out"
                with open(expected, "wb") as f:
                    f.write(output_of([ours_bin], ours_in))
                ours_t, ref_t, floor_t = [], [], []
                for _ in range(opts.runs):
                    ours_t.append(timed([ours_bin], ours_in))
                    if ref_cmd:
                        ref_t.append(timed(ref_cmd, ref_in, shell))
                    floor_t.append(timed([floor_bin, expected], ours_in))
                ours_m = statistics.median(ours_t)
                floor_m = statistics.median(floor_t)
                if ref_cmd:
                    ref_m = statistics.median(ref_t)
                    ratio = (ref_m / ref_cases) / (ours_m / ours_cases)
                    ref_text, ratio_text = seconds(ref_m), f"{ratio:.1f}x"
                else:
                    ref_text, ratio_text = "-", "-"
                label = f"{name} ({ours_cases}" + (f" vs {ref_cases}" if ref_cmd and
                                                    ref_cases != ours_cases else "") + ")"
                memory = ""
                if opts.memory:
                    memory = f" {peak_mb([ours_bin], ours_in):>7.1f} MB" + (
                        f" {peak_mb(ref_cmd, ref_in, shell):>7.1f} MB" if ref_cmd else "")
                print(f"{program:<11} {label:<44} {seconds(ours_m):>10} {ref_text:>10} "
                      f"{ratio_text:>9} {seconds(floor_m):>10} {ours_m / floor_m:>6.1f}x{memory}",
                      flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
