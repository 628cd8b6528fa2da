#!/usr/bin/env python3
"""swapcount per case, today's program beside the one it replaced (commit 730855f).

usage: python3 swapcount/bench_cases.py [--build DIR] [--cases N] [--old-cases N]
                                        [--sizes A-B] [--runs N] [--out DIR]

Builds, into DIR/bench-swapcount/, the per-case timer swapcount/bench_cases.cpp twice:
around swapcount/swapcount.cpp and around the source of 730855f (`git show`, never kept
in the tree), both with the Release flags. For each size n (default 8 to 16) it draws N
random orderings of 1 .. n (seeded by n; --old-cases for the old program at 15 values and
more, where it is slow) and times each case inside the process (bub_srt and try1 only),
restarting after a case that is refused. It prints per size and program the cases
answered, those refused because the count passes 2^128 - 1 and those refused by a budget,
the median, 99th percentile and worst time per case, and the ratio of the mean times over the cases both
answered (whose answers must agree); then, for 10, 12 and 14 values, the whole processes
(DIR/bin/swapcount and the old one) on the cases both answered, alternately, --runs
times each, median per case. With matplotlib (Debian's python3-matplotlib), the medians
and worst times go into OUT/swapcount-scaling.svg (OUT is bench/ unless given).
"""
import argparse
import json
import os
import random
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
OLD = "730855f"
FLAGS = ["-std=c++20", "-O3", "-DNDEBUG"]  # CMake's Release flags
SYSTEM_PYTHON = "/usr/bin/python3"  # where Debian's matplotlib lives


def build(folder):
    os.makedirs(folder, exist_ok=True)
    old_source = os.path.join(folder, f"swapcount-{OLD}.cpp")
    with open(old_source, "wb") as f:
        f.write(subprocess.run(["git", "-C", ROOT, "show", f"{OLD}:swapcount/swapcount.cpp"],
                               check=True, capture_output=True).stdout)
    binaries = {}
    for name, source in (("new", os.path.join(HERE, "swapcount.cpp")), ("old", old_source)):
        timer = os.path.join(folder, f"cases-{name}")
        interface = ["-DOLD_INTERFACE"] if name == "old" else []
        subprocess.run(["g++", *FLAGS, *interface, f'-DPROGRAM_SOURCE="{source}"', "-o", timer,
                        os.path.join(HERE, "bench_cases.cpp")], check=True)
        binaries[name] = timer
    old_program = os.path.join(folder, f"swapcount-{OLD}")
    subprocess.run(["g++", *FLAGS, "-o", old_program, old_source], check=True)
    return binaries, old_program


def lists(n, count):
    rng = random.Random(n)
    return [rng.sample(range(1, n + 1), n) for _ in range(count)]


def text(cases):
    return "".join(f"{len(c)} {' '.join(map(str, c))}\n" for c in cases) + "0\n"


def per_case(timer, cases):
    """Per case: (nanoseconds, low 64 bits of the answer) or the refusal's reason."""
    given = text(cases).encode()
    results = []
    while len(results) < len(cases):
        run = subprocess.run([timer, str(len(results))], input=given, capture_output=True)
        for line in run.stdout.decode().splitlines():
            ns, answer = line.split()
            results.append((int(ns), answer))
        if run.returncode != 0 and len(results) < len(cases):
            message = run.stderr.decode()
            results.append("budget" if "too tangled" in message else "too large")
    return results


def summary(results):
    times = sorted(r[0] for r in results if not isinstance(r, str))
    return {"answered": len(times),
            "too large": sum(r == "too large" for r in results),
            "budget": sum(r == "budget" for r in results),
            "median": statistics.median(times) / 1e9 if times else None,
            "p99": times[min(len(times) - 1, len(times) * 99 // 100)] / 1e9 if times else None,
            "worst": times[-1] / 1e9 if times else None}


def whole_runs(programs, cases, runs):
    given = text(cases).encode()
    times = {name: [] for name in programs}
    for _ in range(runs):
        for name, binary in programs.items():
            start = time.perf_counter()
            run = subprocess.run([binary], input=given, capture_output=True)
            times[name].append(time.perf_counter() - start)
            if run.returncode != 0:
                raise SystemExit(f"{binary} failed: {run.stderr.decode()}")
    return {name: statistics.median(t) / len(cases) for name, t in times.items()}


def us(seconds):
    return "-" if seconds is None else f"{seconds * 1e6:.1f} us" if seconds < 1e-3 else f"{seconds * 1e3:.2f} ms"


def plot(table, out):
    try:
        import matplotlib
        matplotlib.use("svg")
        import matplotlib.pyplot as plt
    except ImportError:
        if os.path.exists(SYSTEM_PYTHON) and os.path.realpath(sys.executable) != os.path.realpath(SYSTEM_PYTHON):
            subprocess.run([SYSTEM_PYTHON, os.path.abspath(__file__), "--out", out,
                            "--plot", json.dumps(table)], check=False)
        else:
            print("(matplotlib not installed: no plot)")
        return
    figure, axes = plt.subplots(figsize=(6, 4))
    sizes = [row["n"] for row in table]
    for name, label, style in (("new", "swapcount", "o-"), ("old", OLD, "s--")):
        axes.loglog(sizes, [row[name]["median"] for row in table], style, label=f"{label}, median")
        axes.loglog(sizes, [row[name]["worst"] for row in table], style, alpha=0.5,
                    label=f"{label}, worst")
    axes.set_xticks(sizes, [str(n) for n in sizes])
    axes.minorticks_off()
    axes.set_xlabel("values in the list (random orderings)")
    axes.set_ylabel("seconds per case (answered cases)")
    axes.set_title("swapcount: cost per case by list length")
    axes.grid(True, which="both", alpha=0.3)
    axes.legend(fontsize="small")
    figure.tight_layout()
    path = os.path.join(out, "swapcount-scaling.svg")
    matplotlib.rcParams["svg.hashsalt"] = "swapcount"
    figure.savefig(path, metadata={"Date": None})
    print(f"plot: {path}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--cases", type=int, default=10000)
    parser.add_argument("--old-cases", type=int, default=2000)
    parser.add_argument("--sizes", default="8-16")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--out", default=os.path.join(ROOT, "bench"))
    parser.add_argument("--plot", help=argparse.SUPPRESS)
    args = parser.parse_args()
    if args.plot:
        plot(json.loads(args.plot), args.out)
        return 0
    first, last = (int(x) for x in args.sizes.split("-"))
    timers, old_program = build(os.path.join(os.path.abspath(args.build), "bench-swapcount"))
    programs = {"new": os.path.join(os.path.abspath(args.build), "bin", "swapcount"), "old": old_program}
    print(f"{time.strftime('%Y-%m-%d', time.gmtime())}, {os.cpu_count()} processors; per case, "
          f"inside the process; old = {OLD}\n")
    print("| values | cases | program | answered | past 2^128 | refused by budget | median | 99th percentile | worst | mean ratio old/new |")
    print("|---|---|---|---|---|---|---|---|---|---|")
    table, whole = [], []
    for n in range(first, last + 1):
        cases = lists(n, args.cases)
        old_cases = cases if n < 15 else cases[:args.old_cases]
        results = {"new": per_case(timers["new"], cases), "old": per_case(timers["old"], old_cases)}
        both = [i for i in range(len(old_cases))
                if not isinstance(results["new"][i], str) and not isinstance(results["old"][i], str)]
        for i in both:
            if results["new"][i][1] != results["old"][i][1]:
                raise SystemExit(f"answers differ on {old_cases[i]}")
        mean = {name: statistics.mean(results[name][i][0] for i in both) for name in results} if both else None
        row = {"n": n}
        for name in ("new", "old"):
            row[name] = summary(results[name])
            s = row[name]
            ratio = f"{mean['old'] / mean['new']:.1f}x over {len(both)}" if mean and name == "new" else ""
            print(f"| {n} | {len(results[name])} | {'swapcount' if name == 'new' else OLD} | {s['answered']} |"
                  f" {s['too large']} | {s['budget']} | {us(s['median'])} | {us(s['p99'])} | {us(s['worst'])} | {ratio} |",
                  flush=True)
        table.append(row)
        if n in (10, 12, 14):
            whole.append((n, len(both), whole_runs(programs, [cases[i] for i in both], args.runs)))
    print(f"\nwhole processes on the cases both answered, {args.runs} runs each alternately, median per case\n")
    print("| values | cases | swapcount | old | ratio |")
    print("|---|---|---|---|---|")
    for n, count, medians in whole:
        print(f"| {n} | {count} | {us(medians['new'])} | {us(medians['old'])} | {medians['old'] / medians['new']:.1f}x |")
    plot(table, args.out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
